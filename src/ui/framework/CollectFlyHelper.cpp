/*
 * Shows a counter for campaign collectibles and animates each pickup towards its icon. Init picks
 * the campaign and collectible and shows or hides the counter accordingly. Show prepares the label
 * and target and starts the Play routine, which moves the particle system over several frames,
 * hides it and then writes the full count. hasPlayAction and factor carry the flight's state
 * between these calls.
 */
#include "ui/framework/CollectFlyHelper.h"

#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/UIGuildNotify.h"
#include "run/GameStats.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<CollectFlyHelper>("CollectFlyHelper")
        .Field("fly", &CollectFlyHelper::fly)
        .Field("followPs", &CollectFlyHelper::followPs)
        .Field("end", &CollectFlyHelper::end)
        .Field("anim", &CollectFlyHelper::anim)
        .Field("animationCurve", &CollectFlyHelper::animationCurve)
        .Field("collectLabel", &CollectFlyHelper::collectLabel)
        .Field("collectIcon", &CollectFlyHelper::collectIcon)
        .Field("collectBg", &CollectFlyHelper::collectBg)
        .Field("collectObj", &CollectFlyHelper::collectObj)
        .Field("duration", &CollectFlyHelper::duration);
    return true;
}();

void SetCount(ui::Text* label, int count) {
    if (label != nullptr) label->SetText(std::to_string(count));
}

}  // namespace

void CollectFlyHelper::Awake() {
    Hide();
}

// Each part is optional and switched separately.
void CollectFlyHelper::SetCounterShown(bool shown) {
    if (collectBg != nullptr) collectBg->SetEnabled(shown);
    if (collectIcon != nullptr) collectIcon->SetEnabled(shown);
    if (collectLabel != nullptr) collectLabel->SetEnabled(shown);
    if (collectObj != nullptr) collectObj->SetActive(shown);
}

void CollectFlyHelper::Init() {
    CollectUpgradeManager& manager = CollectUpgradeManager::Instance();
    pack = manager.GetRolePack();
    collect = nullptr;
    const UIGuildNotify* guide = UIGuildNotify::Instance();
    // All conditions must hold: a valid pack, a completed tutorial and the finished one-time guide
    // 1. The null tests come first because && stops at the first false operand.
    const bool running = pack != nullptr && pack->Check() && GameDataInfo::Instance().tutorialCompleted() &&
                         guide != nullptr && guide->IsFinished(UIGuildNotify::Type::Once, 1);
    if (running) {
        collect = manager.GetCollect(pack->title);
        // A campaign whose collectible the table does not list has nothing to count.
        if (collect == nullptr)
            Debug::LogWarning("CollectFlyHelper: no collectible for the campaign " + pack->title);
    }
    if (collect == nullptr) {
        SetCounterShown(false);
        return;
    }
    SetCounterShown(true);
    ImageEx::SetSpriteWithBuffer(collectIcon, collect->icon);
    if (collectLabel != nullptr) collectLabel->SetText("0");
}

void CollectFlyHelper::Show() {
    // Stops the flight under way so that two routines do not move the same effect; Play sets the
    // flag again when it starts.
    if (hasPlayAction) StopAllRoutines();
    if (fly != nullptr) fly->gameObject()->SetActive(true);
    // The total already includes the item now in flight, so the label holds one less until
    // arrival: with 5 collected it shows 4, and Play then writes 5.
    SetCount(collectLabel, GameStats::Instance().collectPickups() - 1);
    if (end != nullptr && collectIcon != nullptr) end->SetPosition(collectIcon->transform()->position());
    if (isActiveAndEnabled()) StartRoutine(Play());
}

void CollectFlyHelper::Hide() {
    if (fly != nullptr) fly->gameObject()->SetActive(false);
}

Routine CollectFlyHelper::Play() {
    hasPlayAction = true;
    if (end != nullptr && collectIcon != nullptr) end->SetPosition(collectIcon->transform()->position());
    // flyStart is read after this wait, so a value stored later in the pickup's frame is still
    // used.
    co_await NextFrame();
    const Vector3 start = CollectUpgradeManager::Instance().flyStart;
    Transform* ps = followPs != nullptr ? followPs->transform() : nullptr;
    if (ps != nullptr) ps->SetLocalPosition(start);
    if (followPs != nullptr) followPs->Play();
    factor = 0.0f;
    // Without an end marker the target equals the start: width and height are 0 and the effect
    // stays in place for the duration.
    const Vector3 endLocal = end != nullptr ? end->localPosition() : start;
    const float width = endLocal.x - start.x;
    const float height = endLocal.y - start.y;
    // With a duration of 0.8 and a frame of 0.016 s, factor grows by 0.02, about 50 frames. A
    // duration of zero or less finishes in one step, avoiding the division. Height follows factor
    // directly while the curve bends the horizontal path: from (0, 0) to (200, 400) at factor 0.5,
    // a curve value of 0.25 gives (50, 200).
    while (factor < 1.0f) {
        // The game's scaled time: the flight halts while the game is stopped.
        factor += duration > 0.0f ? Time::deltaTime() / duration : 1.0f;
        if (ps != nullptr)
            ps->SetLocalPosition(
                Vector3(start.x + animationCurve.Evaluate(factor) * width, start.y + factor * height, 0.0f));
        co_await NextFrame();
    }
    // The last step can carry factor past 1, so the effect is set exactly on the target, including
    // its z, which the loop holds at 0.
    if (ps != nullptr) ps->SetLocalPosition(endLocal);
    if (followPs != nullptr) followPs->Stop();
    Hide();
    if (anim != nullptr) anim->Play();
    SetCount(collectLabel, GameStats::Instance().collectPickups());
    hasPlayAction = false;
}
