#pragma once

#include <string>
#include <vector>

#include "core/profile/PropType.h"
#include "engine/core/Routine.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/widgets/SwipeDir.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Cultivate {
class Multiple;
}
class CollectFlyHelper;
class IngameHelmetHelper;
class SlideinPowerupHelper;

/// The display of an endless run, "IngameUI": score, coins, multiplier badge, pause button, the resume
/// countdown, the pickup box, the coins back from the thief and the hints. Its frame step is what turns
/// the distance run into score.
class IngameScreen : public UIBaseScreen {
public:
    /// The single in-run screen.
    static inline IngameScreen* instance = nullptr;

    /// Score display.
    engine::ui::Text* scoreLabel = nullptr;
    /// Coins of the run.
    engine::ui::Text* coinLabel = nullptr;
    /// Multiplier badge.
    Cultivate::Multiple* multiple = nullptr;
    /// The badge's scale at run start.
    float multipleOneScale = 1.0f;
    /// The start time of the badge's grow animation when the multiplier goes up.
    float multipleTwoScale = 0.0f;
    /// The same while the score booster is on.
    float multipleThreeScale = 0.0f;
    /// Countdown texts; the first is only ever cleared.
    engine::ui::Text* countdownStartingLabel = nullptr;
    engine::ui::Text* countdownLabel = nullptr;
    /// The pause button.
    engine::GameObject* pauseButton = nullptr;
    /// Top elements moved down under a banner ad.
    std::vector<engine::ui::RectTransform*> topRectTransforms;
    /// The pickup box.
    engine::GameObject* getGo = nullptr;
    /// The icon that flies into the box, and its animation.
    engine::ui::Image* pickIconAni_Icon = nullptr;
    engine::Animation* pickIconAni = nullptr;
    /// Icon and count in the box.
    engine::ui::Image* pickIcon = nullptr;
    engine::ui::Text* pickNum = nullptr;
    /// The box's own animation.
    engine::Animation* pickBoxAni = nullptr;
    /// The trail of the flying icon.
    engine::ParticleSystem* tuoweiEffect = nullptr;
    /// Coin icons that fly back after a thief attack.
    std::vector<engine::ui::RectTransform*> CoinsIcons;
    /// Their home positions, recorded at creation.
    std::vector<engine::Vector2> CoinsIconOriLocPos;
    /// The coin counter they fly to.
    engine::ui::RectTransform* CoinsToIcons = nullptr;
    /// The marathon token counter (hidden while the event is closed): its icon and its count.
    engine::GameObject* marathonTokenObj = nullptr;
    engine::Transform* marathonTokenIcon = nullptr;
    engine::ui::Text* tokenText = nullptr;
    /// The token that flies from a pickup to the counter, its icon and its amount.
    engine::GameObject* marathonTokenFlyObj = nullptr;
    engine::ui::Image* tokenFlyIcon = nullptr;
    engine::ui::Text* tokenFlyText = nullptr;
    /// The helmet button, when the layout has one.
    engine::ui::Button* helmetButton = nullptr;
    /// The power-up slide-in panels: the player's stock and the ones to buy.
    SlideinPowerupHelper* slideinPowerupHelper = nullptr;
    SlideinPowerupHelper* buySlideinPowerupHelper = nullptr;
    /// The helmet charge display, when the layout has one.
    IngameHelmetHelper* ingameHelmetHelper = nullptr;
    /// The counter of the campaign's collectible items.
    CollectFlyHelper* collectFlyHelper = nullptr;
    /// Direction of the last tutorial hint.
    SwipeDir currentDir = SwipeDir::None;

    /// Resume countdown state.
    float _countdownSeconds = 3.0f;
    bool _countingDown = false;
    /// The coins won back from the thief that the count has not reached yet.
    int returningCoins_ = 0;
    engine::Vector3 _cachedCountdownLabelScale{};
    /// Frames per frame-rate sample.
    int updateInterval = 30;
    /// Frame time summed over the sample, and the frames still to sample.
    float accum = 0.0f;
    float frameleft = 0.0f;
    /// Real-time clock of the countdown.
    float mActual = 0.0f;
    float mTimeDelta = 0.0f;
    float mTimeStart = 0.0f;
    bool mTimeStarted = false;
    /// Last score written to the label, and its digit count.
    int score = -1;
    int digits = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void SetMainCamera() override;

    /// Rewrites the score text, padded to six digits.
    void SetScoreLabel();
    /// Moves the badge to the current score multiplier.
    void resetMultiplierLabel();
    /// Shows the run's coins.
    void OnCoinsChanged();
    /// Refreshes the collectible counter.
    void OnCollectsChanged();
    /// Run start: fired twice per run.
    void OnGameStarted();
    /// Starts the helmet: only while running, with a helmet in stock and none active.
    void ThemeBtnClick();
    /// Shows or hides the pause button.
    void SetPauseButtonVisibility(bool visible);
    /// Starts a 3-second countdown and pauses the game.
    void SetCountDown();
    /// Real seconds since the last call, in whole milliseconds (0 on the first call after a reset).
    float UpdateRealTimeDelta();
    /// A marathon token pickup of `amount`: the token pops up, arcs down to the counter and the counter
    /// takes the run's total.
    void FlyMarathonTokenAni(int amount);
    /// Writes the run's marathon token total into the counter.
    void SetMarathonTokenCount(int total);
    /// The pickup box sequence for a picked chest or jigsaw piece.
    void ShowPickBox(PropType pickType, float blockId, float helmetId);
    /// Puts the flying icon back and disables it.
    void ClearTuoWeiEffectObj();
    /// Gives back the coins the thief stole, flying the coin icons to the counter.
    void MoveCoinIcons();
    /// The first-attack hint, once per profile.
    void ShowJianTou();
    /// Stops and hides the hint.
    void CloseMeshThief();
    /// The tutorial swipe hint for `dir`.
    void TutorialTeach(SwipeDir dir);
    /// Ends the tutorial hints.
    void showTopRight();
    /// Clears the tutorial pause and hides the hint.
    void ResetTutorialMesh();
    /// One frame of the frame-rate probe: below 30 frames a second it lowers the resolution to 80 % and
    /// marks the profile as a low-performance device, which ends the probing for good.
    void CheckFPS();
    /// Waits 0.2 s, then moves the image's colour from `start` to `end` by `speedFactor` times the
    /// unscaled frame time each frame.
    engine::Routine AnimateColor(engine::ui::Image* image, engine::Color32 start, engine::Color32 end,
                                 float speedFactor);
    /// The score's digits beyond six, within 0..28.
    int extraNumberOfChars() const;
    /// The hint animations under "TeacHua", found on first use.
    const std::vector<engine::Animation*>& Mesh();

private:
    void ResetRealTimeClock();
    void AdvanceCountdown();
    void ReSetIngame();
    void ResetFrameRateSample();
    bool BannerConditions() const;
    void HideCoinIcons();
    void OrientHint(SwipeDir dir);
    float PrepareHint();
    void StopHint();
    engine::Routine PickBoxRoutine(PropType pickType);
    engine::Routine ChangeCoinsNum();
    /// Adds to the run the stolen coins still on their way back, as when the screen stops.
    void CreditReturningCoins();
    engine::Routine MoveCoinsToIcon();
    engine::Routine SetCoinsIconPos(engine::ui::RectTransform* icon, int index);
    engine::Routine ShowMesh(SwipeDir dir);
    engine::Routine ShowMeshThief(SwipeDir dir);
    engine::Routine FlyMarathonToken();

    std::string stringBuilder;
    std::vector<engine::Animation*> _mesh;
    bool _subscribed = false;
};
