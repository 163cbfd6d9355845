/*
 * Keeps a transform's local position in step with a rectangle described by anchors, pivot,
 * anchored position and size delta. A setter stores its value, then UpdateLocalPosition moves the
 * transform and, where the rectangle can differ, RectChanged tells the components and goes down to
 * child rectangles through ParentRectChanged. Rectangles are computed from the parent chain on
 * demand; lastRect_ serves only to detect a change. OnHierarchyEvent brings outside changes in: a
 * local position that was set rewrites the anchored position, and a new parent places the
 * rectangle again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

namespace {

// Calls `fn` on the active, enabled behaviours of `go` that are not about to be destroyed. The
// loop goes by index and reads the size on each pass, so it does not hold an iterator that a
// callback adding a component could invalidate.
template <class F>
void ForEachUIBehaviour(GameObject* go, F&& fn) {
    if (go == nullptr) return;
    const auto& list = go->components();
    for (size_t i = 0; i < list.size(); ++i) {
        auto* b = dynamic_cast<UIBehaviour*>(list[i].get());
        if (b != nullptr && !b->IsDestroyPending() && b->isActiveAndEnabled()) fn(b);
    }
}

// Files give these in an object's "rect" block; offsets use the anchors and pivot given before them.
const bool registered = [] {
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Property("anchorMin", &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Property("anchoredPosition3D", &RectTransform::SetAnchoredPosition3D)
        .Property("sizeDelta", &RectTransform::SetSizeDelta)
        .Property("offsetMin", &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::SetOffsetMax);
    return true;
}();

}  // namespace

// Copying lastRect_ along with the values means a copy whose rectangle comes out the same does not
// report a change on its first RectChanged.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      lastRect_(other.lastRect_) {}

RectTransform::~RectTransform() = default;

GameObject* RectTransform::CreateObject(std::string name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
    auto* rt = new RectTransform();
    go->ReplaceTransform(rt, ComponentTypeOf<RectTransform>());
    // Whether the swap took place is read back from the object; callers must be ready for null
    // here as well as for a null `go`.
    if (go->transform() != rt) return nullptr;
    // The pose was kept: read the anchored position from it and place the children anew.
    const Vector3 lp = rt->localPosition();
    // This is UpdateLocalPosition solved for the anchored position, so the object stays where it
    // was: local x 30 with the reference at 10 gives an anchored x of 20.
    rt->anchoredPosition_ = Vector2(lp.x, lp.y) - rt->AnchorReference();
    // Stored directly rather than through RectChanged, so the swap itself sends no dimension
    // callbacks.
    rt->lastRect_ = rt->ComputeRect();
    for (Transform* child : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) c->ParentRectChanged();
    return rt;
}

RectTransform* RectTransform::parentRectTransform() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = parentRectTransform()) return p->ComputeRect();
    return Rect();
}

// Size is the anchors' share of the parent plus the size delta, and the origin lies at the pivot.
// With a parent 400 wide, anchors at 0.25 and 0.75, a delta of 20 and a pivot of 0.5, the width is
// 220 and x starts at -110. The parent's rectangle is computed the same way, so the call climbs
// until a parent is not a RectTransform.
Rect RectTransform::ComputeRect() const {
    const Rect p = ParentRect();
    const Vector2 size(p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The point the anchored position is measured from, in the parent's local space: the pivot's
// fraction of the way between the anchors. For a parent spanning -200 to 200, anchors at 0.5 and 1
// with a pivot of 0.5 give 0.75, which is x = 100.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vector2 a(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return Vector2(p.x + p.width * a.x, p.y + p.height * a.y);
}

// Outside readers come through here to get the size after layout; the placing code in this class
// calls ComputeRect instead, so it does not ask for a flush in the middle of an update.
Rect RectTransform::rect() const {
    LayoutRebuilder::FlushIfPending();
    return ComputeRect();
}

void RectTransform::UpdateLocalPosition() {
    const Vector2 ref = AnchorReference();
    const Vector3 lp(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition().z);
    // OnHierarchyEvent turns a set local position into an anchored position, so the silent setter
    // is used for a move that already comes from the anchored position.
    if (!lp.Equals(localPosition())) SetLocalPositionSilently(lp);
}

void RectTransform::RectChanged() {
    const Rect r = ComputeRect();
    if (r == lastRect_) return;
    // Stored before the callbacks run, so a callback that leads back here with the same rectangle
    // returns at once instead of notifying again.
    lastRect_ = r;
    ForEachUIBehaviour(gameObject(), [](UIBehaviour* b) { b->OnRectTransformDimensionsChange(); });
    const std::vector<Transform*>& kids = children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(kids[i])) c->ParentRectChanged();
}

// The position must be updated even when the size stays the same: a child anchored at the right
// edge of a centred parent that grows from 400 to 600 keeps its rectangle, but its reference moves
// from 200 to 300. RectChanged then stops the descent if the child's own rectangle did not change.
void RectTransform::ParentRectChanged() {
    UpdateLocalPosition();
    RectChanged();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (value.Equals(anchorMin_)) return;
    anchorMin_ = value;
    UpdateLocalPosition();
    RectChanged();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (value.Equals(anchorMax_)) return;
    anchorMax_ = value;
    UpdateLocalPosition();
    RectChanged();
}

void RectTransform::SetPivot(const Vector2& value) {
    if (value.Equals(pivot_)) return;
    pivot_ = value;
    UpdateLocalPosition();
    RectChanged();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    if (value.Equals(anchoredPosition_)) return;
    anchoredPosition_ = value;
    // The rectangle is expressed around the pivot and does not depend on this value, so there is
    // no RectChanged call.
    UpdateLocalPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    anchoredPosition_ = Vector2(value.x, value.y);
    const Vector2 ref = AnchorReference();
    const Vector3 lp(ref.x + value.x, ref.y + value.y, value.z);
    if (!lp.Equals(localPosition())) SetLocalPositionSilently(lp);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value.Equals(sizeDelta_)) return;
    sizeDelta_ = value;
    UpdateLocalPosition();
    RectChanged();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place by sharing the change
// between size and position. With size 100, pivot 0.5 and position 0, raising the offset from -50
// to -30 gives size 80 and position 10, so the other corner stays at 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    UpdateLocalPosition();
    RectChanged();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    // The mirror of SetOffsetMin: the position takes the pivot's share of the growth, which keeps
    // the lower-left corner still.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    UpdateLocalPosition();
    RectChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect p = ParentRect();
    const float parentSize = i == 0 ? p.width : p.height;
    Vector2 delta = sizeDelta_;
    // Takes away what the anchors already contribute: a width of 300 in a parent of 400 with
    // anchors half the parent apart needs a delta of 100.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromMax = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromMax ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_, pos = anchoredPosition_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    delta[axis] = size;
    // Converts the inset of an edge to the pivot's distance from the anchor; from the right or top
    // it runs negative. Size 100, inset 10 and pivot 0.5 at the right edge give -60, which puts
    // the rectangle's right side at -10.
    pos[axis] = fromMax ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    // The fields are written together and followed by one update, so components and children do
    // not see a half-changed rectangle, as they could if the public setters were called in turn.
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    sizeDelta_ = delta;
    anchoredPosition_ = pos;
    UpdateLocalPosition();
    RectChanged();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (Vector3& c : corners)
        c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::OnHierarchyEvent(HierarchyEvent event) {
    switch (event) {
        case HierarchyEvent::LocalPositionSet: {
            const Vector3 lp = localPosition();
            // Only the anchored position absorbs the move; anchors, pivot and size delta stay, so
            // the rectangle is unchanged and RectChanged is not needed.
            anchoredPosition_ = Vector2(lp.x, lp.y) - AnchorReference();
            break;
        }
        case HierarchyEvent::ParentChanged:
            // The stored values are kept and applied to the new parent, so the local position and
            // size may change. The parent callback follows separately because RectChanged stays
            // silent when the rectangle comes out equal.
            UpdateLocalPosition();
            RectChanged();
            ForEachUIBehaviour(gameObject(), [](UIBehaviour* b) { b->OnTransformParentChanged(); });
            break;
        case HierarchyEvent::ChildrenChanged:
            ForEachUIBehaviour(gameObject(), [](UIBehaviour* b) { b->OnTransformChildrenChanged(); });
            break;
        case HierarchyEvent::ActiveChanged:
            // A parent's layout takes only active children.
            LayoutRebuilder::MarkLayoutForRebuild(this);
            break;
    }
}

}  // namespace engine::ui
