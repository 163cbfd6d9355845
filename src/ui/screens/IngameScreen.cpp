/*
 * Runs the display shown during a run: score, coins, multiplier, resume countdown, pickup box,
 * coins returning from the thief, flying tokens and swipe hints. Init subscribes to the profile
 * and run events, and Show resets the display and starts the countdown when it opens on a paused
 * game. Update then moves the countdown and the score on, while the longer effects run as
 * routines. Hide, OnDisable and ReSetIngame stop those routines, and before that they pay out the
 * coins still held in returningCoins_.
 */
#include "ui/screens/IngameScreen.h"
#include "shop/TrialManager.h"
#include "ui/widgets/IngameHelmetHelper.h"
#include "ui/widgets/SlideinPowerupHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterState.h"
#include "character/Helmet.h"
#include "character/Running.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "core/util/EMath.h"
#include "core/util/Utility.h"
#include "decoration/DataBase.h"
#include "decoration/Multiple.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/MarathonSpinManager.h"
#include "meta/TasksManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/ThiefMove.h"
#include "sdk/AdStrategy.h"
#include "sdk/VellSdk.h"
#include "ui/framework/CollectFlyHelper.h"
#include "ui/framework/UIScreenController.h"

namespace {

// Each counted second takes 1 / 1.75 real seconds: 3-2-1 lasts about 1.71 s.
constexpr float kCountdownSpeed = 1.75f;
constexpr float kCountdownStart = 3.0f;

// A missing animation or clip counts as 0 seconds, so the waits built on this shrink to their
// fixed part instead of failing.
float ClipLength(const engine::Animation* animation, const char* clip) {
    if (animation == nullptr) return 0.0f;
    auto found = animation->GetClip(clip);
    return found ? found->length() : 0.0f;
}

}  // namespace

void IngameScreen::Awake() {
    if (instance == nullptr) instance = this;
    stringBuilder.reserve(12);
    CoinsIconOriLocPos.clear();
    // A null icon gets an entry too, so that index i means the same icon in both lists.
    for (engine::ui::RectTransform* icon : CoinsIcons)
        CoinsIconOriLocPos.push_back(icon != nullptr ? icon->anchoredPosition() : engine::Vector2());
    // A run that still stands at 0 differs from -1, so the first Update writes the padded label
    // over the plain number from Init.
    score = -1;
}

void IngameScreen::Init() {
    UIBaseScreen::Init();
    // Init may run again on the same screen. The flag keeps each handler from being added twice,
    // and OnDestroy uses it to remove them only if they were added.
    if (!_subscribed) {
        GameDataInfo::Instance().onScoreMultiplierChanged.Add(this, &IngameScreen::resetMultiplierLabel);
        GameStats::Instance().OnCoinsChanged.Add(this, &IngameScreen::OnCoinsChanged);
        GameStats::Instance().OnCollectsChanged.Add(this, &IngameScreen::OnCollectsChanged);
        Game::OnGameStarted.Add(this, &IngameScreen::OnGameStarted);
        _subscribed = true;
    }
    resetMultiplierLabel();
    if (scoreLabel != nullptr) scoreLabel->SetText(std::to_string(GameStats::Instance().score()));
    if (countdownStartingLabel != nullptr) countdownStartingLabel->SetText("");
    if (countdownLabel != nullptr) countdownLabel->SetText("");
}

void IngameScreen::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (!_subscribed) return;
    GameDataInfo::Instance().onScoreMultiplierChanged.Remove(this, &IngameScreen::resetMultiplierLabel);
    GameStats::Instance().OnCoinsChanged.Remove(this, &IngameScreen::OnCoinsChanged);
    GameStats::Instance().OnCollectsChanged.Remove(this, &IngameScreen::OnCollectsChanged);
    Game::OnGameStarted.Remove(this, &IngameScreen::OnGameStarted);
}

void IngameScreen::OnEnable() {
    Game* game = Game::Instance();
    // OnDisable stops the hint's routine. If the game still holds the tutorial pause when the
    // screen comes back, the same hint starts again from the remembered direction.
    if (game != nullptr && game->tutorialPause && !GameDataInfo::Instance().tutorialCompleted())
        StartRoutine(ShowMesh(currentDir));
    if (getGo != nullptr) getGo->SetActive(false);
    // Time spent disabled must not count. Without a fresh start the next delta would contain all
    // of it, and a running countdown would jump.
    ResetRealTimeClock();
    if (helmetButton != nullptr) {
        // Removing before adding leaves one subscription however often this runs; two would handle
        // a single click twice.
        helmetButton->onClick.Remove(this, &IngameScreen::ThemeBtnClick);
        helmetButton->onClick.Add(this, &IngameScreen::ThemeBtnClick);
    }
    IntUnityEvent& tokens = MarathonSpinManager::Instance().OnTokenCollectEvent;
    // The handler is a lambda that cannot be named later, so it is removed by its owner, here and
    // in OnDisable.
    tokens.Remove(this);
    tokens.Add(this, [this](int32_t amount) { FlyMarathonTokenAni(amount); });
}

