#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

/// One leaderboard tab: highlighted, it shows its background and icon in its own title colour;
/// dimmed, it hides them and its title turns white.
class TopRunToggle : public engine::Behaviour {
public:
    engine::GameObject* background = nullptr;
    engine::GameObject* icon = nullptr;
    engine::ui::Text* title = nullptr;

    void Awake() override;
    void Toggle(bool value);

private:
    engine::Color titleColor_ = engine::Color::white();
};
