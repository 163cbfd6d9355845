#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

/// The base of the slide-in banners: slides in from the top, lets the next notice start after one
/// second and slides out after three, on real time so that a paused game does not hold it.
class UISlideIn : public engine::Behaviour {
public:
    /// Called shortly after the banner has slid in.
    std::function<void()> _onDidShowCallback;
    /// The banner's rectangle.
    engine::ui::RectTransform* rectTransform = nullptr;
    /// Seconds until the next notice may start.
    float _readyForNextTimer = 1.0f;
    /// Seconds until the banner slides out.
    float _slideOutTimer = 3.0f;
    bool _triggerReadyForNext = false;
    bool _triggerSlideOut = false;
    /// Off-screen and on-screen anchored positions.
    engine::Vector2 posOff{0.0f, 100.0f};
    engine::Vector2 posOn{0.0f, -100.0f};
    /// Seconds after sliding in before the shown callback.
    static constexpr float kShownCallbackDelay = 0.5f;
    /// The spring's strength into and out of place (the spring's own default).
    static constexpr float kSpringStrength = 10.0f;

    /// Clears the controller's busy flag and asks it for the next notice.
    virtual void ReadyForNewMessage();
    /// Slides the banner in and starts both timers.
    virtual void SlideIn();
    /// Slides the banner out.
    virtual void SlideOut();
    /// Places the banner off screen (below a banner ad when ads show) and hides it.
    void Awake() override;
    void Update() override;

private:
    void SpringTo(const engine::Vector2& pos);
    float _shownTimer = 0.0f;
    bool _triggerShown = false;
};
