#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
}

class Bubble;
class MarathonLotteryBtn;
class PomotionInfoHelper;
class christmasbtu;

/// The main menu "FrontUI". Each show checks for a new day, refreshes the guide hints and red dots and
/// asks for the campaigns; one frame later it queues the popups that greet the player.
class FrontUI : public UIBaseScreen {
public:
    /// The floating reward-video bubble.
    Bubble* bubble = nullptr;
    /// The one-time gift offer's button.
    engine::GameObject* giftButton = nullptr;
    /// The play button, target of the first guide step.
    engine::GameObject* play = nullptr;
    /// The menu's other buttons, shown only once the guide allows.
    std::vector<engine::GameObject*> buttons;
    /// The promotion; its isShow says a promotion is ready.
    PomotionInfoHelper* pomotionInfoHelper = nullptr;
    /// The marathon lottery button and the holiday pack button.
    MarathonLotteryBtn* marathonLotteryBtn = nullptr;
    christmasbtu* adPackBtn = nullptr;
    /// A new day began at the last show.
    bool newDay = false;
    /// Main-menu shows since the app started.
    int _showTimes = 0;
    /// The game-over count at the last trial check.
    int _lastGameoverScreenShowCountForTrailRole = 0;
    /// The promotion popup was queued since the app started.
    bool hasPomotionInfoPopup = false;
    /// The holiday popup was queued since the app started.
    static inline bool opened = false;

    /// Registers the play button as the target of the first guide step.
    void Awake() override;
    void OnDestroy() override;
    void GainFocus() override;
    void Hide() override;
    void Init() override;
    void SetMainCamera() override;
    void LooseFocus() override;
    void Show() override;
    engine::Routine AfterShow() override;

    /// Lets the red dots of this screen refresh.
    void UpdateTips();
    /// Re-localises every text under the play button (after a language change).
    void RefreshPlay();
    /// Shows the gift button while a one-time gift exists.
    void CheckGiftButtonShow();
    /// Whether the holiday pack popup may be queued now.
    static bool canShowChristmas();
    /// Whether the whole days between today's UTC date and the profile's last play date are not 0.
    static bool IsNewDay();

private:
    bool CheckNewDay();
    void RefreshGuild();
    void InShowAfterTween();
    void SendFirstUnlockEvents();
    void ShowBubble(bool on);
};
