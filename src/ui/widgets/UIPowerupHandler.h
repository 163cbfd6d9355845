#pragma once

#include "core/collections/Pool.h"
#include "engine/math/Vector2.h"
#include "ui/widgets/UIPowerupHelper.h"

/// The in-run row of power-up timers: one slot per running power-up but the helmet.
class UIPowerupHandler : public Pool<UIPowerupHelper> {
public:
    /// The step between slots and the first slot's place.
    engine::Vector2 _offset{150.0f, 200.0f};
    engine::Vector2 _init{50.0f, 150.0f};
    /// Slots side by side (else one above the other).
    bool hori = false;

    /// Fills the pool and makes room for its slots, so a run's power-ups take slots without allocating.
    void Awake() override;
    void Update() override;
    /// The offset of slot `i` along the row.
    float getNumberOfSpacesofWight(int i) const;
    /// Gives back the slots from `count` on.
    void Put(int count);
};
