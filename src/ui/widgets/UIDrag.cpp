/*
 * Turns a drag into at most one swipe per press. Pressing arms it and zeroes the total, drags add
 * their deltas until the total is long enough to classify, and a reported swipe or the release
 * disarms it.
 */
#include "ui/widgets/UIDrag.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UIDrag>("UIDrag").Field("sensitivity", &UIDrag::sensitivity);
    return true;
}();
}  // namespace

SwipeDir UIDrag::Classify(const Vector2& movement) {
    const float length = movement.magnitude();
    // Zero movement gives a zero vector, so every comparison below fails and the result is None.
    const Vector2 u = length > 0.0f ? movement * (1.0f / length) : Vector2::zero();
    const float up = Vector2::Dot(u, Vector2(0.0f, 1.0f));
    const float down = Vector2::Dot(u, Vector2(0.0f, -1.0f));
    const float right = Vector2::Dot(u, Vector2(1.0f, 0.0f));
    const float left = Vector2::Dot(u, Vector2(-1.0f, 0.0f));
    const float upOrZero = std::max(up, 0.0f);
    // Strict comparisons settle diagonals: (1, 1) and (-1, 1) give Up, (-1, -1) gives Down and (1,
    // -1) gives Right.
    if (left > down && left > right && left > upOrZero) return SwipeDir::Left;
    if (down > right && down > upOrZero) return SwipeDir::Down;
    if (right > upOrZero) return SwipeDir::Right;
    if (up > 0.0f) return SwipeDir::Up;
    return SwipeDir::None;
}

void UIDrag::OnPointerDown(ui::PointerEventData& /*eventData*/) {
    mDragStart = true;
    mMovemont = Vector2::zero();
}

void UIDrag::OnDrag(ui::PointerEventData& eventData) {
    if (!mDragStart) return;
    mMovemont = mMovemont + eventData.delta;
    // Short drags accumulate: with a sensitivity of 50, two moves of 30 to the right report on the
    // second.
    if (mMovemont.magnitude() < sensitivity) return;
    const SwipeDir dir = Classify(mMovemont);
    if (dir == SwipeDir::None) return;
    mDragStart = false;  // one swipe per press
    if (onHandleDir) onHandleDir(dir);
}

void UIDrag::OnPointerUp(ui::PointerEventData& /*eventData*/) {
    mDragStart = false;
}
