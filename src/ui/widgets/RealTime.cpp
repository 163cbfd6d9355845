/*
 * Forwards both calls to the engine's unscaled clock, keeping no state.
 */
#include "ui/widgets/RealTime.h"

#include "engine/core/Time.h"

float RealTime::time() {
    return engine::Time::unscaledTime();
}

float RealTime::deltaTime() {
    return engine::Time::unscaledDeltaTime();
}