void IngameScreen::OnDisable() {
    if (helmetButton != nullptr) helmetButton->onClick.Remove(this, &IngameScreen::ThemeBtnClick);
    MarathonSpinManager::Instance().OnTokenCollectEvent.Remove(this);
    HideCoinIcons();
    StopHint();
    // This and StopAllRoutines belong together: the remainder is paid at once, and a
    // ChangeCoinsNum left running would go on to pay it a second time.
    CreditReturningCoins();
    StopAllRoutines();
    if (getGo != nullptr) getGo->SetActive(false);
}

void IngameScreen::Update() {
    Game* game = Game::Instance();
    // The countdown sits below this return as well, so it advances only in frames where isPaused
    // is false.
    if (game != nullptr && game->isPaused()) return;
    resetMultiplierLabel();
    AdvanceCountdown();
    GameStats& stats = GameStats::Instance();
    stats.CalculateScore();
    // The score is calculated each frame, but the text is rebuilt only when the number differs
    // from the one last shown.
    if (stats.score() != score) SetScoreLabel();
    // The offers wait while the tutorial track runs.
    if (game != nullptr && game->isReadyForSlideinPowerups() && !game->IsRunningOnTutorialTrack()) {
        // Lowering the flag makes this happen once for each time the game raises it; otherwise the
        // offers would be shown again every frame.
        game->SetIsReadyForSlideinPowerups(false);
        if (slideinPowerupHelper != nullptr) slideinPowerupHelper->ShowPowerups();
        if (buySlideinPowerupHelper != nullptr) buySlideinPowerupHelper->ShowPowerups();
    }
    if (ingameHelmetHelper != nullptr && ingameHelmetHelper->isActiveAndEnabled()) ingameHelmetHelper->Show();
}

void IngameScreen::SetScoreLabel() {
    score = GameStats::Instance().score();
    digits = Utility::NumberOfDigits(score);
    stringBuilder.clear();
    // Pads to six places: 1234 has 4 digits and gets two zeros, giving 001234, while a number of
    // six or more digits gets none.
    if (digits <= 5) stringBuilder.append(static_cast<size_t>(6 - digits), '0');
    stringBuilder += std::to_string(score);
    if (scoreLabel != nullptr) scoreLabel->SetText(stringBuilder);
}

// The digits beyond the six that the padded label always has: 8 digits give 2, and 5 give 0. After
// Show has set digits to 0 the result is 0 until the label is next written.
int IngameScreen::extraNumberOfChars() const {
    return std::clamp(digits - 6, 0, 28);
}

// Runs every frame as well as on the profile's event. It compares the number shown with the
// profile's, so nothing plays once the two agree.
void IngameScreen::resetMultiplierLabel() {
    if (multiple == nullptr) return;
    const GameDataInfo& profile = GameDataInfo::Instance();
    const int m = profile.scoreMultiplier();
    const bool booster = GameStats::Instance().scoreBoosterActivated();
    if (booster && multiple->Number() < m) multiple->PlayForward(m, multipleTwoScale);
    // While double score is on, a shown number above m stays as it is. With 10 shown and m at 5,
    // PlayReverse(5) comes only after double score has ended.
    if (profile.doubleScore()) {
        if (multiple->Number() < m) multiple->PlayForward(m, booster ? multipleThreeScale : multipleTwoScale);
    } else if (multiple->Number() > m) {
        multiple->PlayReverse(m);
    }
}

void IngameScreen::OnCoinsChanged() {
    if (coinLabel != nullptr) coinLabel->SetText(std::to_string(GameStats::Instance().coins()));
}

void IngameScreen::OnCollectsChanged() {
    if (collectFlyHelper != nullptr) collectFlyHelper->Show();
}

void IngameScreen::OnGameStarted() {
    if (ingameHelmetHelper != nullptr) ingameHelmetHelper->Init();
    if (collectFlyHelper != nullptr) collectFlyHelper->Init();
    // A helmet trial run starts wearing the helmet; the second firing finds it on already.
    const TrialManager* trials = TrialManager::Instance();
    Game* game = Game::Instance();
    Helmet* helmet = Helmet::Instance();
    if (trials != nullptr && trials->IsTestHelm && game != nullptr && game->attachment != nullptr &&
        helmet != nullptr && !game->attachment->IsActive(helmet)) {
        game->attachment->Add(helmet);
        // Guarded by the same IsActive test as the helmet itself, so a second firing does not
        // raise the stock again.
        GameDataInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, 1);
    }
}

void IngameScreen::SetMainCamera() {
    SetMainCameraEnable(true);
}

