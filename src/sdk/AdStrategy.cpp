/*
 * Decides when ads may appear and passes the requests on to the ad SDK. Screen changes drive the
 * automatic interstitials: OnChangedScreen adds up the time spent on the listed screens and, on
 * arrival at the front screen, may show a start ad or a between-screens ad. Check spaces different
 * kinds of ad apart using lastAdType and lastShowAdTime, so code that shows a checked ad has to
 * update both. Game-over, banner, native and icon ads are requested directly by callers.
 */
#include "sdk/AdStrategy.h"

#include <algorithm>
#include <cmath>

#include "core/profile/GameDataInfo.h"
#include "core/util/Utils.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/lang/Parse.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/UIGuildNotify.h"
#include "run/Game.h"
#include "sdk/VellSdk.h"
#include "sdk/VellSdkListener.h"
#include "sdk/VideoLoadingPopup.h"
#include "shop/RestorePayments.h"
#include "ui/framework/UIScreenController.h"

namespace {

engine::Ref<AdStrategy> registered;
// Remembers the controller that was actually subscribed to, so OnDisable detaches from that one
// even if another has since become the instance.
engine::Ref<UIScreenController> listenedController;

const bool registration = [] {
    engine::ComponentRegistry::Register<AdStrategy>("AdStrategy").Field("adSeconds", &AdStrategy::adSeconds);
    return true;
}();

}  // namespace

AdStrategy* AdStrategy::Instance() {
    if (!registered) registered = Utils::FindObject<AdStrategy>();
    return registered.Get();
}

void AdStrategy::Awake() {
    if (!registered) registered = this;
    hasShowStartAd = false;
    lastAdType = AdType::None;
    // A cached answer; while it is false, ShowDeliciousIconAd asks again, so finishing the guide
    // later still unlocks the icon.
    canShowDeliciousIconAd = GuideAndStoryDone();
}

void AdStrategy::Start() {
    VellSdk& sdk = VellSdk::Instance();
    sdk.InitBackHomeAd(VellSdk::M_PASSLEVEL, 30000);
    if (!Removed()) sdk.BACK_HOME_AD_ENABLE = true;
    lastShowAdTime = engine::Clock::UtcNow();
    // The screen controller may have come up after this component was enabled.
    if (!_listening) OnEnable();
}

void AdStrategy::OnEnable() {
    // Removing before adding keeps a single subscription when OnEnable runs twice, as it can when
    // Start calls it again.
    VellSdkListener::OnDeliciousIconClickEvent.Remove(this, &AdStrategy::OnDeliciousIconClick);
    VellSdkListener::OnDeliciousIconClickEvent.Add(this, &AdStrategy::OnDeliciousIconClick);
    UIScreenController* ui = UIScreenController::Instance();
    // Leaves _listening false, which is what makes Start retry.
    if (ui == nullptr) return;
    ui->OnChangedScreen.Remove(this, &AdStrategy::OnChangedScreen);
    ui->OnChangedScreen.Add(this, &AdStrategy::OnChangedScreen);
    listenedController = ui;
    _listening = true;
}

void AdStrategy::OnDisable() {
    VellSdkListener::OnDeliciousIconClickEvent.Remove(this, &AdStrategy::OnDeliciousIconClick);
    if (UIScreenController* ui = listenedController.Get())
        ui->OnChangedScreen.Remove(this, &AdStrategy::OnChangedScreen);
    _listening = false;
}

void AdStrategy::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

bool AdStrategy::Removed() const {
    return GameDataInfo::Instance().hasRemoveAds();
}

// Both the dialogue and step 0 of the starting guide must be finished; a missing guide counts as
// not finished.
bool AdStrategy::GuideAndStoryDone() const {
    if (!GameDataInfo::Instance().dialogueCompleted()) return false;
    const UIGuildNotify* guide = UIGuildNotify::Instance();
    return guide != nullptr && guide->IsFinished(UIGuildNotify::Type::Start, 0);
}

bool AdStrategy::InWithAd(const std::string& name) const {
    return std::find(_screenNamesWithAd.begin(), _screenNamesWithAd.end(), name) != _screenNamesWithAd.end();
}

// ---- Banner and native ad -------------------------------------------------------------------------

