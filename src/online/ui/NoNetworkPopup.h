#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

/// "NoNetworkPopup": tells the player that an action needs the network. It fades in, stays briefly and
/// closes itself `duartion` seconds after it showed, on real time, so a paused game does not hold it.
class NoNetworkPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "NoNetworkPopup";

    /// The message panel that fades in.
    engine::ui::CanvasGroup* tweenAlpha = nullptr;
    /// The dimming image.
    engine::ui::Image* background = nullptr;
    /// Seconds from the start of the fade-in to the close.
    float duartion = 1.5f;
    /// Seconds of the fade.
    float fadeDuration = 0.3f;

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
    engine::RoutineHandle showing_;
    bool hiding_ = false;
};
