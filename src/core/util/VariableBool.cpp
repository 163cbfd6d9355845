/*
 * Derives a flag from a list of distinct holder pointers: Add, Remove and Clear edit the list and
 * then let UpdateValue compare and report. The pointers serve only as identities and are not
 * dereferenced.
 */
#include "core/util/VariableBool.h"

#include <algorithm>

VariableBool::VariableBool(const VariableBool& other) : OnChange(other.OnChange), value(other.value) {
    // Copying a vector does not carry over its spare capacity, so the room is reserved explicitly.
    objects.reserve(std::max(kHolders, other.objects.size()));
    objects.assign(other.objects.begin(), other.objects.end());
}

VariableBool& VariableBool::operator=(const VariableBool& other) {
    if (this == &other) return *this;
    objects.reserve(std::max(kHolders, other.objects.size()));
    objects.assign(other.objects.begin(), other.objects.end());
    value = other.value;
    OnChange = other.OnChange;
    return *this;
}

void VariableBool::Add(const void* o) {
    if (std::find(objects.begin(), objects.end(), o) == objects.end()) objects.push_back(o);
    UpdateValue();
}

void VariableBool::Remove(const void* o) {
    std::erase(objects, o);
    UpdateValue();
}

void VariableBool::Clear() {
    objects.clear();
    UpdateValue();
}

void VariableBool::UpdateValue() {
    const bool newValue = !objects.empty();
    const bool changed = newValue != value;
    // Stored before the callback, so a listener that calls Value() already sees the new flag.
    value = newValue;
    if (changed) OnChange.Invoke(value);
}

void VariableBool::FireOnChange() {
    OnChange.Invoke(value);
}

void VariableBool::NotifyOnChange() {
    OnChange.Invoke(value);
}
