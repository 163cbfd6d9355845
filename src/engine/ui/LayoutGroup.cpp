/*
 * Gathers the children a layout group places and supplies the arithmetic for aligning and
 * positioning them. In a rebuild CalculateLayoutInputHorizontal refills rectChildren_; derived
 * groups can then store totals through SetLayoutInputForAxis and place children with
 * GetStartOffset and SetChildAlongAxis. Axis 0 is horizontal and 1 vertical throughout, and the
 * axis also indexes the arrays of totals. Changes to settings, children or size end in a mark at
 * LayoutRebuilder, so nothing moves until the next rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The fields every layout group has; the concrete groups inherit them.
const bool registered = [] {
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup")
        .RequireTransform("RectTransform")
        .Custom("padding",
                [](LayoutGroup& g, const SceneJson& v, LoadContext& ctx) {
                    // [left, right, top, bottom] or an object with those keys.
                    RectOffset p = g.padding();
                    // The slots point into p, a copy of the current padding, so an object naming
                    // only some keys leaves the other sides as they were. A failed read returns
                    // before SetPadding, so the group never ends up half changed.
                    int* slots[4] = {&p.left, &p.right, &p.top, &p.bottom};
                    static const char* const keys[4] = {"left", "right", "top", "bottom"};
                    if (v.is_array() && v.size() == 4) {
                        for (size_t i = 0; i < 4; ++i)
                            if (!FieldCodec<int>::Read(v[i], *slots[i], ctx)) return false;
                    } else if (v.is_object()) {
                        for (auto it = v.begin(); it != v.end(); ++it) {
                            int i = 0;
                            // The search ends with i at 4 when no key matches; that entry is
                            // reported and skipped, and the remaining keys still apply.
                            while (i < 4 && it.key() != keys[i])
                                ++i;
                            if (i == 4) {
                                ctx.Error("unknown padding '" + it.key() + "'");
                                continue;
                            }
                            if (!FieldCodec<int>::Read(*it, *slots[i], ctx)) return false;
                        }
                    } else {
                        ctx.Error("padding is [left, right, top, bottom] or an object");
                        return false;
                    }
                    g.SetPadding(p);
                    return true;
                })
        .Property("childAlignment", &LayoutGroup::SetChildAlignment);
    return true;
}();

}  // namespace

// Copies the settings only. rectChildren_ points at the other group's children, so the copy starts
// with an empty list and zero totals until its own first calculation.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      padding_(other.padding_),
      childAlignment_(other.childAlignment_) {}

void LayoutGroup::SetPadding(const RectOffset& value) {
    padding_ = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == childAlignment_) return;
    childAlignment_ = value;
    SetDirty();
}

// Has to run before anything that reads rectChildren_, in the vertical steps too, because the list
// is built only here. LayoutRebuilder keeps that order by doing the horizontal axis first. The
// pointers are plain ones, valid as of this calculation.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt == nullptr || !rt->gameObject()->activeInHierarchy() || rt->IsDestroyPending()) continue;
        bool ignore = false;
        for (const auto& c : rt->gameObject()->components()) {
            const auto* ig = dynamic_cast<const ILayoutIgnorer*>(c.get());
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            // One active ignorer that says yes is enough to leave the child out. A disabled one
            // has no say, while an ignorer that is not a Behaviour has no enabled state and counts
            // as active.
            if (ig != nullptr && (b == nullptr || b->isActiveAndEnabled()) && ig->ignoreLayout())
                ignore = true;
        }
        if (!ignore) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GroupSize(int axis) const {
    const Rect r = rectTransform()->rect();
    return axis == 0 ? r.width : r.height;
}

// Reads the anchor as a cell of a three-column grid numbered row by row: the remainder gives the
// column, the integer quotient the row. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so
// 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Shares out the space left over by the alignment fraction. With a width of 200, padding of 10 on
// both sides and content of 100, the surplus is 80, and centred content starts at 10 + 40 = 50.
// Content that is too large makes the surplus negative: at 220 it is -40, and the start becomes
// -10, spilling over both sides evenly.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float surplus = GroupSize(axis) - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    if (rect == nullptr) return;
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

// Takes sizeDelta as the child's present size on the axis and passes it on unchanged.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    if (rect == nullptr) return;
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

// A mark made while a flush is running is queued and handled in that flush's next pass.
void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

// Goes around SetDirty, whose IsActive check would drop the mark just when the groups above need
// to hear of the change.
void LayoutGroup::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A size set by the layout pass itself needs no new pass.
    if (!LayoutRebuilder::IsRebuilding()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

void LayoutGroup::OnDidApplyAnimationProperties() {
    SetDirty();
}

}  // namespace engine::ui
