#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "sdk/RewardAdOffer.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class RacePlayer;
class SingleRaceHandleData;

/// The race matchmaking screen "SearchingUI": it chooses the track, loads two recorded opponents,
/// places them as ghost racers beside the player, counts down from 3 on the real-time clock, starts the
/// race and opens the race display. It also offers a race sprint for a video or for keys.
class SearchingHelp : public UIBaseScreen {
public:
    /// The ghost racer's and the name tag's templates, and the name tags' parent.
    engine::GameObject* playerPrefab = nullptr;
    engine::GameObject* playerTopPrefab = nullptr;
    engine::Transform* topParent = nullptr;
    /// The sprint offer's area.
    engine::GameObject* bottomAnchor = nullptr;
    engine::GameObject* searchingLbl = nullptr;
    engine::GameObject* circle = nullptr;
    engine::ui::Text* startLbl = nullptr;
    engine::ui::Text* countdownLbl = nullptr;
    /// The sprint offer's keys and video buttons.
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Button* freeViewBtn = nullptr;
    /// The countdown value.
    float countTime = 0.0f;
    /// The countdown label's scale, taken on first use.
    engine::Vector3 _cachedCountdownLabelScale{};
    /// The real-time clock of the countdown.
    bool mTimeStarted = false;
    float mActual = 0.0f;
    float mTimeStart = 0.0f;
    float mTimeDelta = 0.0f;
    /// The key price of the race sprint.
    int buySprintGemNum = 2;
    /// The name tags above the racers.
    std::vector<engine::GameObject*> playTopObjs;

    /// The sprint video's reward id.
    static constexpr int kSprintRewardId = 22;

    void Show() override;
    void Hide() override;
    void GainFocus() override;
    void LooseFocus() override;
    void SetMainCamera() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Offers the sprint for a video, else for keys, else not at all.
    void CheckVideoBtnShow();
    void ShowSearching(bool active);
    /// Nothing.
    void OnlyShowMid(bool active) { (void)active; }
    /// Creates the ghost of `data` in lane `count` and registers it with the race manager.
    RacePlayer* CreatePlayer(std::shared_ptr<SingleRaceHandleData> data, int count);
    /// Drops the sprint (refunding paid keys), clears the ghosts and returns to the menu.
    void Close();
    /// Removes the name tags.
    void Clear();
    void WatchVideoGetRaceSprint();
    void BuyRaceSprint();
    /// The sprint video's finish.
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int adType);
    /// Real seconds since the previous call, rounded to whole milliseconds (0 at the first call).
    float UpdateRealTimeDelta();
    /// Restarts the real-time clock.
    void ResetRealTimeClock() { mTimeStarted = false; }

    engine::Routine StartGame();
    engine::Routine PlayerPrepare();
    engine::Routine PlayerReset();
    engine::Routine CloseC();

private:
    engine::GameObject* AddNameTag(engine::Transform* follow, const std::string& country,
                                   const std::string& name);
    void OnBuyClick() { BuyRaceSprint(); }
    void OnVideoClick() { WatchVideoGetRaceSprint(); }

    RewardAdOffer offer_{kSprintRewardId, false};
    /// Keys paid for the sprint not yet raced, returned when the screen closes without a race.
    int keysPaid_ = 0;
};