void AdStrategy::ShowBanner(int pos) {
    // The flag limits repeated calls to one SDK request, and CloseBanner likewise does nothing
    // unless a banner was shown through here.
    if (_bannerShowing) return;
    _bannerShowing = true;
    VellSdk::Instance().ShowBanner(pos);
}

void AdStrategy::CloseBanner() {
    if (!_bannerShowing) return;
    _bannerShowing = false;
    VellSdk::Instance().CloseBanner();
}

void AdStrategy::ShowNativeAd(bool /*isRaceGameover*/) {
    if (Removed()) return;
    VellSdk& sdk = VellSdk::Instance();
    // No back-home interstitial over the native ad.
    sdk.BACK_HOME_AD_ENABLE = false;
    // Converted to float first, since integer division would give 0 on a portrait screen.
    const float aspect = static_cast<float>(sdk.GetScreenWidth()) / static_cast<float>(sdk.GetScreenHeight());
    int x = 37;
    const char* layout = "config9-16";
    // Matches the aspect within 0.01: 1080x1920 gives 0.5625 and x 37, 640x960 gives 0.6667 and x
    // 103, 768x1024 gives 0.75 and x 157. Other shapes, such as 1080x2160 with 0.5, keep the
    // defaults above.
    if (std::fabs(aspect - 0.5625f) < 0.01f) {
        x = 37;
        layout = "config9-16";
    } else if (std::fabs(aspect - 0.6667f) < 0.01f) {
        x = 103;
        layout = "config2-3";
    } else if (std::fabs(aspect - 0.75f) < 0.01f) {
        x = 157;
        layout = "config3-4";
    }
    sdk.ShowNativeAd(GameDataInfo::nativeTag, x, 33, layout);
}

void AdStrategy::CloseNativeAd() {
    if (Removed()) return;
    VellSdk& sdk = VellSdk::Instance();
    sdk.BACK_HOME_AD_ENABLE = true;
    sdk.CloseNativeAd(GameDataInfo::nativeTag);
}

void AdStrategy::ShowDeliciousIconAd() {
    if (!canShowDeliciousIconAd) {
        if (!GuideAndStoryDone()) {
            engine::Debug::LogWarning("Can not show DeliciousIconAd");
            return;
        }
        canShowDeliciousIconAd = true;
    }
    VellSdk& sdk = VellSdk::Instance();
    // Position and size are laid out for a height of 1280 and scale with the real one. At 1920 the
    // factor is 1.5, giving x 45, y 1665 and a side of 165.
    const float s = static_cast<float>(sdk.GetScreenHeight()) / 1280.0f;
    sdk.ShowDeliciousIconAd(30.0f * s, 1110.0f * s, 110.0f * s, 110.0f * s, "");
}

void AdStrategy::CloseDeliciousIconAd() {
    VellSdk::Instance().CloseDeliciousIconAd();
}

void AdStrategy::OnDeliciousIconClick(const std::string& picturl, const std::string& url) {
    // Both values are stored before the popup is pushed, so they are already in place when it
    // opens.
    _filePath = picturl;
    _storeUrl = url;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("CrossRushPopup");
}

void AdStrategy::Restore() {
    RestorePayments::Instance()->Restore();
}

// ---- Interstitials --------------------------------------------------------------------------------

void AdStrategy::ShowPasslevelAd(const std::string& showAd, bool loading) {
    if (Game* game = Game::Instance()) {
        game->closePopupOnAdEvent = false;
        game->lastShowAd = showAd;
    }
    VellSdk& sdk = VellSdk::Instance();
    // The popup's static fields are set before it is pushed, and the return keeps the ad from
    // being requested here as well. Without a screen controller the ad is requested directly.
    if (loading && sdk.GetRemoteConfigInt("Show_video_inter_loading_config") == 1) {
        VideoLoadingPopup::adType = VellSdk::ADTYPE_INTERTITIAL;
        VideoLoadingPopup::rewardId = 1;
        if (UIScreenController* ui = UIScreenController::Instance()) {
            ui->PushPopup(VideoLoadingPopup::kName);
            return;
        }
    }
    sdk.ShowAd(VellSdk::M_PASSLEVEL);
}

