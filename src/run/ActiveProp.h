#pragma once

#include "core/profile/PropType.h"

/// One active power-up with its remaining time; shared with the attachment that shows it.
struct ActiveProp {
    /// The power-up kind.
    PropType type = PropType::_notset;
    /// Seconds still to run.
    float timeLeft = 0.0f;
    /// Seconds of the full duration (for displays of the remaining fraction).
    float time = 0.0f;
    /// Game time at which the entry was created.
    float timeActivated = 0.0f;
};
