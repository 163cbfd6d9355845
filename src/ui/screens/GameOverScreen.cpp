/*
 * Shows the results of an endless run and hands out its coins. Show does the per-run work once,
 * keyed on the profile's count of started runs, and that work ends with the credit of the run's
 * coins. SetupBeforeChest then puts up the bare score and arms SetupAfterChest, which starts the
 * CountUpCoins routine; the routine animates the figures, applies the helmet bonus to them and
 * passes the final coin figure to the offers part in selectUI. Finished reward videos come back
 * through RewardAdSuc, where doubled_, claimed_ and trialStarted_ stop a second grant until
 * ShowRunWork clears them for the next run.
 */
#include "ui/screens/GameOverScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/ScoreCounterSoundPlayer.h"
#include "decoration/DataBase.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "meta/CelebrationReward.h"
#include "meta/CelebrationRewardManager.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "meta/UIGuildNotify.h"
#include "online/OlmoCloud.h"
#include "online/Score.h"
#include "online/ServerManager.h"
#include "online/ui/HighestScoreSystem.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/GlobalInit.h"
#include "run/SaveMeManager.h"
#include "run/StartGameButton.h"
#include "sdk/AdStrategy.h"
#include "shop/Helmets.h"
#include "shop/TrialManager.h"
#include "ui/framework/UIModelController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/GameOverNewUI.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