void IngameScreen::Show() {
    UIBaseScreen::Show();
    digits = 0;
    // Offers that are already due are left alone, since the next Update is about to show them.
    // Without a Game there can be none due, so they are hidden.
    if (const Game* g = Game::Instance(); g == nullptr || !g->isReadyForSlideinPowerups()) {
        if (slideinPowerupHelper != nullptr) slideinPowerupHelper->HidePowerups(true);
        if (buySlideinPowerupHelper != nullptr) buySlideinPowerupHelper->HidePowerups(true);
    }
    ResetFrameRateSample();
    Game* game = Game::Instance();
    if (game == nullptr) {
        engine::Debug::LogError("You must be running the wrong scene");
        return;
    }
    MarathonSpinManager& marathon = MarathonSpinManager::Instance();
    if (marathon.IsOpen()) {
        if (marathonTokenObj != nullptr) marathonTokenObj->SetActive(true);
        SetMarathonTokenCount(marathon.marathonTotalCollectCount);
        // The token's sprite on the counter and the flying icon comes with MarathonSpinGoldCharacter.
    } else if (marathonTokenObj != nullptr) {
        marathonTokenObj->SetActive(false);
    }
    if (collectFlyHelper != nullptr) collectFlyHelper->Hide();
    // Opening on a paused game does not resume it at once: the countdown starts here, and
    // AdvanceCountdown lifts the pause when it runs out.
    if ((game->isGamePaused() || game->isPaused()) && UIScreenController::GameIsFocused()) {
        _countdownSeconds = kCountdownStart;
        _countingDown = true;
    }
    // This is the start of a run, not a return to one. During a countdown the multiplier keeps the
    // number and scale it had before the pause.
    if (!_countingDown) {
        TasksManager::Instance().inRun = true;
        if (multiple != nullptr) multiple->Init(Cultivate::DataBase::Instance().Level(), multipleOneScale);
    }
    // Clears what an earlier showing left behind. It also stops this screen's routines, so a
    // routine that should outlive Show has to be started after this line.
    ReSetIngame();
    SetPauseButtonVisibility(true);
    if (BannerConditions()) {
        if (AdStrategy* ads = AdStrategy::Instance()) ads->ShowBanner(VellSdk::POS_BANNER_MIDDLE_TOP);
        // BannerConditions has already found the controller, so it is used here without a null
        // test.
        const float banner = UIScreenController::Instance()->bannerHeight;
        // Moves the top elements down by the banner's height to make room for it. The position is
        // written outright rather than added to the old one, so repeated calls to Show do not push
        // them further down.
        for (engine::ui::RectTransform* rect : topRectTransforms)
            if (rect != nullptr) rect->SetAnchoredPosition(engine::Vector2(0.0f, -banner));
    }
}

bool IngameScreen::BannerConditions() const {
    const UIScreenController* ui = UIScreenController::Instance();
    return ui != nullptr && GlobalInit::CheckNetwork() &&
           ui->curDeviceType != UIScreenController::DeviceType::iPhoneX &&
           !GameDataInfo::Instance().hasRemoveAds();
}

void IngameScreen::ResetFrameRateSample() {
    accum = 0.0f;
    frameleft = static_cast<float>(updateInterval);
}

// Averages the frame rate over updateInterval calls, so it expects one call per frame. With an
// interval of 60, a sum of 2.5 s means 24 frames per second and lowers the resolution, while 1.5 s
// means 40 and merely starts a new sample.
void IngameScreen::CheckFPS() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (profile.isLowPerformance()) return;
    accum += engine::Time::unscaledDeltaTime();
    frameleft -= 1.0f;
    if (frameleft > 0.0f) return;
    const float frames = static_cast<float>(updateInterval);
    const float summed = accum;
    ResetFrameRateSample();
    // The first test also protects the division: a sum of 0 ends the sample here.
    if (summed <= 0.0f || frames / summed >= 30.0f) return;
    engine::Screen::SetResolution(static_cast<int>(static_cast<float>(engine::Screen::width()) * 0.8f),
                                  static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.8f),
                                  true);
    if (BannerConditions()) {
        // The offset shrinks with the resolution: a banner height of 100 now moves the elements by
        // 80.
        const float banner = UIScreenController::Instance()->bannerHeight;
        for (engine::ui::RectTransform* rect : topRectTransforms)
            if (rect != nullptr) rect->SetAnchoredPosition(engine::Vector2(0.0f, -0.8f * banner));
    }
    // The stored flag makes the next call return at the top. Without it each further slow sample
    // would take another fifth off the resolution, 1000 to 800 to 640.
    profile.SetIsLowPerformance(true);
    profile.SaveIfDirty();
}

