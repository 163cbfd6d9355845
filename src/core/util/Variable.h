#pragma once

#include <concepts>
#include <utility>

#include "engine/core/Event.h"

/// A value that reports its changes: writing a different value calls OnChange with it.
template <std::equality_comparable T>
class Variable {
public:
    /// The callback type: called with the new value.
    using OnChangeDelegate = engine::Event<const T&>;

    /// A variable holding `initialValue` (no callback is called).
    explicit Variable(T initialValue = T{}) : value(std::move(initialValue)) {}

    /// The current value.
    const T& Value() const { return value; }
    /// Stores `newValue`; calls OnChange when it differs from the old value.
    void SetValue(T newValue) {
        const bool changed = !(newValue == value);
        value = std::move(newValue);
        if (changed) OnChange.Invoke(value);
    }

    /// Called with the new value after each change.
    OnChangeDelegate OnChange;

private:
    T value;
};
