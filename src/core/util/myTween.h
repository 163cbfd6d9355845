#pragma once

#include <functional>

#include "engine/core/Routine.h"

/// Routines that move a float from a start to an end value over a duration, handing each value to a
/// callback: the first value (the start) in the step the routine starts, the last exactly the end. The
/// caller starts the routine on its own object.
class myTween {
public:
    /// Called when a scaled-time tween ends (optional).
    static inline std::function<void()> complete;

    /// A tween from 0 to 1 over `duration` seconds of scaled time.
    static engine::Routine To(float duration, std::function<void(float)> callback);
    /// A tween from `startValue` to `endValue` over `duration` seconds of scaled time; a missing callback
    /// only suppresses the values.
    static engine::Routine To(float duration, float startValue, float endValue,
                              std::function<void(float)> callback);
    /// The same in real time (not stopped by a time scale of 0); needs a callback (without one, logs and
    /// returns an empty routine); does not call `complete`.
    static engine::Routine RealtimeTo(float duration, float startValue, float endValue,
                                      std::function<void(float)> callback);

private:
    static engine::Routine Run(float duration, float startValue, float endValue,
                               std::function<void(float)> callback, bool realTime);
};