// Waits 0.2 s, then fades in real time, so a time scale of 0 does not hold it up. The fade lasts 1
// / speedFactor seconds: a factor of 2 takes half a second. As the factor is capped at 1, the last
// colour written is exactly the end colour.
engine::Routine IngameScreen::AnimateColor(engine::ui::Image* image, engine::Color32 start,
                                           engine::Color32 end, float speedFactor) {
    // The image may be destroyed while the routine waits. The reference is taken before the first
    // wait and tested after each one, where a plain pointer could dangle.
    engine::Ref<engine::ui::Image> target = image;
    co_await engine::WaitForSecondsRealtime(0.2f);
    const engine::Color from = start;
    const engine::Color to = end;
    for (float factor = 0.0f;;) {
        if (!target) co_return;
        factor = std::min(1.0f, factor + speedFactor * engine::Time::unscaledDeltaTime());
        target->SetColor(engine::Color::Lerp(from, to, factor));
        if (factor >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

void IngameScreen::Hide() {
    UIBaseScreen::Hide();
    resetMultiplierLabel();
    // Drops the countdown without calling TriggerPause(false), so hiding the screen does not by
    // itself resume the game.
    _countingDown = false;
    CreditReturningCoins();
    StopAllRoutines();
    if (countdownLabel != nullptr) countdownLabel->SetText("");
}

void IngameScreen::ThemeBtnClick() {
    Game* game = Game::Instance();
    Helmet* helmet = Helmet::Instance();
    if (game == nullptr || game->attachment == nullptr || helmet == nullptr) return;
    // The helmet can be put on only in the Running state. The cast gives null for another state
    // and also for no state at all.
    if (dynamic_cast<Running*>(game->characterState) == nullptr) return;
    if (GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet) <= 0) return;
    if (game->attachment->IsActive(helmet)) return;
    // The screen takes nothing from the stock.
    game->attachment->Add(helmet);
}

void IngameScreen::SetPauseButtonVisibility(bool visible) {
    if (pauseButton != nullptr) pauseButton->SetActive(visible);
}

void IngameScreen::SetCountDown() {
    _countdownSeconds = kCountdownStart;
    _countingDown = true;
    // Starts the clock at this moment, so the first step of the countdown does not include time
    // from before it.
    ResetRealTimeClock();
    // Holds the game for the length of the countdown; the matching TriggerPause(false) comes at
    // the end of AdvanceCountdown.
    if (Game* game = Game::Instance()) game->TriggerPause(true);
}

void IngameScreen::ResetRealTimeClock() {
    mTimeStarted = true;
    mTimeStart = engine::Time::realtimeSinceStartup();
    mTimeDelta = 0.0f;
    mActual = 0.0f;
}

// Returns the real time since the last call in whole milliseconds. Two frames of 16.4 ms give 16
// and then 17: the first leaves 0.4 ms over, the second makes that 16.8 and leaves -0.2 ms. A
// clock that steps back adds nothing, and a clock not yet started gives 0.
float IngameScreen::UpdateRealTimeDelta() {
    const float now = engine::Time::realtimeSinceStartup();
    if (!mTimeStarted) {
        mTimeStarted = true;
        mTimeStart = now;
        mTimeDelta = 0.0f;
        return 0.0f;
    }
    mActual += std::max(0.0f, now - mTimeStart);
    // Whole milliseconds, halves to even; the rest carries over to the next frame.
    const float ms = std::nearbyint(mActual * 1000.0f);
    mTimeDelta = ms * 0.001f;
    mActual -= mTimeDelta;
    mTimeStart = now;
    return mTimeDelta;
}

void IngameScreen::AdvanceCountdown() {
    if (!_countingDown || !UIScreenController::GameIsFocused()) return;
    // The time scale is 0 while the countdown runs, so it counts real time.
    _countdownSeconds -= kCountdownSpeed * UpdateRealTimeDelta();
    if (countdownLabel != nullptr) {
        // Rounding up shows 3 from 3.0 down to just above 2, and 1 until the value reaches 0. Once
        // it drops below 0, the block further down clears the label in the same call.
        countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(_countdownSeconds))));
        countdownLabel->SetEnabled(true);
        engine::Transform* t = countdownLabel->transform();
        // The layout's own scale is noted before the first pulse overwrites it. A default vector
        // marks it as not yet noted; without this, each pulse would grow from the one before.
        if (_cachedCountdownLabelScale == engine::Vector3()) _cachedCountdownLabelScale = t->localScale();
        const float fraction = _countdownSeconds - std::floor(_countdownSeconds);
        // The digit grows through its second and snaps back for the next one: at 2.75 the factor
        // is 1.125, at 2.25 it is 1.375.
        t->SetLocalScale(_cachedCountdownLabelScale * (1.0f + 0.5f * (1.0f - fraction)));
    }
    if (_countdownSeconds < 0.0f) {
        _countingDown = false;
        if (countdownLabel != nullptr) {
            countdownLabel->SetText("");
            countdownLabel->SetEnabled(false);
        }
        if (Game* game = Game::Instance()) game->TriggerPause(false);
        if (Character* runner = Character::Instance()) runner->sameLaneTimeStamp = engine::Time::time();
    }
}

void IngameScreen::ReSetIngame() {
    CreditReturningCoins();
    StopAllRoutines();
    // A stopped routine does not reach its own last lines, so the box, the flying icon and the
    // coin icons are put away by hand.
    if (getGo != nullptr) getGo->SetActive(false);
    if (pickIconAni_Icon != nullptr) pickIconAni_Icon->SetEnabled(false);
    HideCoinIcons();
}

void IngameScreen::HideCoinIcons() {
    for (size_t i = 0; i < CoinsIcons.size(); ++i) {
        engine::ui::RectTransform* icon = CoinsIcons[i];
        if (icon == nullptr) continue;
        icon->gameObject()->SetActive(false);
        // A flight may have been stopped halfway, so the icon goes back to its rest position.
        // Icons beyond the positions recorded in Awake are hidden but not moved.
        if (i < CoinsIconOriLocPos.size()) icon->SetAnchoredPosition(CoinsIconOriLocPos[i]);
    }
}

