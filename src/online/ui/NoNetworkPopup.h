#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

class TweenAlpha;
namespace engine::ui {
class Image;
}  // namespace engine::ui

/// "NoNetworkPopup": tells the player that an action needs the network. It fades in, stays briefly and
/// closes itself `duartion` seconds after it showed, on real time, so a paused game does not hold it.
class NoNetworkPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "NoNetworkPopup";

    /// The message panel's fade (the first alpha tween among the children when not set).
    TweenAlpha* tweenAlpha = nullptr;
    /// The dimming image.
    engine::ui::Image* background = nullptr;
    /// Seconds from the start of the fade-in to the close.
    float duartion = 1.5f;

    void Awake() override;
    /// The panel starts at its start alpha.
    void OnEnable() override;
    /// The base show, then the show routine.
    void Show() override;
    /// The hide routine; the base hide runs at its end.
    void Hide() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();
    void SetBackgroundAlpha(float alpha);
    float FadeDuration() const;
    engine::RoutineHandle showing_;
    bool hiding_ = false;
};
