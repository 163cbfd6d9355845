/*
 * Runs the helmet charge display as a small state machine. Init picks the starting state from the
 * equipped helmet, Show moves InProgressing to CanUse once the coins suffice, and the Helmet
 * events set InUsing and then InProgressing again. Two flags run beside the state: gray locks the
 * button, and outC holds gray as it is while the OutController is active. Show only sets the
 * target of the ring; LateUpdate moves the ring there. Init has to come before Show has any effect
 * on the state, which starts as None.
 */
#include "ui/widgets/IngameHelmetHelper.h"

#include <algorithm>

#include "character/BoundJump.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/OutController.h"
#include "character/SpringJump.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "shop/Helmets.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

// Initialising this constant is what runs the registration, so nothing has to call it. The strings
// are separate from the members: renaming a member leaves its field name as it was.
const bool registered = [] {
    ComponentRegistry::Register<IngameHelmetHelper>("IngameHelmetHelper")
        .RequireTransform("RectTransform")
        .Field("backSpr", &IngameHelmetHelper::backSpr)
        .Field("foreSpr", &IngameHelmetHelper::foreSpr)
        .Field("icon", &IngameHelmetHelper::icon)
        .Field("icon2", &IngameHelmetHelper::icon2)
        .Field("btnSpr", &IngameHelmetHelper::btnSpr)
        .Field("circleSpr", &IngameHelmetHelper::circleSpr)
        .Field("locked", &IngameHelmetHelper::locked)
        .Field("btn", &IngameHelmetHelper::btn)
        .Field("progressGo", &IngameHelmetHelper::progressGo)
        .Field("btnParticle", &IngameHelmetHelper::btnParticle)
        .Field("useBtn", &IngameHelmetHelper::useBtn)
        .Field("upSpeed", &IngameHelmetHelper::upSpeed);
    return true;
}();