// ---------------------------------------------------------------------------------------------------
// Pickup box

void IngameScreen::ClearTuoWeiEffectObj() {
    // Called before and after the icon's flight, so that each flight starts from the same place
    // and the icon stays invisible until PickBoxRoutine enables it.
    if (pickIconAni_Icon == nullptr) return;
    pickIconAni_Icon->transform()->SetLocalPosition(engine::Vector3(0.0f, -435.0f, 0.0f));
    pickIconAni_Icon->SetEnabled(false);
}

void IngameScreen::ShowPickBox(PropType pickType, float /*blockId*/, float /*helmetId*/) {
    ClearTuoWeiEffectObj();
    GameStats& stats = GameStats::Instance();
    const char* sprite = nullptr;
    int before = 0;
    if (pickType == PropType::blocks) {
        sprite = "A_suipian";
        // The new pickup is taken to be in the count already. With 5 counted, the box opens with X
        // 4, and PickBoxRoutine changes it to X 5 after the flight.
        before = stats.GetAllBlockNum() - 1;
    } else if (pickType == PropType::sliverChest) {
        sprite = "A_baox";
        before = stats.chestPickups() - 1;
    }
    if (sprite != nullptr) {
        if (pickNum != nullptr) pickNum->SetText("X " + std::to_string(before));
        for (engine::ui::Image* image : {pickIcon, pickIconAni_Icon}) {
            if (image == nullptr) continue;
            image->SetSpriteName(sprite);
            image->SetNativeSize();
            image->transform()->SetLocalScale(engine::Vector3::one());
        }
    }
    // Routines are started only on an active screen; on an inactive one the sprite and the number
    // are set but no box opens.
    if (isActiveAndEnabled()) StartRoutine(PickBoxRoutine(pickType));
}

engine::Routine IngameScreen::PickBoxRoutine(PropType pickType) {
    if (getGo != nullptr) getGo->SetActive(true);
    if (pickIconAni_Icon != nullptr) pickIconAni_Icon->SetEnabled(true);
    if (pickIconAni != nullptr) pickIconAni->Play("UIani04");
    if (tuoweiEffect != nullptr) {
        if (pickIconAni_Icon != nullptr)
            tuoweiEffect->transform()->SetPosition(pickIconAni_Icon->transform()->position());
        tuoweiEffect->Play();
    }
    // Game time: the box freezes with the game.
    for (float left = ClipLength(pickIconAni, "UIani04") + 0.1f; left > 0.0f;
         left -= engine::Time::deltaTime())
        co_await engine::NextFrame();
    GameStats& stats = GameStats::Instance();
    // Read after the flight, not passed in, so pickups made in the meantime are in the number too.
    const int now = pickType == PropType::blocks ? stats.GetAllBlockNum() : stats.chestPickups();
    if (pickNum != nullptr) pickNum->SetText("X " + std::to_string(now));
    if (tuoweiEffect != nullptr) tuoweiEffect->Stop();
    ClearTuoWeiEffectObj();
    if (pickBoxAni != nullptr) pickBoxAni->Play("UIani01");
    // Keeps the box up for its own animation and half a second more. Without the clip the half
    // second remains.
    co_await engine::WaitForSeconds(ClipLength(pickBoxAni, "UIani01") + 0.5f);
    if (getGo != nullptr) getGo->SetActive(false);
}

// ---------------------------------------------------------------------------------------------------
// Coins back from the thief

void IngameScreen::MoveCoinIcons() {
    if (!isActiveAndEnabled()) return;
    // The two routines are independent: the first pays the coins and the second only moves
    // pictures, so missing icons do not change the amount.
    StartRoutine(ChangeCoinsNum());
    StartRoutine(MoveCoinsToIcon());
}

engine::Routine IngameScreen::ChangeCoinsNum() {
    ThiefMove* thief = ThiefMove::instance();
    const int stolen = thief != nullptr ? thief->thiefStealCoins : 0;
    GameStats& stats = GameStats::Instance();
    // The helmet's coin count gets the whole sum at once, while the run's coins below rise over
    // three seconds.
    stats.SetCoinsForHelm(stats.coinsForHelm() + stolen);
    // The stolen coins are added to the live count, so coins picked up meanwhile stay; the count is
    // written only when it changes (each write is a coin task), and the last coin lands at 3 s.
    // What is still on its way is kept, so that the run gets it even when the screen stops first.
    int added = 0;
    returningCoins_ += stolen;
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        const float k = engine::Mathf::Clamp01(t / 3.0f);
        // With 10 stolen, 3 are due after 1 s and 6 after 2 s, as fractions are cut off. From 3 s
        // on the full sum is used instead of the product, so rounding cannot lose the last coin.
        const int due = t >= 3.0f ? stolen : static_cast<int>(static_cast<float>(stolen) * k);
        if (due > added) {
            stats.SetCoins(stats.coins() + (due - added));
            returningCoins_ -= due - added;
            added = due;
        }
        if (t >= 3.0f) break;
        if (CoinsToIcons != nullptr) {
            // The target swells to 1.2 times its size during the first second and holds that until
            // the coins are paid.
            const float s = 1.0f + 0.2f * engine::Mathf::Clamp01(t);
            CoinsToIcons->SetLocalScale(engine::Vector3(s, s, s));
        }
        co_await engine::NextFrame();
    }
    for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
        if (CoinsToIcons != nullptr) {
            // Back to normal size within half a second: 1.1 at 0.25 s and 1.0 from 0.5 s on.
            const float s = 1.2f - 0.2f * engine::Mathf::Clamp01(2.0f * t);
            CoinsToIcons->SetLocalScale(engine::Vector3(s, s, s));
        }
        co_await engine::NextFrame();
    }
    // A chase that started while these came back counts its own stolen coins: they stay.
    ThiefMove* again = ThiefMove::instance();
    // The thief is looked up again after the waits, as the pointer from the start may be out of
    // date by now.
    if (again != nullptr && !again->IsInThiefSpeace) again->thiefStealCoins = 0;
}

