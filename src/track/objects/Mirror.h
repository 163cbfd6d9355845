#pragma once

#include <vector>

#include "track/objects/BaseO.h"

/// Flips the layout of its direct children left to right at random on each activation.
class Mirror : public BaseO {
public:
    /// The direct children, recorded at creation.
    std::vector<engine::Transform*> children;

    /// Subscribes and records the children.
    void Awake() override;
    /// Multiplies every recorded child's local x by -1 or +1, with equal chance.
    void OnActivate() override;
    /// Makes room for the children when the object is copied (a piece made at load), since the
    /// recording comes at the first activation, in the middle of a run.
    void RemapReferences(const engine::CloneMap& map) override;
};
