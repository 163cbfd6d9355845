/*
 * Keeps an on/off state whose every change after construction goes through Set, which settles it
 * with the group, fades the check mark and then fires the event. Clicks and submits arrive there
 * by way of InternalToggle. Enabled toggles enter themselves in one shared list, which ToggleGroup
 * searches for its members.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

namespace {

// The fade of the check mark, in unscaled seconds.
constexpr float kFadeDuration = 0.1f;

std::vector<Toggle*>& All() {
    static std::vector<Toggle*> list;
    return list;
}

const bool registered = [] {
    // isOn is applied through the silent setter, so setting this property does not fire
    // onValueChanged.
    ComponentRegistry::Register<Toggle>("Toggle")
        .RequireTransform("RectTransform")
        .Property("isOn", &Toggle::SetIsOnWithoutNotify)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("toggleTransition", &Toggle::toggleTransition);
    return true;
}();

}  // namespace

// onValueChanged is left out, so a copy starts without listeners.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      graphic(other.graphic),
      group(other.group),
      toggleTransition(other.toggleTransition),
      isOn_(other.isOn_) {}

const std::vector<Toggle*>& Toggle::allToggles() {
    return All();
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* value) {
    // Must come first: the group finds the toggle that is on through this field, and without it
    // could refuse to switch off its previous one.
    group = value;
    if (value != nullptr && isOn_ && IsActive()) value->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool send) {
    // Also ends the recursion, as group members already off return here.
    if (value == isOn_) return;
    // Stored before the group is asked. When switching on, the others then see one on and may go
    // off; when switching off, AnyTogglesOn looks only at the others.
    isOn_ = value;
    ToggleGroup* g = group.Get();
    if (g != nullptr && IsActive()) {
        // In a group that must keep one on, the last one cannot be switched off.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, send);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    // A refused switch-off leaves isOn_ true while `value` is false, so no event fires.
    if (send && isOn_ == value) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic.Get();
    if (g == nullptr) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kFadeDuration, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    auto& list = All();
    // Listed before the group is notified, because the group counts only listed toggles when
    // deciding whether another may go off.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get(); g != nullptr && isOn_) g->NotifyToggleOn(this, false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    std::erase(All(), this);
    Selectable::OnDisable();
}

}  // namespace engine::ui
