#pragma once

#include <vector>

#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "ui/screens/ScrollDirection.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

/// A collapsible panel: it opens and closes over `duration` seconds, and its open state is kept in the
/// profile, so it comes back as it was left.
class MenuSlider : public engine::Behaviour {
public:
    /// One object that slides with the panel.
    struct MenuTween {
        engine::Transform* tween = nullptr;
        engine::Vector3 showLocalPos;
        engine::Vector3 hideLocalPos;
    };

    ScrollDirection direction = ScrollDirection::Down;
    engine::ui::RectTransform* menuBg = nullptr;
    engine::Transform* menuArrow = nullptr;
    /// Blocks touches while the panel moves.
    engine::GameObject* _menuMask = nullptr;
    /// Shown while the panel is closed.
    engine::GameObject* menuTip = nullptr;
    AudioClipInfo wheelSound;
    std::vector<MenuTween> tweens;
    float menuBgHideValue = 2.0f;
    float duration = 2.0f;
    float menuBgInitialValue = 0.0f;

    void Awake() override;
    void Start() override;

    /// Toggles the panel and keeps its new state in the profile.
    void Show();
    /// The panel closing, s from 0 to 1.
    void TweenIn(float s);
    /// The panel opening, s from 0 to 1.
    void TweenOut(float s);

private:
    bool Vertical() const { return direction == ScrollDirection::Up || direction == ScrollDirection::Down; }
    void SetBgSize(float value);
    void SetArrow(float zDegrees);
    void SetPanelActive(bool active);
};
