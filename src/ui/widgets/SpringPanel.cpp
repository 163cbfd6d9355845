/*
 * Moves the panel a step each frame until it is close, then snaps, disables itself and calls
 * onFinished. Begin reuses the object's spring if it has one.
 */
#include "ui/widgets/SpringPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/NGUIMath.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<SpringPanel>("SpringPanel")
        .Field("target", &SpringPanel::target)
        .Field("strength", &SpringPanel::strength);
    return true;
}();
}  // namespace

void SpringPanel::AdvanceTowardsPosition() {
    Transform* t = transform();
    const Vector3 next =
        NGUIMath::SpringLerp(t->localPosition(), target, strength, Time::unscaledDeltaTime());
    t->SetLocalPosition(next);
    // A squared distance, so the snap comes within 0.1 units.
    if ((target - next).sqrMagnitude() >= 0.01f) return;
    t->SetLocalPosition(target);
    SetEnabled(false);
    if (!onFinished) return;
    // Set only for the length of the callback.
    current = this;
    onFinished();
    current = nullptr;
}

SpringPanel* SpringPanel::Begin(GameObject* go, const Vector3& pos, float strength) {
    if (go == nullptr) return nullptr;
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (sp == nullptr) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    // Drops the previous caller's callback, so assign a new one after Begin returns.
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}