// Pays at once what ChangeCoinsNum still owes: with 10 stolen and 6 paid, it adds 4. The remainder
// is then 0, so a Hide followed by OnDisable pays once. Callers stop the routines right
// afterwards.
void IngameScreen::CreditReturningCoins() {
    if (returningCoins_ <= 0) return;
    GameStats& stats = GameStats::Instance();
    stats.SetCoins(stats.coins() + returningCoins_);
    returningCoins_ = 0;
    ThiefMove* thief = ThiefMove::instance();
    if (thief != nullptr && !thief->IsInThiefSpeace) thief->thiefStealCoins = 0;
}

void IngameScreen::SetMarathonTokenCount(int total) {
    if (tokenText != nullptr) tokenText->SetText(std::to_string(total));
}

void IngameScreen::FlyMarathonTokenAni(int amount) {
    if (marathonTokenFlyObj == nullptr) return;
    marathonTokenFlyObj->SetActive(true);
    if (tokenFlyText != nullptr) tokenFlyText->SetText("X" + std::to_string(amount));
    StartRoutine(FlyMarathonToken());
}

engine::Routine IngameScreen::FlyMarathonToken() {
    // FlyMarathonTokenAni has tested the object for null before starting this routine.
    engine::Transform* token = marathonTokenFlyObj->transform();
    float popUp = 0.0f;
    if (auto* anim = marathonTokenFlyObj->GetComponent<engine::Animation>()) {
        anim->Play("Marathon_fly");
        if (auto clip = anim->GetClip("Marathon_fly")) popUp = clip->length();
    }
    co_await engine::WaitForSeconds(popUp);
    // Read after the pop-up, because the clip may have moved the token.
    const engine::Vector3 start = token->position();
    // Without a target icon the end equals the start: the arc's height becomes 0 and the token
    // shrinks on the spot.
    const engine::Vector3 end = marathonTokenIcon != nullptr ? marathonTokenIcon->position() : start;
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // A negative height bends the arc downward.
    const float height = -std::sqrt(dx * dx + dy * dy) / 7.0f;
    constexpr float kDuration = 0.6f;
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        const float k = engine::Mathf::Clamp01(t / kDuration);
        // Starts slowly and speeds up: at half the time v is about 0.29, so the token has covered
        // less than a third of the way.
        const float v = 1.0f - std::cos(k * engine::Mathf::PI * 0.5f);  // ease-in sine
        token->SetPosition(EMath::Parabola(start, end, height, v));
        const float scale = 1.0f - 0.5f * v;
        token->SetLocalScale(engine::Vector3(scale, scale, scale));
        // Tested after the position is written, so the last step puts the token at v = 1 before
        // the loop ends.
        if (k >= 1.0f) break;
        co_await engine::NextFrame();
    }
    // The counter changes when the token lands. It takes the manager's total instead of adding the
    // amount, so tokens that overlap in flight still end on the right number.
    SetMarathonTokenCount(MarathonSpinManager::Instance().marathonTotalCollectCount);
    marathonTokenFlyObj->SetActive(false);
    if (marathonTokenIcon != nullptr)
        if (auto* anim = marathonTokenIcon->gameObject()->GetComponent<engine::Animation>())
            anim->Play("InGameCollectGet");
}

engine::Routine IngameScreen::MoveCoinsToIcon() {
    for (size_t i = 0; i < CoinsIcons.size(); ++i) {
        engine::ui::RectTransform* icon = CoinsIcons[i];
        if (icon != nullptr) {
            icon->gameObject()->SetActive(true);
            StartRoutine(SetCoinsIconPos(icon, static_cast<int>(i)));
        }
        // Staggers the flights. Each takes 2 s, so of five icons the last leaves at 0.8 s and
        // arrives at 2.8 s, shortly before the last coin is paid. A null icon still uses up its
        // 0.2 s.
        co_await engine::WaitForSeconds(0.2f);
    }
}

