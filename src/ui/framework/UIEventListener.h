/*
 * Lets code attach plain callbacks to an object's input events without writing a handler class.
 * Each override checks the callback that belongs to its event and forwards the event data by
 * reference, so an event without a callback is dropped silently. An event has a single slot:
 * assigning a callback replaces the earlier one, and everyone who reaches the same listener
 * through Get shares these slots.
 */
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICancelHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/IUpdateSelectedHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
// The forward declaration is enough here because Get only takes a pointer to the object.
class GameObject;
}

/// Receives every pointer and selection event of its object and hands each to its callback, when set.
class UIEventListener : public engine::Behaviour,
                        public engine::ui::ISubmitHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IUpdateSelectedHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::ISelectHandler,
                        public engine::ui::ICancelHandler,
                        public engine::ui::IDeselectHandler,
                        public engine::ui::IScrollHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler,
                        public engine::ui::IDropHandler,
                        public engine::ui::IInitializePotentialDragHandler,
                        public engine::ui::IMoveHandler {
public:
    // Receives BaseEventData, as the update-selected, select, cancel and deselect callbacks do; a
    // callback that needs PointerEventData has to use one of the pointer, scroll, drag or drop
    // slots.
    std::function<void(engine::ui::BaseEventData&)> onSubmit;
    // Has its own slot apart from onPointerDown and onPointerUp, so setting all three gets each
    // event separately.
    std::function<void(engine::ui::PointerEventData&)> onPointerClick;
    std::function<void(engine::ui::BaseEventData&)> onUpdateSelected;
    std::function<void(engine::ui::PointerEventData&)> onPointerEnter;
    std::function<void(engine::ui::PointerEventData&)> onPointerExit;
    std::function<void(engine::ui::PointerEventData&)> onPointerDown;
    std::function<void(engine::ui::PointerEventData&)> onPointerUp;
    std::function<void(engine::ui::BaseEventData&)> onSelect;
    std::function<void(engine::ui::BaseEventData&)> onCancel;
    // Spelled with a capital S, unlike OnDeselect, the override that calls it.
    std::function<void(engine::ui::BaseEventData&)> onDeSelect;
    std::function<void(engine::ui::PointerEventData&)> onScroll;
    // Called by OnBeginDrag; the slot's name turns the words of the interface's method round.
    std::function<void(engine::ui::PointerEventData&)> onDragStart;
    std::function<void(engine::ui::PointerEventData&)> onDrag;
    // Called by OnEndDrag, and so the counterpart of onDragStart.
    std::function<void(engine::ui::PointerEventData&)> onDragEnd;
    std::function<void(engine::ui::PointerEventData&)> onDrop;
    // Separate from onDragStart: this one answers OnInitializePotentialDrag, the other
    // OnBeginDrag.
    std::function<void(engine::ui::PointerEventData&)> onInitializePotentialDrag;
    // The one slot that takes AxisEventData, so a callback written for pointer or base events does
    // not fit it.
    std::function<void(engine::ui::AxisEventData&)> onMove;

    // The test is needed because calling an empty std::function throws std::bad_function_call; the
    // overrides below guard their slots in the same way. The callback runs straight from its slot
    // and not from a copy, so it must not reassign that slot while it is running: this would
    // destroy the callable being executed.
    void OnSubmit(engine::ui::BaseEventData& eventData) override {
        if (onSubmit) onSubmit(eventData);
    }
    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        if (onPointerClick) onPointerClick(eventData);
    }
    void OnUpdateSelected(engine::ui::BaseEventData& eventData) override {
        if (onUpdateSelected) onUpdateSelected(eventData);
    }
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override {
        if (onPointerEnter) onPointerEnter(eventData);
    }
    void OnPointerExit(engine::ui::PointerEventData& eventData) override {
        if (onPointerExit) onPointerExit(eventData);
    }
    void OnPointerDown(engine::ui::PointerEventData& eventData) override {
        if (onPointerDown) onPointerDown(eventData);
    }
    void OnPointerUp(engine::ui::PointerEventData& eventData) override {
        if (onPointerUp) onPointerUp(eventData);
    }
    void OnSelect(engine::ui::BaseEventData& eventData) override {
        if (onSelect) onSelect(eventData);
    }
    void OnCancel(engine::ui::BaseEventData& eventData) override {
        if (onCancel) onCancel(eventData);
    }
    void OnDeselect(engine::ui::BaseEventData& eventData) override {
        if (onDeSelect) onDeSelect(eventData);
    }
    void OnScroll(engine::ui::PointerEventData& eventData) override {
        if (onScroll) onScroll(eventData);
    }
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override {
        if (onDragStart) onDragStart(eventData);
    }
    void OnDrag(engine::ui::PointerEventData& eventData) override {
        if (onDrag) onDrag(eventData);
    }
    void OnEndDrag(engine::ui::PointerEventData& eventData) override {
        if (onDragEnd) onDragEnd(eventData);
    }
    void OnDrop(engine::ui::PointerEventData& eventData) override {
        if (onDrop) onDrop(eventData);
    }
    void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override {
        if (onInitializePotentialDrag) onInitializePotentialDrag(eventData);
    }
    void OnMove(engine::ui::AxisEventData& eventData) override {
        if (onMove) onMove(eventData);
    }

    /// The object's listener, added when it has none.
    static UIEventListener* Get(engine::GameObject* go);
};
