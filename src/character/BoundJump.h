#pragma once

/// The bounce-jump state. So far its active flag; the jump comes with the power-up states.
class BoundJump {
public:
    /// True while a bounce jump runs.
    static inline bool isActive = false;
};
