#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "ui/widgets/SwipeDir.h"

/// Turns a drag on a UI panel into at most one swipe per press, once the drag is `sensitivity` long.
class UIDrag : public engine::Behaviour,
               public engine::ui::IPointerDownHandler,
               public engine::ui::IDragHandler,
               public engine::ui::IPointerUpHandler {
public:
    using OnSwipeDelegate = std::function<void(SwipeDir dir)>;

    /// The shortest drag (screen units) that makes a swipe.
    float sensitivity = 0.0f;
    OnSwipeDelegate onHandleDir;
    engine::Vector2 mMovemont;
    bool mDragStart = false;

    /// The direction of a drag's unit vector (a zero vector gives None).
    static SwipeDir Classify(const engine::Vector2& movement);

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
};
