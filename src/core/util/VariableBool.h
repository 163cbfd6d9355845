#pragma once

#include <vector>

#include "engine/core/Event.h"

/// A flag that is true while at least one holder holds it; reports each change of the flag.
class VariableBool {
public:
    /// The callback type: called with the new flag.
    using OnChangeDelegate = engine::Event<bool>;

    /// No holders, false; with room for a few holders, since holds come in the middle of a run.
    VariableBool() { objects.reserve(kHolders); }
    /// A copy (the holders too), with the same room.
    VariableBool(const VariableBool& other);
    VariableBool& operator=(const VariableBool& other);

    /// Adds a holder (once), then updates the flag.
    void Add(const void* o);
    /// Removes a holder if present, then updates the flag.
    void Remove(const void* o);
    /// Removes every holder, then updates the flag.
    void Clear();
    /// Sets the flag from the holders; calls OnChange when it changed.
    void UpdateValue();
    /// Calls OnChange with the current flag, changed or not.
    void FireOnChange();
    /// Calls OnChange with the current flag, changed or not.
    void NotifyOnChange();
    /// The flag.
    bool Value() const { return value; }

    /// Called with the new flag.
    OnChangeDelegate OnChange;

private:
    // Each holder once. A few at most, so a list that keeps its room rather than a set that
    // allocates a node per hold (a roll holds the flag each time).
    static constexpr size_t kHolders = 4;
    std::vector<const void*> objects;
    bool value = false;
};