// Runs during static initialisation, so the class and its field names are known before a screen is
// built by name. selectUI is not among the fields, because Init derives it from newUI.
const bool registered = [] {
    ComponentRegistry::Register<GameOverScreen>("GameOverScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("scoreLabel", &GameOverScreen::scoreLabel)
        .Field("collectedCoinLabel", &GameOverScreen::collectedCoinLabel)
        .Field("additionScoreLabel", &GameOverScreen::additionScoreLabel)
        .Field("additionScoreAnimation", &GameOverScreen::additionScoreAnimation)
        .Field("additionCoinsLabel", &GameOverScreen::additionCoinsLabel)
        .Field("additionCoinsAnimation", &GameOverScreen::additionCoinsAnimation)
        .Field("num1", &GameOverScreen::num1)
        .Field("num2", &GameOverScreen::num2)
        .Field("buildGo", &GameOverScreen::buildGo)
        .Field("characterGo", &GameOverScreen::characterGo)
        .Field("buildTip", &GameOverScreen::buildTip)
        .Field("characterTip", &GameOverScreen::characterTip)
        .Field("footAnim", &GameOverScreen::footAnim)
        .Field("ClickCatcherBox", &GameOverScreen::ClickCatcherBox)
        .Field("gray", &GameOverScreen::gray)
        .Field("yellow", &GameOverScreen::yellow)
        .Field("newUI", &GameOverScreen::newUI);
    return true;
}();

// Both names are used twice, to play a clip and to look up its length for the wait that follows,
// so the two uses must stay the same.
constexpr const char* kFooterClip = "EndlessGameOverFooter";
constexpr const char* kBadgeClip = "UIani12";
// How far below its resting place the footer waits before it slides in.
constexpr float kFooterDrop = 80.0f;

void Send(const std::string& event, int number = 0) {
    OlmoCloud::Instance().Statistics("", "", event, 0, number, nullptr);
}

// A missing animation or clip counts as 0 seconds, so the waits built on it do not hold up the
// routine and AnimateFoot skips its timed loop.
float ClipLength(const Animation* animation, const char* clip) {
    if (animation == nullptr) return 0.0f;
    auto found = animation->GetClip(clip);
    return found ? found->length() : 0.0f;
}

// The footer's resting place, taken once so that each show can drop it again.
Vector2 FooterRest(Animation* foot, bool& taken, Vector2& rest) {
    auto* rect = foot != nullptr ? foot->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    // Show puts the footer 80 below this point. Measuring again on a second show would take the
    // lowered place for the rest: from y 0 the footer would wait at -80, then at -160.
    if (rect != nullptr && !taken) {
        rest = rect->anchoredPosition();
        taken = true;
    }
    return rest;
}

// Show fills these and AnimateFoot reads them to put the footer back. They live outside the class,
// so the first place measured also holds for a screen object created later.
bool footerRestTaken = false;
Vector2 footerRest;

std::string BonusText(float ratio) {
    // The ratio is a whole percentage in every helmet; a fraction is cut like the bonus itself.
    return "+" + std::to_string(static_cast<int>(ratio)) + "%";
}

void SetText(ui::Text* label, int value) {
    if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

// Worked in double because a float holds whole numbers exactly only up to 16777216, while the coin
// and score figures multiplied by this factor may be larger. A ratio of 15 gives 1.15.
double GameOverScreen::AdditionFactor(float ratio) {
    return 1.0 + static_cast<double>(ratio) / 100.0;
}

// A score helmet, no helmet or no running game all give 1.0, which leaves the credited coins as
// they were collected.
double GameOverScreen::HelmetCoinFactor() {
    const Game* game = Game::Instance();
    if (game == nullptr || game->helemAdditionType != Helmets::HelemAdditionType::Coin) return 1.0;
    return AdditionFactor(game->currentAdditionRatio);
}

// With 37 coins and a coin ratio of 15 this is 37 * 1.15 = 42.55, cut to 42. The clamp has to come
// before the cast, since converting a double outside the int range is undefined. The credit, the
// coin task and the doubled figure all take their amount from here.
int GameOverScreen::FactoredRunCoins() {
    const double coins = static_cast<double>(GameStats::Instance().coins()) * HelmetCoinFactor();
    // Cut to a whole number and kept within the balance's range.
    return static_cast<int>(std::clamp(coins, 0.0, 2147483647.0));
}

// Grows evenly from 0.3 s at 0 coins through 1.65 s at 100 to 3 s at 200, and stays there for
// larger amounts. It is never 0, which Count relies on when it divides by it.
float GameOverScreen::CountUpDuration(int coins) {
    if (coins < 0) return 0.3f;
    return 0.3f + 2.7f * std::min(static_cast<float>(coins) / 200.0f, 1.0f);
}

// The last step of Count passes a t beyond 1; the clamp turns that into exactly 1, so the figure
// lands on `to` and does not overshoot. From 0 to 100 at t 0.25 the curve gives 0.15625, so
// 15.625, shown as 16.
int GameOverScreen::CountUpValue(int from, int to, float t) {
    const double u = std::clamp(static_cast<double>(t), 0.0, 1.0);
    const double s = 3.0 * u * u - 2.0 * u * u * u;
    const double v = static_cast<double>(from) + (static_cast<double>(to) - from) * s;
    // Halves go to the even neighbour.
    const double down = std::floor(v);
    // floor and the remainder also work below zero. A value of 2.5 stays at 2 because 2 is even,
    // while 3.5 goes up to 4.
    const double rest = v - down;
    double whole = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) whole = down + 1.0;
    return static_cast<int>(std::clamp(whole, -2147483648.0, 2147483647.0));
}

// One to five revives have a name each, and six or more share the last one: 8 is cut to 6 and
// reads index 5. Null tells SetupAfterChest to send nothing.
const char* GameOverScreen::ReviveEvent(int revives) {
    static const char* const kEvents[] = {"revive_endless_1time", "revive_endless_2time",
                                          "revive_endless_3time", "revive_endless_4time",
                                          "revive_endless_5time", "revive_endless_5time_"};
    if (revives < 1) return nullptr;
    return kEvents[std::min(revives, 6) - 1];
}

// The guide must exist by the first call, since the flag makes later calls return early. The
// number pairs 2, 0 and 1, 0 are the ones AnimateFoot checks, so they have to change together.
void GameOverScreen::Awake() {
    if (targetsRegistered_) return;
    targetsRegistered_ = true;
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) {
        if (buildGo != nullptr) guide->SetTarget(UIGuildNotify::Type::Start, 2, 0, buildGo->transform());
        if (characterGo != nullptr)
            guide->SetTarget(UIGuildNotify::Type::Once, 1, 0, characterGo->transform());
    }
}

void GameOverScreen::OnEnable() {
    // Both offers share one handler, and RewardAdSuc tells them apart by the reward id. It holds a
    // bare pointer to this screen, so it must not be called after the screen is gone; OnDisable
    // disables both offers.
    auto handler = [this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        RewardAdSuc(type, id, tag, adType);
    };
    doubleOffer_.Enable(handler);
    trialOffer_.Enable(handler);
}

void GameOverScreen::OnDisable() {
    doubleOffer_.Disable();
    trialOffer_.Disable();
}

