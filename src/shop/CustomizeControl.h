#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// The outfit switcher of one character body: the body's renderer and the outfit's other renderers
/// with the materials chosen for them.
class CustomizeControl : public engine::Behaviour {
public:
    /// The renderer of the outfit's body.
    engine::Renderer* body = nullptr;
    /// The outfit's other skinned renderers.
    std::vector<engine::Renderer*> renderers;
    /// The materials chosen for the outfit.
    std::vector<engine::Material*> mats;

    /// Takes the outfit index; outfits change nothing here.
    void ChangeSkin(int CustomIndx) { (void)CustomIndx; }
    /// Puts the chosen materials back on the body and on each renderer of the outfit.
    void ChangeMats();
};
