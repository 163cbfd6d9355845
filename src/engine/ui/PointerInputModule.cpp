/*
 * Drives one frame of UI input: the selected object's update first, then touches, the mouse,
 * queued scrolls and keys. Touches and the mouse share one path, where a raycast finds the object
 * under the pointer, the press step sends down, up, click and drop, and the move and drag steps
 * follow. State that lasts between frames sits in one record per pointer id. Handlers run in the
 * midst of this and can disable the event system or release the pointers, so the code checks the
 * system again, reads references afresh and keeps released records alive until the frame is done.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICancelHandler.h"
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

namespace engine::ui {

namespace {

constexpr int kMousePointer = -1;
// Presses on the same object closer than this make a double (triple, ...) click.
constexpr float kMultiClickTime = 0.3f;

// The nearest object that is `a` or above it and also `b` or above it.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    // Climbing from `a` in the outer loop makes the first match the nearest one. If `a` is a child
    // of `b` the result is `b` itself, and objects in separate trees give null.
    for (Transform* ta = a->transform(); ta != nullptr; ta = ta->parent()) {
        for (Transform* tb = b->transform(); tb != nullptr; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    }
    return nullptr;
}

}  // namespace

// The event system is not owned and is used without a null check, so it must be valid whenever
// input is processed.
PointerInputModule::PointerInputModule(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

// Defined here, where PointerEventData is complete, because the header only declares it and the
// unique_ptr members need the full type to delete it.
PointerInputModule::~PointerInputModule() = default;

PointerEventData* PointerInputModule::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.data.get();
}

// The pointer's state; `fresh` tells that the pointer was not down (a new touch, or one first seen).
PointerEventData& PointerInputModule::Data(int pointerId, bool& fresh) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        Pointer p;
        p.data = std::make_unique<PointerEventData>(eventSystem_);
        p.data->pointerId = pointerId;
        it = pointers_.emplace(pointerId, std::move(p)).first;
    }
    // A finger's second tap finds its old record with `down` false, so it counts as fresh yet
    // keeps its click history. The mouse never has `down` reset after a release, so it is fresh
    // only when its record is new.
    fresh = !it->second.down;
    it->second.down = true;
    return *it->second.data;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    if (const PointerEventData* d = GetPointerData(pointerId)) return d->pointerEnter.Get() != nullptr;
    // Only the mouse id falls back to asking about the other pointers; an unknown finger is over
    // nothing.
    if (pointerId != kMousePointer) return false;
    for (const auto& [id, p] : pointers_)
        if (p.data->pointerEnter.Get() != nullptr) return true;
    return false;
}

void PointerInputModule::QueueScroll(const Vector2& position, const Vector2& delta) {
    scrolls_.push_back({position, delta});
}

void PointerInputModule::Raycast(PointerEventData& data) {
    eventSystem_->RaycastAll(data, results_);
    data.pointerCurrentRaycast = results_.empty() ? RaycastResult() : results_.front();
}

void PointerInputModule::Process() {
    // While this is set, ReleaseAll parks its records in `retired_` instead of deleting them, as
    // the steps below hold references into them.
    processing_ = true;
    auto live = [this] { return eventSystem_->isActiveAndEnabled(); };
    // A selected object that uses its update (a text field reading keys) takes the keys this frame.
    bool keysUsed = false;
    // This runs before the pointers, so the object selected at the start of the frame gets the
    // update even if a press then deselects it. Using the event holds back the navigation keys
    // only; touches, mouse and scrolls still run.
    if (eventSystem_->currentSelectedGameObject() != nullptr) {
        BaseEventData data(eventSystem_);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            eventSystem_->currentSelectedGameObject(),
            [&data](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
        keysUsed = data.used();
    }
    touches_ = Input::touches();
    for (const Touch& t : touches_) {
        if (!live()) break;  // a handler switched the event system off
        ProcessTouch(t);
    }
    if (live()) ProcessMouse();
    if (live()) ProcessScrolls();
    if (live() && !keysUsed) ProcessKeys();
    processing_ = false;
    // By now no step holds a reference to a retired record, so they can go.
    retired_.clear();
}

void PointerInputModule::ProcessTouch(const Touch& touch) {
    bool fresh = false;
    PointerEventData& data = Data(touch.fingerId, fresh);
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A finger first seen mid-gesture (it went down before the UI existed) starts here.
    data.delta = (pressed || fresh) ? Vector2::zero() : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = Vector2::zero();
    // A cancelled touch casts no ray, so the release below works with the cleared hit and not with
    // whatever lies under the finger.
    if (touch.phase == TouchPhase::Canceled) {
        data.pointerCurrentRaycast.Clear();
    } else {
        Raycast(data);
    }
    ProcessPress(data, pressed, released);
    if (released) {
        // The record is looked up again because a handler may have called ReleaseAll during the
        // press step, which empties the map. It is marked as up but not erased, so the next touch
        // can reuse it.
        if (auto it = pointers_.find(touch.fingerId); it != pointers_.end()) it->second.down = false;
        return;
    }
    // The press handlers may have disabled the event system; no enter or drag events should follow
    // then.
    if (!eventSystem_->isActiveAndEnabled()) return;
    ProcessMove(data);
    ProcessDrag(data);
}

void PointerInputModule::ProcessMouse() {
    const Vector3 m = Input::mousePosition();
    const Vector2 pos(m.x, m.y);
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    const bool held = Input::GetMouseButton(0);
    const bool moved = !pos.Equals(lastMouse_);
    // The mouse takes part once it has moved or been pressed.
    if (!pressed && !released && !held && !moved && GetPointerData(kMousePointer) == nullptr) return;
    bool fresh = false;
    PointerEventData& data = Data(kMousePointer, fresh);
    // A new record has no earlier position to subtract, so its first movement is zero and cannot
    // start a drag.
    data.delta = fresh ? Vector2::zero() : pos - data.position;
    data.position = pos;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = Vector2::zero();
    // Kept apart from the record's own position, since the test for movement above has to work
    // before any record exists.
    lastMouse_ = pos;
    Raycast(data);
    ProcessPress(data, pressed, released);
    if (!eventSystem_->isActiveAndEnabled()) return;
    ProcessMove(data);
    ProcessDrag(data);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOver, PointerEventData& data) {
    // The search goes up from the pressed object, so pressing a child of the selected object keeps
    // the selection as long as that object is the nearest select handler. Pressing empty space or
    // another handler clears it; nothing new is selected here.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (selectable != eventSystem_->currentSelectedGameObject())
        eventSystem_->SetSelectedGameObject(nullptr, &data);
}

// Both flags can be set in one frame, as in a quick tap, so the press is handled in full before
// the release.
void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, data);
        // The move step comes later in the frame, so the enter events are sent now; the pressed
        // object thus hears enter before down.
        if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // When nothing takes the down event, the nearest click handler stands in as the pressed
        // object; otherwise a click-only object could not be matched on release.
        if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::unscaledTime();
        // Time is measured from the previous press, not the first of the row: presses at 1.0, 1.2
        // and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1. The previous object is the
        // one stored on release, so a press that a drag took over breaks the row.
        if (newPressed != nullptr && newPressed == data.lastPress.Get() &&
            now - data.clickTime < kMultiClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        // Only a candidate is stored here; `dragging` stays false until ProcessDrag sees enough
        // movement.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released) {
        GameObject* press = data.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to be over the object that was pressed: pressing a child and
        // releasing on its sibling still clicks when both lead to the same handler. A drop is
        // tried only when there was no click, and goes to the object under the pointer, not the
        // dragged one.
        if (press != nullptr && press == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag.Get() != nullptr && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&data](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        // Must come before the press is cleared, as the next press compares against it to count
        // clicks.
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // End of drag is sent after the drop, and the reference is read again in case the drop
        // handler changed or destroyed the object. `dragging` is still true while the handler
        // runs.
        if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A finger that lifts leaves whatever it was over; the mouse stays where it is.
        if (data.pointerId != kMousePointer) HandlePointerExitAndEnter(data, nullptr);
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    // A pointer at rest sends no drag events, even in the middle of a drag.
    if (!data.IsPointerMoving() || drag == nullptr) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(eventSystem_->pixelDragThreshold());
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and is just far enough.
        const bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                      [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Once dragging, the press no longer counts: the pressed object hears the pointer go up now.
    if (GameObject* press = data.pointerPress.Get(); press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the begin-drag and pointer-up handlers above may have cleared or
    // destroyed the object.
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&data](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the pointer from one object to another, telling just the part of the hierarchy that
// changes. Going from button A to button B in the same panel sends exit to A and enter to B, while
// the panel hears nothing. A null `newEnter` leaves everything.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // This also covers a target destroyed under the pointer: its reference reads null, so there is
    // no branch to climb, and the exits go to the objects still listed in `hovered`.
    if (newEnter == nullptr || data.pointerEnter.Get() == nullptr) {
        // A copy, as the handlers may change the list; it borrows the scratch list's room (a nested
        // call finds the scratch empty and makes its own).
        std::vector<Ref<GameObject>> hovered;
        hovered.swap(exiting_);
        hovered.assign(data.hovered.begin(), data.hovered.end());
        for (const Ref<GameObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.Get(), [&data](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        hovered.clear();
        // Hands the emptied list's room back to the scratch member for the next call.
        exiting_.swap(hovered);
        if (newEnter == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* old = data.pointerEnter.Get();
    // The pointer is still over the same object, which is the usual case in a frame without a
    // crossing.
    if (old == newEnter) return;
    GameObject* root = CommonRoot(old, newEnter);
    if (old != nullptr) {
        for (Transform* t = old->transform(); t != nullptr; t = t->parent()) {
            // The shared ancestor and everything above it still contain the pointer, so the exits
            // stop here. With no shared ancestor the climb goes on to the top.
            if (root != nullptr && root->transform() == t) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&data](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go; });
        }
    }
    // Set before the enter handlers run, so that they already see the new target in the event
    // data.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t != nullptr && t->gameObject() != root; t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, [&data](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

void PointerInputModule::ProcessScrolls() {
    if (scrolls_.empty()) return;
    std::vector<Scroll> scrolls;
    // Taking the queue out first keeps the loop valid if a handler queues another scroll; that one
    // waits for the next Process.
    scrolls.swap(scrolls_);
    for (const Scroll& s : scrolls) {
        // Each scroll gets its own short-lived data, so the mouse's press and drag state is left
        // untouched.
        PointerEventData data(eventSystem_);
        data.pointerId = kMousePointer;
        data.position = s.position;
        data.scrollDelta = s.delta;
        Raycast(data);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                        [&data](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void PointerInputModule::ProcessKeys() {
    if (!eventSystem_->sendNavigationEvents) return;
    GameObject* selected = eventSystem_->currentSelectedGameObject();
    if (selected == nullptr) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
        BaseEventData data(eventSystem_);
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&data](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        BaseEventData data(eventSystem_);
        // The selection is read again here and for the moves, since the submit handler may have
        // changed it.
        ExecuteEvents::Execute<ICancelHandler>(eventSystem_->currentSelectedGameObject(),
                                               [&data](ICancelHandler& h) { h.OnCancel(data); });
    }
    const struct {
        KeyCode key;
        MoveDirection dir;
        Vector2 v;
    } moves[] = {{KeyCode::LeftArrow, MoveDirection::Left, {-1, 0}},
                 {KeyCode::RightArrow, MoveDirection::Right, {1, 0}},
                 {KeyCode::UpArrow, MoveDirection::Up, {0, 1}},
                 {KeyCode::DownArrow, MoveDirection::Down, {0, -1}}};
    // Arrows pressed in the same frame each send their own event, in the order of the table.
    for (const auto& m : moves) {
        if (!Input::GetKeyDown(m.key)) continue;
        AxisEventData data(eventSystem_);
        data.moveDir = m.dir;
        data.moveVector = m.v;
        ExecuteEvents::Execute<IMoveHandler>(eventSystem_->currentSelectedGameObject(),
                                             [&data](IMoveHandler& h) { h.OnMove(data); });
    }
}

void PointerInputModule::ReleaseAll() {
    std::map<int, Pointer> old;
    // Emptying the map before any handler runs means that a nested ReleaseAll finds nothing to
    // release twice, and lookups by id no longer return these pointers.
    old.swap(pointers_);
    for (auto& [id, pointer] : old) {
        PointerEventData* data = pointer.data.get();
        // Up is sent without a click or a drop, so a forced release does not set off the pressed
        // object's action.
        if (GameObject* press = data->pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [&d = *data](IPointerUpHandler& h) { h.OnPointerUp(d); });
        if (GameObject* drag = data->pointerDrag.Get(); drag != nullptr && data->dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                    [&d = *data](IEndDragHandler& h) { h.OnEndDrag(d); });
        HandlePointerExitAndEnter(*data, nullptr);
    }
    for (auto& [id, pointer] : old)
        retired_.push_back(std::move(pointer.data));
    // Outside Process nobody is working on these records, so they are freed at once; during it
    // they wait for its last step.
    if (!processing_) retired_.clear();
}

}  // namespace engine::ui
