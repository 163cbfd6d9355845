/*
 * Springs an object to a target and turns itself off on arrival. Update measures, moves and tests
 * through Position and SetPosition, which must agree on the coordinate space. On arrival it runs
 * onFinished, then sends the named message to eventReceiver.
 */
#include "ui/widgets/SpringPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/NGUIMath.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<SpringPosition>("SpringPosition")
        .Field("target", &SpringPosition::target)
        .Field("strength", &SpringPosition::strength)
        .Field("worldSpace", &SpringPosition::worldSpace)
        .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale)
        .Field("updateScrollView", &SpringPosition::updateScrollView)
        .Field("eventReceiver", &SpringPosition::eventReceiver)
        .Field("callWhenFinished", &SpringPosition::callWhenFinished);
    return true;
}();
}  // namespace

void SpringPosition::Start() {
    if (updateScrollView) mSv = GetComponentInParent<ui::ScrollRect>();
}

Vector3 SpringPosition::Position() const {
    if (worldSpace) return transform()->position();
    // Rect transforms are measured by anchored position, so the target must be given in that space
    // too.
    if (const auto* rt = dynamic_cast<const ui::RectTransform*>(transform())) return rt->anchoredPosition3D();
    return transform()->localPosition();
}

void SpringPosition::SetPosition(const Vector3& p) {
    if (worldSpace) {
        transform()->SetPosition(p);
    } else if (auto* rt = dynamic_cast<ui::RectTransform*>(transform())) {
        rt->SetAnchoredPosition3D(p);
    } else {
        transform()->SetLocalPosition(p);
    }
}

void SpringPosition::Update() {
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Zero means not yet measured. The limit is a thousandth of the squared starting distance:
    // from 100 units away it is 10, so the snap comes at about 3.2 units.
    if (mThreshold == 0.0f) mThreshold = (target - Position()).sqrMagnitude() * 0.001f;
    SetPosition(NGUIMath::SpringLerp(Position(), target, strength, delta));
    // Already on the target, both sides are 0 and the spring finishes in its first frame.
    if ((target - Position()).sqrMagnitude() > mThreshold) return;
    SetPosition(target);
    // Saved and put back, so a spring finishing inside another's callback does not lose the outer
    // one.
    SpringPosition* before = current;
    current = this;
    if (onFinished) onFinished();
    if (eventReceiver != nullptr && !callWhenFinished.empty())
        eventReceiver->SendMessage(callWhenFinished, MessageArg(static_cast<Object*>(this)));
    current = before;
    SetEnabled(false);
}

SpringPosition* SpringPosition::Begin(GameObject* go, const Vector3& pos, float strength) {
    if (go == nullptr) return nullptr;
    SpringPosition* sp = go->GetComponent<SpringPosition>();
    if (sp == nullptr) sp = go->AddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    // A stopped spring measures its distance afresh. One still running keeps its threshold and
    // just heads for the new target.
    if (!sp->enabled()) {
        sp->mThreshold = 0.0f;
        sp->SetEnabled(true);
    }
    return sp;
}
