#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

class CustomizeControl;

/// Switches which character body and outfit a model shows.
class CharacterCustomization : public engine::Behaviour {
public:
    /// One body of the model.
    struct CustomControl {
        /// The model name of the body.
        std::string name;
        /// The body's object.
        engine::GameObject* body = nullptr;
        /// The outfit switcher of the body (its own component when not set).
        CustomizeControl* customSets = nullptr;
        /// The outfit shown on the body.
        int themeIndex = 0;
    };

    /// The bodies.
    std::vector<CustomControl> Customs;

    /// Shows the body named `name` with outfit `themeIndex` and hides every other; `model` becomes the
    /// shown body, or stays as it was when no body has that name.
    void Customize(const std::string& name, int themeIndex, engine::GameObject*& model, bool forceChangeMat);
    /// Points the bodies of a copy at the copy's own objects.
    void RemapReferences(const engine::CloneMap& map) override;
};
