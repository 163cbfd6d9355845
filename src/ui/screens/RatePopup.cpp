/*
 * Collects a star rating and sends the player to support or to the store's rating page. Init wires
 * the stars and the submit button and caches the star clip with its state; Show freezes that clip
 * on its first frame. A star click replays it from the start, and LightStars stops it at the
 * chosen star and reveals the submit button. OkClicked then acts on isLowStar, which the latest
 * click has set.
 */
#include "ui/screens/RatePopup.h"

#include <string_view>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/VellSdk.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RatePopup>("RatePopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("descripeLbl", &RatePopup::descripeLbl)
        .Field("tipLbl", &RatePopup::tipLbl)
        .Field("rateStarAni", &RatePopup::rateStarAni)
        .Field("star1", &RatePopup::star1)
        .Field("star2", &RatePopup::star2)
        .Field("star3", &RatePopup::star3)
        .Field("star4", &RatePopup::star4)
        .Field("star5", &RatePopup::star5)
        .Field("submitButton", &RatePopup::submitButton);
    return true;
}();

// The star's number from its name "Star01".."Star05"; 0 for any other name.
int StarNumber(std::string_view name) {
    static constexpr std::string_view kNames[] = {"Star01", "Star02", "Star03", "Star04", "Star05"};
    // The match is exact, so "Star04" gives 4 while "Star4" gives 0.
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) return i + 1;
    return 0;
}

void SetActive(Component* c, bool active) {
    if (c != nullptr) c->gameObject()->SetActive(active);
}

}  // namespace

void RatePopup::Init() {
    UIBaseScreen::Init();
    for (GameObject* star : {star1, star2, star3, star4, star5}) {
        if (star == nullptr) continue;
        if (auto* button = star->GetComponent<ui::Button>()) {
            // Clears this popup's earlier handler, so a second Init does not make one click count
            // twice.
            button->onClick.Remove(this);
            button->onClick.Add(this, [this, star] { OnStarClick(star); });
        }
    }
    if (submitButton != nullptr)
        if (auto* button = submitButton->GetComponent<ui::Button>()) {
            button->onClick.Remove(this);
            button->onClick.Add(this, [this] { OkClicked(); });
        }
    if (rateStarAni != nullptr) {
        // Without an animation or a clip, both members stay empty and the later steps skip the
        // playback.
        clip = rateStarAni->clip();
        state = clip ? rateStarAni->GetState(clip->name()) : nullptr;
    }
}

void RatePopup::Show() {
    UIBaseScreen::Show();
    if (submitButton != nullptr) submitButton->SetActive(false);
    SetActive(descripeLbl, true);
    SetActive(tipLbl, false);
    if (rateStarAni != nullptr && clip) {
        // Played at speed 0 from time 0 with full weight, the clip holds its first frame until a
        // star is clicked.
        rateStarAni->Play(clip->name());
        if (state != nullptr) {
            state->SetEnabled(true);
            state->SetTime(0.0f);
            state->SetSpeed(0.0f);
            state->SetWeight(1.0f);
        }
    }
}

void RatePopup::OnStarClick(GameObject* star) {
    // Cancels a LightStars still waiting from an earlier click; it would otherwise stop the new
    // playback at the old star's time.
    StopAllRoutines();
    SetActive(descripeLbl, false);
    const int n = star != nullptr ? StarNumber(star->name()) : 0;
    if (rateStarAni != nullptr && clip) {
        rateStarAni->Play(clip->name());
        if (state != nullptr) {
            state->SetEnabled(true);
            state->SetTime(0.0f);
            state->SetSpeed(1.0f);
        }
    }
    // Three stars are low, four are high. An unknown star has n = 0 and counts as low. The value
    // is set before the animation ends, so a submit button still visible from an earlier click
    // already uses the new rating.
    isLowStar = n <= 3;
    const float length = clip ? clip->length() : 0.0f;
    // Each star takes a fifth of the clip: with a 2-second clip, the fourth star stops it after
    // 1.6 seconds. Without a clip the wait is 0.
    StartRoutine(LightStars(length * static_cast<float>(n) / 5.0f, n));
}

Routine RatePopup::LightStars(float seconds, int stars) {
    co_await WaitForSeconds(seconds);
    if (submitButton != nullptr) submitButton->SetActive(true);
    // The tip appears from four stars up, the same split that isLowStar makes.
    SetActive(tipLbl, stars >= 4);
    // The stars stay lit where the animation stopped.
    if (state != nullptr) state->SetEnabled(false);
}

void RatePopup::OkClicked() {
    // Recorded before the branch, so a low rating also counts as having rated.
    GameDataInfo::Instance().SetHasRated(true);
    if (isLowStar)
        VellSdk::Instance().Suport(VellSdk::SupportAddress(), "Suggestion");
    else
        VellSdk::Instance().Rate();
    if (submitButton != nullptr) submitButton->SetActive(false);
    if (UIScreenController* ui = UIScreenController::Instance()) ui->CloseActivePopup("RatePopup");
}