void GameOverScreen::Init() {
    UIBaseScreen::Init();
    // Fields already set by the template are kept, and the search in the children only fills gaps.
    // If no offers part is found either, selectUI ends up null, which is why its uses are checked.
    if (scoreCounterSoundPlayer == nullptr)
        scoreCounterSoundPlayer = gameObject()->GetComponentInChildren<ScoreCounterSoundPlayer>(true);
    if (newUI == nullptr) newUI = gameObject()->GetComponentInChildren<GameOverNewUI>(true);
    if (newUI != nullptr) newUI->Init(this);
    selectUI = newUI;
}

void GameOverScreen::SetMainCamera() {
    SetMainCameraEnable(false);
}

// Slide-ins are stopped here and released again in Hide. The offers part is shown before
// ShowRunWork, so during its Show the credited coins and the flags still hold the values of the
// previous run.
void GameOverScreen::Show() {
    UIBaseScreen::Show();
    if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->SetStop(true);
    if (footAnim != nullptr) {
        const Vector2 rest = FooterRest(footAnim, footerRestTaken, footerRest);
        if (auto* rect = footAnim->gameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition(Vector2(rest.x, rest.y - kFooterDrop));
    }
    GameDataInfo& profile = GameDataInfo::Instance();
    if (buildTip != nullptr)
        buildTip->gameObject()->SetActive(Cultivate::DataBase::Instance().GetUFurnitureCategory() != 0);
    if (characterTip != nullptr) characterTip->gameObject()->SetActive(profile.CanUnlockCharacterOrCTheme());
    ShowBadge(false, false);
    if (selectUI != nullptr) selectUI->Show();
    // A return to the screen (pushed again in the same run) only redraws: the run's work is done once.
    if (servedRun_ != profile.runsStarted()) ShowRunWork();
}

// servedRun_ starts at UINT64_MAX, so the first show does the work even when the run count is 0.
// The flags are cleared here and not in Hide, so that a screen shown again in the same run still
// knows its coins were claimed or doubled.
void GameOverScreen::ShowRunWork() {
    GameDataInfo& profile = GameDataInfo::Instance();
    servedRun_ = profile.runsStarted();
    creditedCoins_ = 0;
    doubled_ = false;
    doubledCoins_ = 0;
    claimed_ = false;
    trialStarted_ = false;
    afterChestDone_ = false;
    SendShowEvents();
    profile.SetGameOverScreenShowCount(GameDataInfo::AddSaturated(profile.gameOverScreenShowCount(), 1));

    GameStats& stats = GameStats::Instance();
    // The same sum that SetupAfterChest later uses as scoreTo: the run score plus the score value
    // of the collected coins, held at the int limit instead of wrapping.
    const int finalScore =
        GameDataInfo::AddSaturated(stats.score(), GameStats::CoinToScoreConversion(stats.coins()));
    // The old best must be read before the new score is handed to the profile, or the comparison
    // below could no longer see the difference. An equal score is not a new best.
    const int best = profile.highestScore();
    profile.SetHighestScore(finalScore);
    if (finalScore > best) {
        auto reward = std::make_shared<CelebrationReward>();
        reward->CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
        reward->rewardType = CelebrationRewardType::highscore;
        reward->characterType = static_cast<Characters::CharacterType>(profile.currentCharacter());
        reward->characterThemeIndex = profile.currentThemeIndex();
        CelebrationRewardManager::highestScoreReward = reward;
        if (HighestScoreSystem* system = HighestScoreSystem::Instance()) system->End(finalScore);
        TasksManager::Instance().PlayerDidThis(TaskTarget::BeatOwnHighscore, 1, -1);
    }
    Network::ServerManager& server = Network::ServerManager::Instance();
    // Uploads only when a weekly entry exists and is strictly lower; without an entry nothing is
    // sent from here.
    if (const Network::Score* week = server.Score_Week(); week != nullptr && week->score() < finalScore) {
        server.UploadScore(finalScore);
        profile.SetTopRunHasUp(true);
    }
    server.UpdateMedals();
    DecideTrialOffer();
    // The trial state can still be read here because SetupAfterChest ends the trial later. Moving
    // that End call ahead of this point would also let DecideTrialOffer treat a trial run as a
    // normal one.
    if (TrialManager* trials = TrialManager::Instance(); trials != nullptr && trials->IsInTest())
        profile.NextTrialLevel();

    // The run's coins are credited as the screen shows, so closing the app before the claim tap
    // loses none; the claim and the doubled reward then add only what is still owed.
    creditedCoins_ = FactoredRunCoins();
    profile.SetAmountOfCoins(GameDataInfo::AddSaturated(profile.amountOfCoins(), creditedCoins_));
    // Comes last, so that one save covers the score, the show count, the trial changes and the
    // credited coins.
    profile.SaveIfDirty();
}

void GameOverScreen::SendShowEvents() {
    Send("game_mode_endless");
    GameDataInfo& profile = GameDataInfo::Instance();
    int unlocked = 0;
    for (Characters::CharacterType type : Characters::characterOrder)
        if (profile.IsCharacterTypeUnlock(type)) ++unlocked;
    // With one unlocked character or none there was no choice to report, so the role event is left
    // out.
    if (unlocked <= 1) return;
    const auto current = static_cast<Characters::CharacterType>(profile.currentCharacter());
    const auto at = std::find(Characters::characterOrder.begin(), Characters::characterOrder.end(), current);
    const auto position = at - Characters::characterOrder.begin();
    // Position 0 and anything past 13 are skipped, as is a character missing from the order. The
    // bound also keeps the text within the buffer: position 7 gives "run_role07", ten characters
    // and the terminator.
    if (at == Characters::characterOrder.end() || position < 1 || position > 13) return;
    char name[16];
    std::snprintf(name, sizeof name, "run_role%02d", static_cast<int>(position));
    Send(name);
}

// The answer stays in showTryRole for the RefreshUI calls. A trial run never offers another trial,
// and a duration of exactly 120 is still too short. OnGameOverTryShow is called only after every
// check has passed, so a refused run is not recorded as a shown offer.
void GameOverScreen::DecideTrialOffer() {
    showTryRole = false;
    const TrialManager* trials = TrialManager::Instance();
    const Game* game = Game::Instance();
    if (trials != nullptr && trials->IsInTest()) return;
    if (game != nullptr && game->IsInTest()) return;
    if (game == nullptr || game->GetRunDuration() <= 120) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    if (!profile.IsGameOverTryCanShow()) return;
    showTryRole = true;
    profile.OnGameOverTryShow();
}

// Sets the flag without which SetupAfterChest returns at once, and that call clears it again, so
// the two work as a pair. The score here is still without the coins' share and is the start of the
// count-up.
void GameOverScreen::SetupBeforeChest() {
    hasBeenSetupAfterAGame = true;
    scoreFrom = GameStats::Instance().score();
    SetText(scoreLabel, scoreFrom);
}

void GameOverScreen::SetupAfterChest() {
    if (!hasBeenSetupAfterAGame) return;
    hasBeenSetupAfterAGame = false;
    // The run's popups have closed: the native ad shows under the results until the screen hides.
    if (AdStrategy* ads = AdStrategy::Instance()) {
        ads->ShowNativeAd(false);
        nativeAdShown_ = true;
    }
    const int m = GameStats::Instance().coins();
    if (afterChestDone_) {
        // A later pass of the same run only redraws its final figures.
        SetText(scoreLabel, scoreTo);
        SetText(collectedCoinLabel, doubled_ ? doubledCoins_ : collectedCoinsTo);
        if (doubled_ && collectedCoinLabel != nullptr) collectedCoinLabel->SetColor(yellow);
        // Neither claimed nor doubled means the offer is still open and gets its coin amount
        // again. A settled run must not get it back, so it goes to HideDown or, without newUI, to
        // a refresh with 0 coins.
        if (!claimed_ && !doubled_) {
            if (selectUI != nullptr) selectUI->RefreshUI(showTryRole, collectedCoinsTo);
        } else if (newUI != nullptr) {
            // Settled offers: the footer and the close button again, the upper panel only after a claim.
            newUI->HideDown(doubled_);
        } else if (selectUI != nullptr) {
            selectUI->RefreshUI(showTryRole, 0);
        }
        return;
    }
    afterChestDone_ = true;
    // The trial ends here and not in Show, because the work done there depends on knowing that the
    // run was a trial.
    if (TrialManager* trials = TrialManager::Instance()) trials->End();
    if (Game* game = Game::Instance()) game->ResetTest();
    if (const char* event = ReviveEvent(SaveMeManager::_numOfUseSaveMe)) Send(event);
    // The counter is static and would carry over into the next run's event if it were not cleared
    // once sent.
    SaveMeManager::_numOfUseSaveMe = 0;
    collectedCoinsFrom = 0;
    if (collectedCoinLabel != nullptr) {
        collectedCoinLabel->SetColor(gray);
        collectedCoinLabel->SetText("0");
    }
    // The first target is the plain coin count; CountUpCoins raises it after the helmet badge. The
    // task below gets the amount with the bonus instead, the same one that was credited.
    collectedCoinsTo = m;
    scoreTo = GameDataInfo::AddSaturated(scoreFrom, GameStats::CoinToScoreConversion(m));
    TasksManager::Instance().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, FactoredRunCoins(), -1);
    // An earlier count-up is stopped first, since two routines would write different figures to
    // the same labels.
    if (countUp_) StopRoutine(countUp_);
    countUp_ = StartRoutine(CountUpCoins());
    const UIScreenController* ui = UIScreenController::Instance();
    // The banner needs a network, a screen controller, a device other than the iPhoneX type and a
    // player who has not removed ads.
    if (GlobalInit::CheckNetwork() && ui != nullptr &&
        ui->curDeviceType != UIScreenController::DeviceType::iPhoneX &&
        !GameDataInfo::Instance().hasRemoveAds())
        if (AdStrategy* ads = AdStrategy::Instance()) ads->ShowBanner(3);
}

