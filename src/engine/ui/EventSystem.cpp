/*
 * Keeps the list of enabled event systems, whose front entry is the current one, and passes
 * pointer work on to an input module that each system owns. Process drives that module, while
 * RaycastAll gathers and orders the hits under a pointer. Selection is separate state, changed
 * through SetSelectedGameObject, which sends the deselect and select events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

constexpr size_t kInsertionSortLimit = 32;

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

const bool registered = [] {
    ComponentRegistry::Register<EventSystem>("EventSystem")
        .Property("pixelDragThreshold", &EventSystem::SetPixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    return true;
}();

}  // namespace

EventSystem::EventSystem() : input_(std::make_unique<PointerInputModule>(this)) {}

// Copies the settings only. The copy starts with nothing selected, gets its own input module bound
// to itself, and joins the list when OnEnable runs.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other),
      sendNavigationEvents(other.sendNavigationEvents),
      firstSelectedGameObject(other.firstSelectedGameObject),
      pixelDragThreshold_(other.pixelDragThreshold_),
      input_(std::make_unique<PointerInputModule>(this)) {}

EventSystem::~EventSystem() {
    std::erase(Systems(), this);
}

EventSystem* EventSystem::current() {
    const auto& list = Systems();
    return list.empty() ? nullptr : list.front();
}

void EventSystem::ResetStatics() {
    Systems().clear();
}

void EventSystem::OnEnable() {
    auto& list = Systems();
    // The search keeps a system from being listed twice. Appending means a system enabled later
    // doesn't displace the current one.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    UISystem::Ensure();
}

void EventSystem::OnDisable() {
    // Pointers are released while this system is still listed. After the erase, the next system in
    // enabling order becomes current.
    input_->ReleaseAll();
    std::erase(Systems(), this);
}

void EventSystem::Start() {
    // A selection made before Start is kept rather than overwritten.
    if (firstSelectedGameObject != nullptr && currentSelectedGameObject() == nullptr)
        SetSelectedGameObject(firstSelectedGameObject);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (selecting_) {
        Debug::LogError("Attempting to select '" + (selected ? selected->name() : std::string("nothing")) +
                        "' while already selecting an object");
        return;
    }
    // Selecting the same object again sends no events, and neither does deselecting when nothing
    // is selected.
    if (selected == selected_.Get()) return;
    selecting_ = true;
    BaseEventData fallback(this);
    BaseEventData& data = eventData != nullptr ? *eventData : fallback;
    // The order is visible to handlers: during OnDeselect currentSelectedGameObject is still the
    // old object, during OnSelect it is already the new one. A handler that tries to change the
    // selection in either is refused, because selecting_ is set.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(),
                                             [&data](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&data](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Pending layout is applied first, so that hits are tested against up-to-date rectangles.
    LayoutRebuilder::FlushIfPending();
    const std::vector<BaseRaycaster*>& raycasters = BaseRaycaster::All();
    for (size_t i = 0; i < raycasters.size(); ++i) {
        if (raycasters[i]->isActiveAndEnabled()) raycasters[i]->Raycast(eventData, results);
    }
    // Hits under a pointer are few: sorting them by insertion keeps ties in raycaster order without
    // the buffer a stable sort allocates (a touch each swipe would allocate one).
    if (results.size() > kInsertionSortLimit) {
        std::stable_sort(results.begin(), results.end(), RaycastResult::Before);
        return;
    }
    // Everything before `it` is already sorted. upper_bound finds the place after any equal hits,
    // and rotate moves the hit there. With A, B sorted and C tying with A but ahead of B, the
    // result is A, C, B.
    for (auto it = results.begin(); it != results.end(); ++it)
        std::rotate(std::upper_bound(results.begin(), it, *it, RaycastResult::Before), it, it + 1);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return input_->IsPointerOverGameObject(pointerId);
}

PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    return input_->GetPointerData(pointerId);
}

void EventSystem::QueueScroll(const Vector2& position, const Vector2& delta) {
    input_->QueueScroll(position, delta);
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    input_->Process();
}

}  // namespace engine::ui
