#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

/// A pop-up list of buttons that open screens or popups by name.
class Menu : public engine::Behaviour {
public:
    /// One entry of the list.
    struct Btn {
        /// The button.
        engine::GameObject* go = nullptr;
        /// 0 opens a screen, 5 a popup.
        int type = 0;
        std::string nameToOpen;
    };

    /// The button that opens the list.
    engine::GameObject* home = nullptr;
    /// The list.
    engine::GameObject* menu = nullptr;
    engine::Animation* anim = nullptr;
    /// A press here closes the list.
    engine::GameObject* mask = nullptr;
    std::vector<Btn> menus;

    void Awake() override;
    void Start() override;
    /// Opens the list.
    void ShowMenu();
    /// Closes the list.
    void ShowHome();
    /// Closes the list and opens what the pressed entry names.
    void OnMenuClick(engine::GameObject* pressed);
};