void GameOverScreen::SetClickCatcher(bool enabled) {
    if (ClickCatcherBox != nullptr) ClickCatcherBox->SetEnabled(enabled);
}

void GameOverScreen::ShowBadge(bool score, bool coins) {
    if (additionScoreAnimation != nullptr) additionScoreAnimation->gameObject()->SetActive(score);
    if (additionCoinsAnimation != nullptr) additionCoinsAnimation->gameObject()->SetActive(coins);
}

// Level 7 hides num1 and puts the 7 in num2 at x 45. Level 23 puts the 2 at 45 and the 3 at 95.
// The remainders by 10 keep each sprite number to a single digit.
void GameOverScreen::SetLevelDigits() {
    const int level = Cultivate::DataBase::Instance().Level();
    const bool two = level > 9;
    auto place = [](ui::Image* image, int digit, float x) {
        if (image == nullptr) return;
        image->gameObject()->SetActive(true);
        ImageEx::SetSpriteWithBuffer(image, "A_sz" + std::to_string(digit));
        // Has to follow the sprite change, since the size is taken from the sprite now set.
        image->SetNativeSize();
        if (auto* rect = image->gameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition(Vector2(x, rect->anchoredPosition().y));
    };
    if (two) {
        place(num1, (level / 10) % 10, 45.0f);
    } else if (num1 != nullptr) {
        num1->gameObject()->SetActive(false);
    }
    place(num2, level % 10, two ? 95.0f : 45.0f);
}

// t moves on before the figures are written, so the last pass has t at 1 or more and writes the
// exact targets. The from and to members are read on every frame; the caller sets them beforehand
// and leaves them alone until the count ends.
Routine GameOverScreen::Count(float duration, bool score, bool coins) {
    float t = 0.0f;
    do {
        if (scoreCounterSoundPlayer != nullptr) scoreCounterSoundPlayer->PlayCoinSound(t);
        t += Time::deltaTime() / duration;
        if (score) SetText(scoreLabel, CountUpValue(scoreFrom, scoreTo, t));
        if (coins) SetText(collectedCoinLabel, CountUpValue(collectedCoinsFrom, collectedCoinsTo, t));
        co_await NextFrame();
    } while (t < 1.0f);
}

// Clicks are caught from the first step on. The plain figures are counted first, then the one with
// a helmet bonus again, then the footer and the offers follow. Each stage waits for the one before
// it.
Routine GameOverScreen::CountUpCoins() {
    SetClickCatcher(true);
    countingUpCoins = true;
    SetText(collectedCoinLabel, collectedCoinsFrom);
    SetLevelDigits();
    co_await WaitForSeconds(1.0f);
    // Score and coins share one clock set by the coins alone, so a run without coins counts even a
    // large score up in 0.3 s.
    co_await Count(CountUpDuration(collectedCoinsTo), true, true);
    if (scoreCounterSoundPlayer != nullptr) scoreCounterSoundPlayer->StopScoreSound();

    const Game* game = Game::Instance();
    const Helmets::HelemAdditionType kind =
        game != nullptr ? game->helemAdditionType : Helmets::HelemAdditionType::None;
    const float ratio = game != nullptr ? game->currentAdditionRatio : 0.0f;
    if (kind != Helmets::HelemAdditionType::None) {
        const bool isScore = kind == Helmets::HelemAdditionType::Score;
        ShowBadge(isScore, !isScore);
        ui::Text* label = isScore ? additionScoreLabel : additionCoinsLabel;
        Animation* animation = isScore ? additionScoreAnimation : additionCoinsAnimation;
        if (label != nullptr) label->SetText(BonusText(ratio));
        if (animation != nullptr) animation->Play(kBadgeClip);
        co_await WaitForSeconds(ClipLength(animation, kBadgeClip));
        const double factor = AdditionFactor(ratio);
        // The same product and cut as in FactoredRunCoins, so 37 coins at a ratio of 15 end on 42
        // here too and the figure agrees with the amount credited.
        auto raise = [factor](int value) {
            return static_cast<int>(std::clamp(value * factor, -2147483648.0, 2147483647.0));
        };
        if (isScore) {
            // The old target becomes the new start, so the second count goes on from the figure
            // already on the label.
            scoreFrom = scoreTo;
            scoreTo = raise(scoreTo);
        } else {
            collectedCoinsFrom = collectedCoinsTo;
            collectedCoinsTo = raise(collectedCoinsTo);
        }
        co_await Count(CountUpDuration(collectedCoinsTo), isScore, !isScore);
    } else {
        ShowBadge(false, false);
    }
    if (scoreCounterSoundPlayer != nullptr) scoreCounterSoundPlayer->StopScoreSound();
    co_await WaitForSeconds(0.5f);
    // If the offers part wants the footer shown by itself, this routine plays it and frees the
    // clicks at the end. Otherwise both are left to AnimateFoot.
    const bool footAuto = selectUI != nullptr && selectUI->FootAutoShow();
    if (footAuto && footAnim != nullptr) {
        footAnim->Play(kFooterClip);
        co_await WaitForSeconds(ClipLength(footAnim, kFooterClip));
    }
    SetText(scoreLabel, scoreTo);
    SetText(collectedCoinLabel, collectedCoinsTo);
    // Cleared before the offers refresh, so that a StopCoinsCountUp call made from there returns
    // early and does not stop this routine before its last steps.
    countingUpCoins = false;
    if (selectUI != nullptr) selectUI->RefreshUI(showTryRole, collectedCoinsTo);
    co_await WaitForSeconds(0.1f);
    GameDataInfo& profile = GameDataInfo::Instance();
    // Asks for a rating at the 2nd and the 20th run only, and no longer once the player has rated.
    if (!profile.hasRated() && (profile.numberOfRuns() == 2 || profile.numberOfRuns() == 20))
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("RatePopup");
    if (footAuto) {
        co_await WaitForSeconds(0.5f);
        SetClickCatcher(false);
    }
}

// Works only between the start of the count-up and its offers refresh. The steps the stopped
// routine had left, the refresh and the release of the click catcher, are up to the caller.
void GameOverScreen::StopCoinsCountUp() {
    if (!countingUpCoins) return;
    if (countUp_) StopRoutine(countUp_);
    if (scoreCounterSoundPlayer != nullptr) scoreCounterSoundPlayer->StopScoreSound();
    SetText(scoreLabel, scoreTo);
    SetText(collectedCoinLabel, collectedCoinsTo);
    countingUpCoins = false;
}

Routine GameOverScreen::AnimateFoot(std::function<void()> finished) {
    const bool tutorial = GameDataInfo::Instance().tutorialCompleted();
    if (tutorial) {
        if (buildGo != nullptr) buildGo->SetActive(true);
        UIGuildNotify* guide = UIGuildNotify::Instance();
        // The guide step for the build button goes first. The character button stays hidden while
        // Check_Start answers true, and also when there is no guide.
        bool showCharacter = false;
        if (guide != nullptr && !guide->Check_Start(2, 0)) {
            guide->Check_Once(1, 0);
            showCharacter = guide->IsStart(UIGuildNotify::Type::Once, 1);
        }
        if (characterGo != nullptr) characterGo->SetActive(showCharacter);
    } else {
        if (buildGo != nullptr) buildGo->SetActive(false);
        if (characterGo != nullptr) characterGo->SetActive(false);
    }
    if (footAnim != nullptr) {
        footAnim->Play(kFooterClip);
        const float length = ClipLength(footAnim, kFooterClip);
        // Counts the clip's time frame by frame. A length of 0 fails the first test, so the
        // division is never reached.
        for (float f = 0.0f; length > 0.0f && f < 1.0f; f += Time::deltaTime() / length)
            co_await NextFrame();
        // Puts the footer exactly at its rest, even when the clip is missing and has moved
        // nothing.
        if (auto* rect = footAnim->gameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition(footerRest);
    }
    co_await WaitForSeconds(0.3f);
    // The callback runs while clicks are still caught, so a tap cannot get in before it is done.
    if (finished) finished();
    SetClickCatcher(false);
}

// The result concerns the request alone; the coins follow in RewardAdSuc when the video has
// finished.
bool GameOverScreen::RequestDoubleVideo() {
    return doubleOffer_.Request("click_video_double_endless");
}

bool GameOverScreen::RequestTrialVideo() {
    if (!trialOffer_.Request("click_video_try_endless")) return false;
    Send("video_all_success");
    Send("video_try_endless");
    return true;
}

void GameOverScreen::RewardAdSuc(VellSdk::AdEventType eventType, int id, const std::string& tag, int type) {
    (void)tag;
    (void)type;
    if (eventType != VellSdk::AdEventType::RewardAdShowFinished) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    if (id == kDoubleRewardId) {
        // A second finish, or one after the claim, adds nothing more.
        if (doubled_ || claimed_) {
            Debug::Log("The double-coins video finished again: nothing more to add");
            return;
        }
        profile.SetGameOverDoubleCoinsShowCountLastDay(
            GameDataInfo::AddSaturated(profile.gameOverDoubleCoinsShowCountLastDay(), 1));
        Send("show_video_double_endless");
        VellSdk::Instance().TrackEvent("show_video_double_endless", "default,default");
        // The bonus is worked out and granted before the view rate is reset below, so the reset
        // cannot change the amount just offered. The save comes after both.
        AfterDoubleCoinsSet();
        profile.ResetGameOverDoubleCoinViewRate();
        profile.SaveIfDirty();
    } else if (id == kTrialRewardId) {
        if (trialStarted_) {
            Debug::Log("The trial video finished again: the trial run has started already");
            return;
        }
        // Set before anything starts, so a repeated event stops at the check above. Begin comes
        // before the start of the run, so that the trial is already set when the run begins.
        trialStarted_ = true;
        Send("show_video_try_endless");
        if (selectUI != nullptr) selectUI->AfterTryCharacter();
        if (TrialManager* trials = TrialManager::Instance()) trials->Begin();
        StartGameButton::StartGame_Endless();
    }
}

// doubled_ is set first, so the offers part already sees it in AfterDoubleCoins. With 42 credited
// coins and a bonus of 42 the label shows 84, but the part is handed only the 42, because the
// credited share was paid when the screen showed.
void GameOverScreen::AfterDoubleCoinsSet() {
    doubled_ = true;
    // The figure shows what the offers part grants: the offered bonus on top of the credited coins.
    const int m = FactoredRunCoins();
    const int bonus = newUI != nullptr ? newUI->gameOverDoubleCoinView
                                       : GameDataInfo::Instance().CheckGameOverDoubleCoinView(m);
    doubledCoins_ = GameDataInfo::AddSaturated(m, bonus);
    if (collectedCoinLabel != nullptr) {
        collectedCoinLabel->SetColor(yellow);
        collectedCoinLabel->SetText(std::to_string(doubledCoins_));
    }
    if (selectUI != nullptr) selectUI->AfterDoubleCoins(m);
}

// Takes back what Show and SetupAfterChest set up. The native ad is closed only if this screen
// opened it, and clearing the flag keeps a second Hide from closing one opened elsewhere.
void GameOverScreen::Hide() {
    if (selectUI != nullptr) selectUI->Hide();
    if (UIModelController* models = UIModelController::Instance()) models->ClearModels(true);
    if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->SetStop(false);
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) guide->Cancel();
    if (AdStrategy* ads = AdStrategy::Instance()) {
        ads->CloseBanner();
        if (nativeAdShown_) ads->CloseNativeAd();
    }
    nativeAdShown_ = false;
    UIBaseScreen::Hide();
}
