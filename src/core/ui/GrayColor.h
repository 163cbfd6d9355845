#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Material;
}
namespace engine::ui {
class Graphic;
}

namespace Kro::UI {

/// Greys out the graphic on its object while enabled, by switching it to a tinted material.
class GrayColor : public engine::ui::UIBehaviour {
public:
    /// The material used while enabled.
    engine::Ref<engine::Material> hueMaterial;
    /// The graphic on the same object (found on first use).
    engine::ui::Graphic* graphic();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Graphic> m_Graphic;
};

}  // namespace Kro::UI