void AdStrategy::EndlessGameOverCustomAd() {
    if (Removed()) return;
    const int seconds = VellSdk::Instance().GetRemoteConfigInt(gameOverAdRemoteKey);
    const Game* game = Game::Instance();
    const int duration = game != nullptr ? game->GetRunDuration() : 0;
    // The run must last longer than the configured seconds: with 60, a run of 60 shows nothing and
    // one of 61 does. Without a game the duration is 0, so any setting of 0 or more skips the ad.
    if (seconds >= duration) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetGameOverFullAdCount(profile.gameOverFullAdCount() + 1);
    ShowPasslevelAd("show_interstitial_endless", true);
}

void AdStrategy::RaceGameOverCustomAd() {
    if (Removed()) return;
    ShowPasslevelAd("interstitial_race", true);
}

// The interval applies only between different kinds of ad: a game-over ad, the first ad, or a
// repeat of the last kind passes at once.
bool AdStrategy::Check(AdType adType) {
    if (adType == AdType::gameOverAd) return true;
    if (lastAdType == AdType::None || lastAdType == adType) return true;
    int onOff = 1;
    int seconds = 30;
    const std::string text = VellSdk::Instance().GetRemoteConfigString(adIntervalCheckRemoteKey);
    const size_t comma = text.find(',');
    // Expects exactly two fields, a switch and a number of seconds. "1,45" demands 45 seconds and
    // "0,45" turns the interval off, while "1" or "1,2,3" keeps the defaults of 1 and 30.
    if (!text.empty() && comma != std::string::npos && text.find(',', comma + 1) == std::string::npos) {
        // A field that is not a number counts as 0.
        if (!engine::TryParseInt(text.substr(0, comma), onOff)) onOff = 0;
        if (!engine::TryParseInt(text.substr(comma + 1), seconds)) seconds = 0;
    }
    if (onOff != 1) return true;
    // Strictly later: with 30 seconds, an ad exactly 30 seconds after the last is still refused.
    return engine::Clock::UtcNow() > lastShowAdTime.AddSeconds(seconds);
}

// A true result also records the ad as shown, so calling this merely to ask would delay other
// kinds of ad.
bool AdStrategy::onResumeAd() {
    if (!Check(AdType::lockedAd)) return false;
    lastShowAdTime = engine::Clock::UtcNow();
    lastAdType = AdType::lockedAd;
    return true;
}

void AdStrategy::OnChangedScreen(const std::string& screenName) {
    // Copied before the member is overwritten, because the decision needs both the screen left and
    // the one entered.
    const std::string previous = lastScreenChangeName;
    lastScreenChangeName = screenName;
    // Runs before SetChangeScreenAd, which restarts adStartTime; the other way round, moving
    // between two listed screens would lose the time just spent.
    SetStartAd(screenName, previous);
    SetChangeScreenAd(screenName);
}

void AdStrategy::SetStartAd(const std::string& screenName, const std::string& previous) {
    if (Removed() || !GuideAndStoryDone()) return;
    // Time is added on leaving a listed screen: entered at 100 s and left at 140 s, it adds 40.
    // Nothing is added until the guide and story are done.
    if (InWithAd(previous)) _currentAdTime += engine::Time::time() - adStartTime;
    if (screenName != "FrontUI") return;
    const bool fromWithoutAd = std::find(screenNamesWithOutAd.begin(), screenNamesWithOutAd.end(),
                                         previous) != screenNamesWithOutAd.end();
    // Shown at most once after Awake, from the second app launch on, and only when arriving from a
    // screen on the list without ads.
    if (!hasShowStartAd && GameDataInfo::Instance().openAppCount() >= 2 && fromWithoutAd &&
        Check(AdType::startAd)) {
        ShowPasslevelAd("interstitial_start20s", true);
        lastShowAdTime = engine::Clock::UtcNow();
        lastAdType = AdType::startAd;
        hasShowStartAd = true;
        // Ends here so that one screen change cannot request two ads.
        return;
    }
    if (InWithAd(previous) && _currentAdTime >= adSeconds && Check(AdType::changeScreenAd)) {
        // The total is reset only when the ad is requested; if Check refuses, it is kept for the
        // next return to the front screen.
        _currentAdTime = 0.0f;
        ShowPasslevelAd("interstitial_betweenUI", true);
        lastShowAdTime = engine::Clock::UtcNow();
        lastAdType = AdType::changeScreenAd;
    }
}

void AdStrategy::SetChangeScreenAd(const std::string& screenName) {
    if (Removed()) return;
    if (InWithAd(screenName)) adStartTime = engine::Time::time();
}