engine::Routine IngameScreen::SetCoinsIconPos(engine::ui::RectTransform* icon, int index) {
    // The icon can be destroyed between frames, so it is tested after each wait and once more
    // after the loop.
    engine::Ref<engine::ui::RectTransform> moved = icon;
    for (float t = 0.0f; t < 2.0f; t += engine::Time::deltaTime()) {
        if (!moved) co_return;
        const float k = engine::Mathf::Clamp01(t / 2.0f);
        // The target is read anew each frame, so an icon still arrives if the target moves.
        const engine::Vector2 to =
            CoinsToIcons != nullptr ? CoinsToIcons->anchoredPosition() : engine::Vector2();
        const engine::Vector2 at = moved->anchoredPosition();
        // Moves by a share of the way that remains, not of the whole way: at 1 s it covers half of
        // what is left in that one step. The icon therefore closes in well before the 2 s are
        // over.
        moved->SetAnchoredPosition(engine::Vector2(at.x + (to.x - at.x) * k, at.y + (to.y - at.y) * k));
        co_await engine::NextFrame();
    }
    if (!moved) co_return;
    moved->gameObject()->SetActive(false);
    if (index < static_cast<int>(CoinsIconOriLocPos.size()))
        moved->SetAnchoredPosition(CoinsIconOriLocPos[static_cast<size_t>(index)]);
}

// ---------------------------------------------------------------------------------------------------
// Hints

const std::vector<engine::Animation*>& IngameScreen::Mesh() {
    // Kept once found; a layout without hints is asked again, as the hint may be added later.
    if (_mesh.empty()) {
        if (engine::Transform* root = transform()->Find("TeacHua"))
            _mesh = root->gameObject()->GetComponentsInChildren<engine::Animation>(true);
    }
    return _mesh;
}

void IngameScreen::OrientHint(SwipeDir dir) {
    const std::vector<engine::Animation*>& mesh = Mesh();
    // A hint consists of two animated parts. With fewer, nothing is turned, and PrepareHint
    // returns 0 for the same reason.
    if (mesh.size() < 2) return;
    const engine::Quaternion half = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // The right-hand factor acts first: the part is turned half round about Y and then rolled
    // about Z.
    auto roll = [&](float degrees) { return engine::Quaternion::Euler(0.0f, 0.0f, degrees) * half; };
    engine::Transform* first = mesh[0]->transform();
    engine::Transform* second = mesh[1]->transform();
    switch (dir) {
        case SwipeDir::Up:
            first->SetLocalRotation(roll(-90.0f));
            second->SetLocalRotation(roll(-90.0f));
            break;
        case SwipeDir::Down:
            first->SetLocalRotation(roll(90.0f));
            second->SetLocalRotation(roll(90.0f));
            break;
        case SwipeDir::Left:
            first->SetLocalRotation(half);
            second->SetLocalRotation(half);
            break;
        case SwipeDir::Right:
            first->SetLocalRotation(roll(180.0f));
            // Right is the one direction in which the two parts get different rotations: the first
            // is rolled by 180 degrees, the second is left unrotated.
            second->SetLocalRotation(engine::Quaternion::identity());
            break;
        case SwipeDir::None:
            first->SetLocalRotation(half);
            break;
    }
}

// Shows the hint, rewinds its clips to the start at full weight and returns the length of the
// first one. The result is 0 when there are too few parts or no clip, and callers must cope with
// that.
float IngameScreen::PrepareHint() {
    const std::vector<engine::Animation*>& mesh = Mesh();
    if (mesh.size() < 2) return 0.0f;
    // StopHint switches this parent off, so it has to be switched on again for each hint.
    if (engine::Transform* root = mesh[0]->transform()->parent()) root->gameObject()->SetActive(true);
    for (engine::Animation* animation : mesh) {
        if (!animation->clip()) continue;
        if (engine::AnimationState* state = animation->GetState(animation->clip()->name())) {
            state->SetWeight(1.0f);
            state->SetNormalizedTime(0.0f);
        }
    }
    auto stateOf = [](engine::Animation* a) { return a->clip() ? a->GetState(a->clip()->name()) : nullptr; };
    // Of the pair, the second part's state alone is left enabled.
    if (engine::AnimationState* s = stateOf(mesh[0])) s->SetEnabled(false);
    if (engine::AnimationState* s = stateOf(mesh[1])) s->SetEnabled(true);
    return mesh[0]->clip() ? mesh[0]->clip()->length() : 0.0f;
}

// Does nothing in a layout without hints, so the methods that end a hint can call it whether or
// not one is showing.
void IngameScreen::StopHint() {
    const std::vector<engine::Animation*>& mesh = Mesh();
    for (engine::Animation* animation : mesh)
        animation->Stop();
    if (!mesh.empty()) {
        if (engine::Transform* root = mesh[0]->transform()->parent()) root->gameObject()->SetActive(false);
    }
}

void IngameScreen::TutorialTeach(SwipeDir dir) {
    if (isActiveAndEnabled()) StartRoutine(ShowMesh(dir));
}

