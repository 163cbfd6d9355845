#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

/// The base of the components whose children are alternatives: a lay keeps some children and
/// switches the others off.
class Randomizer : public engine::Behaviour {
public:
    /// Appends the children that should appear to `objects` and switches the others off.
    virtual void PerformRandomizer(std::vector<engine::GameObject*>& objects) = 0;
    /// Switches every child off; each piece does it for its randomizers at creation.
    void InitializeRandomizer();
};
