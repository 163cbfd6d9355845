#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "sdk/RewardAdOffer.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class Animation;
class Behaviour;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class GameOverNewUI;
class IGameOverUI;
class ScoreCounterSoundPlayer;

/// The endless game-over screen "EndlessGameoverUI": the final score and best score, the weekly
/// submission, the count-up of score and coins, the coin offers (claim or doubled for a video) and
/// then a character trial for a video or the lottery.
class GameOverScreen : public UIBaseScreen {
public:
    /// The reward ids of the double-coins and the trial videos.
    static constexpr int kDoubleRewardId = 5;
    static constexpr int kTrialRewardId = 16;

    engine::ui::Text* scoreLabel = nullptr;
    engine::ui::Text* collectedCoinLabel = nullptr;
    /// The helmet's score and coin bonus badges.
    engine::ui::Text* additionScoreLabel = nullptr;
    engine::Animation* additionScoreAnimation = nullptr;
    engine::ui::Text* additionCoinsLabel = nullptr;
    engine::Animation* additionCoinsAnimation = nullptr;
    /// Tens and units digit of the decoration level.
    engine::ui::Image* num1 = nullptr;
    engine::ui::Image* num2 = nullptr;
    /// Footer buttons to the decoration and the character shop, and their badges.
    engine::GameObject* buildGo = nullptr;
    engine::GameObject* characterGo = nullptr;
    engine::ui::Image* buildTip = nullptr;
    engine::ui::Image* characterTip = nullptr;
    /// The footer's slide-in ("EndlessGameOverFooter").
    engine::Animation* footAnim = nullptr;
    /// Catches clicks while the count-up and the footer run.
    engine::Behaviour* ClickCatcherBox = nullptr;
    /// The coin figure's colour before and after a doubled reward.
    engine::Color gray{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color yellow{1.0f, 0.85f, 0.1f, 1.0f};
    /// The offers part in use, and the active one.
    GameOverNewUI* newUI = nullptr;
    IGameOverUI* selectUI = nullptr;
    int scoreFrom = 0;
    int scoreTo = 0;
    int collectedCoinsFrom = 0;
    int collectedCoinsTo = 0;
    bool countingUpCoins = false;
    bool hasBeenSetupAfterAGame = false;
    bool showTryRole = false;
    ScoreCounterSoundPlayer* scoreCounterSoundPlayer = nullptr;

    /// 1 + ratio / 100: the one factor of a helmet bonus, for the credited coins and the figures alike.
    static double AdditionFactor(float ratio);
    /// The coin factor of the run's helmet bonus: 1 + ratio / 100 for a coin bonus, else 1.
    static double HelmetCoinFactor();
    /// The run's coins with the helmet factor, cut to a whole number.
    static int FactoredRunCoins();
    /// Seconds the count-up takes towards `coins`.
    static float CountUpDuration(int coins);
    /// The figure at progress `t` from `from` to `to` (smoothstep, halves to even).
    static int CountUpValue(int from, int to, float t);
    /// The analytics event of a run's revives, or null without any.
    static const char* ReviveEvent(int revives);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void SetMainCamera() override;

    /// Before the new-best and jigsaw popups: the run score on show.
    virtual void SetupBeforeChest();
    /// After the last chained popup: the count-up and the coin offers (once per pass).
    virtual void SetupAfterChest();
    /// The count-up of score and coins, then the helmet badge and its re-count.
    engine::Routine CountUpCoins();
    /// Ends a running count-up at its targets.
    void StopCoinsCountUp();
    /// The footer's slide-in; `finished` runs at its end.
    engine::Routine AnimateFoot(std::function<void()> finished);
    /// The SDK's ad events: the finished double-coins and trial videos.
    void RewardAdSuc(VellSdk::AdEventType eventType, int id, const std::string& tag, int type);
    /// Turns the coin figure yellow and shows the doubled amount; grants through the offers part.
    void AfterDoubleCoinsSet();
    /// Asks for the double-coins video (the offers part's double button).
    bool RequestDoubleVideo();
    /// Asks for the trial video (the offers part's trial button).
    bool RequestTrialVideo();

    /// The coins credited for this run when the screen showed.
    int creditedCoins() const { return creditedCoins_; }
    /// Whether the bonus of a doubled reward was added in this run.
    bool doubled() const { return doubled_; }
    /// Whether the claim was taken in this run.
    bool claimed() const { return claimed_; }
    /// The claim was taken: a later double-coins finish adds nothing.
    void MarkClaimed() { claimed_ = true; }

private:
    void ShowRunWork();
    void SendShowEvents();
    void DecideTrialOffer();
    void SetLevelDigits();
    void SetClickCatcher(bool enabled);
    void ShowBadge(bool score, bool coins);
    engine::Routine Count(float duration, bool score, bool coins);

    RewardAdOffer doubleOffer_{kDoubleRewardId, true};
    RewardAdOffer trialOffer_{kTrialRewardId, false};
    engine::RoutineHandle countUp_;
    engine::RoutineHandle foot_;
    /// The run (the profile's runs started in this process) whose work this screen has done.
    uint64_t servedRun_ = UINT64_MAX;
    int creditedCoins_ = 0;
    bool doubled_ = false;
    /// The coin figure after a doubled reward: the credited coins and the bonus.
    int doubledCoins_ = 0;
    bool claimed_ = false;
    bool trialStarted_ = false;
    bool afterChestDone_ = false;
    // The native ad this screen showed, closed when it hides.
    bool nativeAdShown_ = false;
    bool targetsRegistered_ = false;
};