engine::Routine IngameScreen::ShowMesh(SwipeDir dir) {
    Game* game = Game::Instance();
    if (game == nullptr) co_return;
    game->TutorialPause(dir);
    // Kept so that OnEnable can start the same hint again after the screen was disabled.
    currentDir = dir;
    OrientHint(dir);
    const float d = PrepareHint();
    float f = 0.0f;
    // The Game may be destroyed while this routine waits for a frame; the loop then ends instead
    // of reading a dead object.
    engine::Ref<Game> running = game;
    while (running && running->tutorialPause) {
        for (engine::Animation* animation : Mesh()) {
            if (animation->clip())
                if (engine::AnimationState* s = animation->GetState(animation->clip()->name()))
                    s->SetNormalizedTime(f);
        }
        // Uses unscaled time, because this loop itself lowers the time scale. With a clip of 2 s,
        // f is 0.25 after 0.5 s and the scale is 0.5; at f = 0.64 it is 0.2. Without a clip f goes
        // straight to 1, which avoids the division by 0 and leaves the time scale alone.
        f += d > 0.0f ? engine::Time::unscaledDeltaTime() / d : 1.0f;
        // The world slows to a near stop over one clip length, then stays where it is.
        if (f < 1.0f) engine::Time::SetTimeScale(engine::Mathf::Clamp(1.0f - std::sqrt(f), 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    StopHint();
}

void IngameScreen::ShowJianTou() {
    // The stored value is set on the first call, so the hint comes at most once for as long as
    // that value is kept.
    if (PlayerPrefsDict::GetInt("IsFirstAttack", 0) != 0) return;
    PlayerPrefsDict::SetInt("IsFirstAttack", 1);
    if (isActiveAndEnabled()) StartRoutine(ShowMeshThief(SwipeDir::Down));
}

engine::Routine IngameScreen::ShowMeshThief(SwipeDir dir) {
    OrientHint(dir);
    const float d = PrepareHint();
    const std::vector<engine::Animation*>& mesh = Mesh();
    // Here the clip plays by itself and the game keeps its speed, whereas ShowMesh sets the clip's
    // time frame by frame.
    if (mesh.size() >= 2 && mesh[1]->clip()) mesh[1]->Play(mesh[1]->clip()->name());
    // Two lengths of the first part's clip, in game time. With no hint in the layout d is 0, and
    // there is nothing to wait for.
    co_await engine::WaitForSeconds(2.0f * d);
    StopHint();
}

void IngameScreen::CloseMeshThief() {
    StopHint();
}

void IngameScreen::showTopRight() {
    StopHint();
}

void IngameScreen::ResetTutorialMesh() {
    // Lowering the flag ends the loop in ShowMesh the next time it runs; StopHint hides the hint
    // now, without waiting for that.
    if (Game* game = Game::Instance()) game->tutorialPause = false;
    StopHint();
}

namespace {

// The registration runs as the initialiser of this constant during static initialisation, so no
// other code has to call it. The strings are the names the fields are registered under, so data
// that refers to a field depends on the string and not on the member's name.
const bool registered = [] {
    engine::ComponentRegistry::Register<IngameScreen>("IngameScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("scoreLabel", &IngameScreen::scoreLabel)
        .Field("coinLabel", &IngameScreen::coinLabel)
        .Field("multiple", &IngameScreen::multiple)
        .Field("multipleOneScale", &IngameScreen::multipleOneScale)
        .Field("multipleTwoScale", &IngameScreen::multipleTwoScale)
        .Field("multipleThreeScale", &IngameScreen::multipleThreeScale)
        .Field("countdownStartingLabel", &IngameScreen::countdownStartingLabel)
        .Field("countdownLabel", &IngameScreen::countdownLabel)
        .Field("pauseButton", &IngameScreen::pauseButton)
        .Field("topRectTransforms", &IngameScreen::topRectTransforms)
        .Field("getGo", &IngameScreen::getGo)
        .Field("pickIconAni_Icon", &IngameScreen::pickIconAni_Icon)
        .Field("pickIconAni", &IngameScreen::pickIconAni)
        .Field("pickIcon", &IngameScreen::pickIcon)
        .Field("pickNum", &IngameScreen::pickNum)
        .Field("pickBoxAni", &IngameScreen::pickBoxAni)
        .Field("tuoweiEffect", &IngameScreen::tuoweiEffect)
        .Field("updateInterval", &IngameScreen::updateInterval)
        .Field("CoinsIcons", &IngameScreen::CoinsIcons)
        .Field("CoinsToIcons", &IngameScreen::CoinsToIcons)
        .Field("marathonTokenObj", &IngameScreen::marathonTokenObj)
        .Field("marathonTokenIcon", &IngameScreen::marathonTokenIcon)
        .Field("tokenText", &IngameScreen::tokenText)
        .Field("marathonTokenFlyObj", &IngameScreen::marathonTokenFlyObj)
        .Field("tokenFlyIcon", &IngameScreen::tokenFlyIcon)
        .Field("tokenFlyText", &IngameScreen::tokenFlyText)
        .Field("helmetButton", &IngameScreen::helmetButton)
        .Field("collectFlyHelper", &IngameScreen::collectFlyHelper)
        .Field("ingameHelmetHelper", &IngameScreen::ingameHelmetHelper)
        .Field("slideinPowerupHelper", &IngameScreen::slideinPowerupHelper)
        .Field("buySlideinPowerupHelper", &IngameScreen::buySlideinPowerupHelper);
    return true;
}();

}  // namespace
