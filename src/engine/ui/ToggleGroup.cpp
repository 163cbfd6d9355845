/*
 * Enforces the one-on rule over toggles it does not store: members are looked up in the shared
 * list of enabled toggles by their group field. Switching goes through the toggles' own setters,
 * which call back into NotifyToggleOn and AnyTogglesOn.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    return true;
}();

}  // namespace

// Builds a new vector on each call, so a loop over it stays valid when a listener enables or
// disables a toggle.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggle::allToggles())
        if (t->group.Get() == this) out.push_back(t);
    return out;
}

// `toggle` should already be on and in the group; otherwise, without allowSwitchOff, the last
// other toggle on refuses to go off.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (t == toggle) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, since Toggle::Set would otherwise turn the last toggle back on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(toggles.front());
    }
    // Read again after the step above. Index 0, the earliest enabled, stays on, which lets the
    // rest go off silently.
    const std::vector<Toggle*> on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOnWithoutNotify(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

// Sees only toggles enabled so far; Start repeats the check.
void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine::ui
