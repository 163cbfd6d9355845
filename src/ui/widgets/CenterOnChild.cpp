/*
 * Picks a child of a scroll list and starts a spring that brings it to the view's reference point.
 * Recenter picks by distance, CenterOnClosestChildAtPosition by a click, and CenterOnTransform
 * takes the child it is given; all three end in SpringTo. mSelectedObject changes at once but
 * mCenteredObject only when the spring finishes, so they can differ while the list moves.
 * FindScrollView must succeed first, as the helpers use mDrag unchecked.
 */
#include "ui/widgets/CenterOnChild.h"

#include <limits>

#include "core/util/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIScreen.h"
#include "ui/widgets/SpringPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<CenterOnChild>("CenterOnChild");
    return true;
}();
}  // namespace

void CenterOnChild::OnEnable() {
    Recenter();
}

bool CenterOnChild::FindScrollView() {
    if (mDrag == nullptr) mDrag = GetComponentInParent<ScrollRect>();
    if (mDrag != nullptr) return true;
    Debug::LogWarning("CenterOnChild requires ScrollRect on a parent object in order to work");
    // Once disabled, OnDragFinished no longer calls Recenter, so drags do not repeat the warning.
    SetEnabled(false);
    return false;
}

Vector3 CenterOnChild::ReferencePoint() const {
    const RectTransform* view = mDrag->viewRect();
    if (view == nullptr) return transform()->position();
    const Rect r = view->rect();
    // Adding localPosition takes the corner into the parent's space, which is why the parent
    // converts it to world space. The view's own rotation and scale are not applied.
    const Vector3 local = Vector3(r.xMin(), r.yMin(), 0.0f) + view->localPosition();
    const Transform* parent = view->parent();
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

void CenterOnChild::SpringTo(GameObject* child, const Vector3& reference) {
    const RectTransform* view = mDrag->viewRect();
    const Transform* space = view != nullptr ? static_cast<const Transform*>(view) : mDrag->transform();
    Vector3 offset = space->InverseTransformPoint(child->transform()->position()) -
                     space->InverseTransformPoint(reference);
    // An axis that cannot scroll gets no offset, so the spring leaves it alone. On a free axis, a
    // child at 120 and a reference at 20 give an offset of 100, and a space at local 0 gets the
    // target -100.
    if (!mDrag->horizontal) offset.x = 0.0f;
    if (!mDrag->vertical) offset.y = 0.0f;
    offset.z = 0.0f;
    const Vector3 target = space->localPosition() - offset;
    SpringPanel* spring = SpringPanel::Begin(mDrag->gameObject(), target, 8.0f);
    Ref<GameObject> chosen = child;
    Ref<CenterOnChild> self = this;
    // The callback runs later, so it holds Refs and checks that this component still exists.
    spring->onFinished = [self, chosen] {
        if (CenterOnChild* c = self.Get()) c->mCenteredObject = chosen.Get();
    };
}

void CenterOnChild::Recenter() {
    if (!FindScrollView()) return;
    const Vector3 reference = ReferencePoint();
    // Read before the reset below, which would otherwise make it zero.
    const Vector2 n = mDrag->normalizedPosition();
    mDrag->SetNormalizedPosition(Vector2::zero());
    // Only the pick uses this shifted point: a normalized position of (1, 0) moves it 0.1 to the
    // left. The spring still aims at the reference itself.
    const Vector3 picking = reference - Vector3(n.x, n.y, 0.0f) * 0.1f;
    GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* t : transform()->children()) {
        const float d = (t->position() - picking).sqrMagnitude();
        // The strict comparison gives a tie to the earlier child.
        if (d < best) {
            best = d;
            closest = t->gameObject();
        }
    }
    mSelectedObject = closest;
    if (closest == nullptr) return;
    SpringTo(closest, reference);
}

bool CenterOnChild::CenterOnClosestChildAtPosition(const Vector2& click) {
    if (!FindScrollView()) return false;
    const float width = static_cast<float>(UIScreen::width());
    const bool tablet = DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad;
    const float scale = tablet ? width / 384.0f : width / 320.0f;
    const float margin = (tablet ? 48.0f : 16.0f) * scale;
    const RectTransform* view = mDrag->viewRect();
    const Rect r = view != nullptr ? view->rect() : Rect();
    // On a phone screen 640 wide, scale is 2 and margin 32, so a click at x 232 gives 100 before
    // the rect's offset is added.
    const float targetX = r.x - r.width * 0.5f + (click.x - margin) / scale;
    GameObject* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* t : transform()->children()) {
        const float d = std::abs(t->localPosition().x - targetX);
        if (d < best) {
            best = d;
            chosen = t->gameObject();
        }
    }
    if (chosen == nullptr) return false;
    // The child is chosen and has arrived, so no spring starts and the click is not marked.
    if (chosen == mSelectedObject.Get() && chosen == mCenteredObject.Get()) return true;
    // Taken before the selection is overwritten; a second click on a child still on its way
    // returns true.
    const bool wasSelected = chosen == mSelectedObject.Get();
    mCenteredObject = nullptr;
    characterWasClicked = true;
    mSelectedObject = chosen;
    SpringTo(chosen, ReferencePoint());
    return wasSelected;
}

void CenterOnChild::CenterOnTransform(Transform* target) {
    if (target == nullptr || target->parent() != transform() || !FindScrollView()) return;
    mSelectedObject = target->gameObject();
    mDrag->SetNormalizedPosition(Vector2::zero());
    SpringTo(target->gameObject(), ReferencePoint());
}

bool CenterOnChild::CharacterFocusedFromClick() {
    const bool clicked = characterWasClicked;
    characterWasClicked = false;
    return clicked;
}

void CenterOnChild::OnDragFinished(int /*i*/) {
    if (isActiveAndEnabled()) Recenter();
}