void SetActive(GameObject* go, bool on) {
    // Accepts null, so the callers need no check for display parts that are not set, and skips the
    // call when the object already has the wanted flag.
    if (go != nullptr && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void IngameHelmetHelper::Start() {
    game = Game::Instance();
    // The click handler is added once and stays through disabling, unlike the event handlers in
    // Subscribe; bound_ keeps a second Start from adding it again.
    if (btn != nullptr && !bound_) {
        bound_ = true;
        btn->onClick.Add(this, &IngameHelmetHelper::OnUseClick);
    }
}

void IngameHelmetHelper::OnEnable() {
    Subscribe(true);
}

void IngameHelmetHelper::OnDisable() {
    Subscribe(false);
}

// Instances are looked up at the moment of the call, so one that comes into being later is bound
// at the next enable.
void IngameHelmetHelper::Subscribe(bool on) {
    // Removing first keeps one subscription however often the display is enabled.
    const auto bind = [this, on](auto& event, auto handler) {
        event.Remove(this, handler);
        if (on) event.Add(this, handler);
    };
    if (Flypack* flypack = Flypack::Instance()) {
        bind(flypack->OnStart, &IngameHelmetHelper::OnFlypackStart);
        bind(flypack->OnStop, &IngameHelmetHelper::OnFlypackStop);
    }
    if (SpringJump* spring = SpringJump::Instance()) {
        bind(spring->OnStart, &IngameHelmetHelper::OnSpringJumpStart);
        bind(spring->OnStop, &IngameHelmetHelper::OnSpringJumpStop);
    }
    if (BoundJump* bound = BoundJump::Instance()) {
        bind(bound->OnStart, &IngameHelmetHelper::OnBoundJumpStart);
        bind(bound->OnStop, &IngameHelmetHelper::OnBoundJumpStop);
    }
    if (Elephant* elephant = Elephant::Instance()) {
        bind(elephant->OnSwitchToElephant, &IngameHelmetHelper::OnElephantStart);
        bind(elephant->OnEndElephant, &IngameHelmetHelper::OnElephantStop);
        bind(elephant->OnEndElephantByHelmet, &IngameHelmetHelper::OnElephantByHelmnetStop);
    }
    if (Helmet* helmet = Helmet::Instance()) {
        bind(helmet->OnSwitchToHelmet, &IngameHelmetHelper::OnSwitchToHelmet);
        bind(helmet->OnUpdateHelmet, &IngameHelmetHelper::OnUpdateHelmet);
        bind(helmet->OnEndHelmet, &IngameHelmetHelper::OnEndHelmet);
    }
    if (OutController* out = OutController::Instance()) {
        bind(out->OnStart, &IngameHelmetHelper::OnOutControllerStart);
        bind(out->OnStop, &IngameHelmetHelper::OnOutControllerStop);
    }
}

void IngameHelmetHelper::Init() {
    // All serves as a state that is never the target of a change, so the ChangeState below passes
    // its equality check and sets up the objects even if the display was already InProgressing.
    state = State::All;
    const Helmets::HelmType equipped = GameDataInfo::Instance().currentHelmet();
    const bool has = equipped != Helmets::HelmType::notset;
    if (has) {
        if (auto it = Helmets::helmData.find(equipped); it != Helmets::helmData.end()) {
            if (icon != nullptr) ImageEx::SetSpriteWithBuffer(icon, it->second.icon);
            if (icon2 != nullptr) ImageEx::SetSpriteWithBuffer(icon2, it->second.icon);
        }
        // At least 1, so that Show never divides by zero and an empty purse does not count as a
        // full charge.
        full = std::max(1, GameStats::Instance().FullCoinsForHelmet());
        ChangeState(State::InProgressing);
        // Must be cleared before the next call, because Gray returns at once while outC is set.
        outC = false;
        Gray(false);
    } else {
        state = State::None;
        SetActive(progressGo, false);
        SetActive(useBtn, false);
    }
    SetEnabled(has);
}

void IngameHelmetHelper::ChangeState(State newState) {
    if (state == newState) return;
    state = newState;
    SetActive(progressGo, state == State::InProgressing);
    SetActive(useBtn, state == State::CanUse || state == State::InUsing);
    // Each change starts with a full circle; during InUsing, OnUpdateHelmet then drains it.
    if (circleSpr != nullptr) circleSpr->SetFillAmount(1.0f);
    // The particle belongs to a usable, ungreyed button, so the change to InUsing turns it off.
    // While outC is set it is left alone.
    if (!outC && (state == State::CanUse || state == State::InUsing))
        SetActive(btnParticle, state == State::CanUse && !gray);
}

void IngameHelmetHelper::Show() {
    const int coins = GameStats::Instance().coinsForHelm();
    // With 30 coins and a full charge of 40 the target is 0.75.
    target = static_cast<float>(coins) / static_cast<float>(std::max(1, full));
    // The state check keeps a display without a helmet at None and leaves a helmet in use
    // undisturbed, however many coins there are.
    if (coins >= full && state == State::InProgressing) ChangeState(State::CanUse);
}

void IngameHelmetHelper::LateUpdate() {
    if (foreSpr == nullptr) return;
    const float now = foreSpr->fillAmount();
    // Grows smoothly, drops at once (a higher requirement after a use).
    foreSpr->SetFillAmount(target < now ? target : std::min(target, now + upSpeed * Time::deltaTime()));
}

void IngameHelmetHelper::Gray(bool enable) {
    // During the OutController's sequence the greying is fixed, so a power-up that stops meanwhile
    // cannot unlock the button.
    if (outC) return;
    const InitAssets* assets = InitAssets::Instance();
    // Null takes the grey material off again. Without InitAssets the images get null as well, but
    // the lock and the button below still switch.
    Material* material = enable && assets != nullptr ? assets->GetUguiGrayMaterial() : nullptr;
    for (ui::Image* image : {backSpr, foreSpr, icon, icon2, btnSpr, circleSpr})
        if (image != nullptr) image->SetMaterial(material);
    gray = enable;
    if (locked != nullptr) locked->SetActive(enable);
    if (btn != nullptr) btn->SetInteractable(!enable);
    if (state == State::CanUse) SetActive(btnParticle, !enable);
}

void IngameHelmetHelper::OnUseClick() {
    Game* run = Game::Instance();
    if (run == nullptr || run->IsInRaceGame() || !run->IsInRunningMode()) return;
    // The gray check repeats what the button's interactable flag expresses, so a direct call to
    // this method obeys the lock too.
    if (state != State::CanUse || gray) return;
    Helmet* helmet = Helmet::Instance();
    // The state is not touched here: it becomes InUsing when the helmet raises OnSwitchToHelmet.
    if (helmet != nullptr && run->attachment != nullptr) run->attachment->Add(helmet);
}

void IngameHelmetHelper::OnFlypackStart(bool isStart) {
    (void)isStart;
    Gray(true);
}
void IngameHelmetHelper::OnFlypackStop() {
    Gray(false);
}
void IngameHelmetHelper::OnSpringJumpStart() {
    Gray(true);
}
void IngameHelmetHelper::OnSpringJumpStop() {
    Gray(false);
}
void IngameHelmetHelper::OnBoundJumpStart() {
    Gray(true);
}
void IngameHelmetHelper::OnBoundJumpStop() {
    Gray(false);
}
void IngameHelmetHelper::OnElephantStart() {
    Gray(true);
}
void IngameHelmetHelper::OnElephantStop() {
    Gray(false);
}
void IngameHelmetHelper::OnElephantByHelmnetStop(GameObject* go) {
    (void)go;
    Gray(false);
}

void IngameHelmetHelper::OnSwitchToHelmet(GameObject* go) {
    (void)go;
    ChangeState(State::InUsing);
}

void IngameHelmetHelper::OnUpdateHelmet(float timeleft, float time) {
    // With 3 s left of 12 the circle stands at 0.25. The check on time avoids a division by zero.
    if (circleSpr != nullptr && time > 0.0f) circleSpr->SetFillAmount(timeleft / time);
}

void IngameHelmetHelper::OnEndHelmet() {
    ChangeState(State::InProgressing);
    // Read again because the requirement can differ after a use; Show compares the coins with the
    // new value from its next call on.
    full = std::max(1, GameStats::Instance().FullCoinsForHelmet());
}

void IngameHelmetHelper::OnOutControllerStart(bool start) {
    (void)start;
    Gray(true);
    // Set after the greying, since Gray would refuse the call once the flag is up.
    outC = true;
}

void IngameHelmetHelper::OnOutControllerStop(bool start) {
    // With start set, the lock stays on; a stop without it, or a new Init, lifts it.
    if (start) return;
    outC = false;
    Gray(false);
}
