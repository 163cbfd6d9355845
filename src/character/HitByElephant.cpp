/*
 * Throws a struck obstacle through the air and pays out its score. MoveByElephant starts two
 * independent routines: FlyAway moves and hides the obstacle on this component, while ShowPopup
 * runs on the score pool. The flying_ flag spans the flight and the hidden wait, and ResetObjPos
 * is the one place that clears it. Awake has to record the home position and the renderers before
 * any of this can work.
 */
#include "character/HitByElephant.h"

#include <algorithm>
#include <string>

#include "decoration/DataBase.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "run/GameStats.h"
#include "track/objects/ElephantScorePool.h"

using namespace engine;

namespace {

Ref<HitByElephant> registered;

const bool registration = [] {
    ComponentRegistry::Register<HitByElephant>("HitByElephant").Field("hitScore", &HitByElephant::hitScore);
    return true;
}();

// The flight: up and ahead over one second, then hidden this long before coming back.
const Vector3 kFlight(0.0f, 200.0f, 800.0f);
constexpr float kHiddenSeconds = 2.0f;

}  // namespace

// The search runs again whenever the cached reference is empty, for example after OnDestroy has
// cleared it.
HitByElephant* HitByElephant::Instance() {
    if (!registered) registered = Object::FindObjectOfType<HitByElephant>(true);
    return registered.Get();
}

void HitByElephant::Awake() {
    OriLocalPos = transform()->localPosition();
    meshRenderer = GetComponent<MeshRenderer>();
    childmeshRenderer = gameObject()->GetComponentsInChildren<MeshRenderer>(true);
    // The object's own renderer is held separately, so it is taken out of the child list to be
    // switched only once.
    std::erase(childmeshRenderer, meshRenderer);
    childSkinnedmeshRenderer = gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>(true);
}

// A piece disabled in mid-flight would otherwise return displaced or hidden, and with flying_
// still set it would ignore every later hit.
void HitByElephant::OnDisable() {
    ResetObjPos();
}

void HitByElephant::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void HitByElephant::ShowRenderers(bool visible) {
    if (meshRenderer != nullptr) meshRenderer->SetEnabled(visible);
    for (MeshRenderer* r : childmeshRenderer)
        if (r != nullptr) r->SetEnabled(visible);
    for (SkinnedMeshRenderer* r : childSkinnedmeshRenderer)
        if (r != nullptr) r->SetEnabled(visible);
}

void HitByElephant::ResetObjPos() {
    flying_ = false;
    transform()->SetLocalPosition(OriLocalPos);
    ShowRenderers(true);
}

void HitByElephant::MoveByElephant() {
    if (flying_ || !isActiveAndEnabled()) return;
    flying_ = true;
    StartRoutine(FlyAway());
    // The statistics receive the base score; the level factor below is applied only to the number
    // in the popup.
    GameStats::Instance().AddScoreForElephantHit(hitScore);
    const int level = Cultivate::DataBase::Instance().Level();
    // Integer division raises the factor once every ten levels: with a hitScore of 100, level 9
    // shows 100 and level 25 shows 100 * (2 + 1) = 300.
    const int points = hitScore * (level / 10 + 1);
    ElephantScorePool* pool = ElephantScorePool::instance;
    GameObject* popup = pool != nullptr ? pool->GetPoolObj() : nullptr;
    // The score is already counted, so without a popup only the display is lost.
    if (popup == nullptr) return;
    popup->SetActive(true);
    // The popup outlives the obstacle's hiding: it runs on the pool.
    pool->StartRoutine(ShowPopup(popup, points));
}

// The flight is computed in world space, while the return uses the local position. At a quarter of
// a second the object is 50 up and 200 ahead; clamping makes the last step land exactly on the end
// point even when a frame overshoots one second.
Routine HitByElephant::FlyAway() {
    const Vector3 start = transform()->position();
    const Vector3 end = start + kFlight;
    for (float t = 0.0f; t < 1.0f;) {
        t += Time::deltaTime();
        const float c = std::clamp(t, 0.0f, 1.0f);
        transform()->SetPosition(
            Vector3(start.x, start.y + (end.y - start.y) * c, start.z + (end.z - start.z) * c));
        co_await NextFrame();
    }
    ShowRenderers(false);
    // flying_ stays set during this wait, so the hidden object cannot be hit again.
    co_await WaitForSeconds(kHiddenSeconds);
    ResetObjPos();
}

Routine HitByElephant::ShowPopup(GameObject* popup, int points) {
    if (ui::Text* text = popup->GetComponentInChildren<ui::Text>(true))
        text->SetText("+ " + std::to_string(points));
    float lifetime = 0.0f;
    if (Animation* animation = popup->GetComponentInChildren<Animation>(true)) {
        if (std::shared_ptr<AnimationClip> clip = animation->GetClip("UIani11")) lifetime = clip->length();
    }
    // The popup stays for the length of its clip. With no Animation or no such clip the lifetime
    // is 0 and it is switched off without waiting a frame.
    for (float t = 0.0f; t < lifetime; t += Time::deltaTime())
        co_await NextFrame();
    popup->SetActive(false);
}
