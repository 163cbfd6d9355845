#include "core/util/VariableBool.h"

void VariableBool::Add(const void* o) {
    objects.insert(o);
    UpdateValue();
}

void VariableBool::Remove(const void* o) {
    objects.erase(o);
    UpdateValue();
}

void VariableBool::Clear() {
    objects.clear();
    UpdateValue();
}

void VariableBool::UpdateValue() {
    const bool newValue = !objects.empty();
    const bool changed = newValue != value;
    value = newValue;
    if (changed) OnChange.Invoke(value);
}

void VariableBool::FireOnChange() {
    OnChange.Invoke(value);
}

void VariableBool::NotifyOnChange() {
    OnChange.Invoke(value);
}
