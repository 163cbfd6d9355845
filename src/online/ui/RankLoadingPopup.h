#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

class TweenAlpha;
namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

/// "RankLoadingPopup": shown while a leaderboard list loads. Its tip fades in and goes after the
/// fade's delay plus 4 seconds; a press on its background, Escape or Home closes it.
class RankLoadingPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "RankLoadingPopup";

    /// The tip label's object.
    engine::GameObject* tip = nullptr;
    /// The background that closes the popup.
    engine::ui::Button* background = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Update() override;

private:
    engine::Routine HideTip();
    TweenAlpha* tween_ = nullptr;
    engine::RoutineHandle tipRoutine_;
};
