/*
 * Registers the ad-loading popup with the component registry and runs it as a frame counter. Show
 * resets the count and draws a delay; Update counts up, asks the bridge for the ad chosen by the
 * static adType and rewardId when the count meets the delay, and closes the popup once the count
 * has reached max.
 */
#include "sdk/VideoLoadingPopup.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIScreenController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<VideoLoadingPopup>("VideoLoadingPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("min_delay", &VideoLoadingPopup::min_delay)
        .Field("max_delay", &VideoLoadingPopup::max_delay)
        .Field("max", &VideoLoadingPopup::max);
    return true;
}();
}  // namespace

VideoLoadingPopup::VideoLoadingPopup() : random(engine::Random::Stream().NextUInt()) {}

void VideoLoadingPopup::Show() {
    UIBaseScreen::Show();
    if (Game* game = Game::Instance()) game->closePopupOnAdEvent = true;
    frame = 0;
    // With the defaults this is 10 plus a draw from 0 to 49, so 10 to 59 frames. An empty or
    // reversed range falls back to min_delay.
    delay = max_delay > min_delay ? min_delay + random.Next(max_delay - min_delay) : min_delay;
    // Memory the ad may need: nothing references these any more.
    engine::Resources::UnloadUnusedAssets();
}

void VideoLoadingPopup::Update() {
    if (engine::Time::timeScale() <= 0.01f) return;
    if (frame >= max) {
        if (Game* game = Game::Instance()) game->closePopupOnAdEvent = false;
        // Its own entry, wherever it stands in the queue: another popup may have come on top.
        if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup(kName);
        return;
    }
    ++frame;
    // Equality, not "at least", makes the request go out once per showing, since frame only grows
    // until the next Show.
    if (frame != delay) return;
    VellSdk& sdk = VellSdk::Instance();
    if (adType == VellSdk::ADTYPE_VIDEO) {
        sdk.ShowRewardAd(GameDataInfo::videoTag, rewardId);
    } else if (adType == VellSdk::ADTYPE_INTERTITIAL) {
        if (rewardId == 1)
            sdk.ShowAd(VellSdk::M_PASSLEVEL);
        else if (rewardId == 2)
            sdk.ShowAd(VellSdk::M_CUSTOM);
    }
}
