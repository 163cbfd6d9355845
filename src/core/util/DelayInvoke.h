#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

/// Runs an action once after a delay, on a hidden host object that survives scene loads. The host has
/// no per-frame callbacks, so it costs nothing while idle; its routines still run.
class DelayInvoke : public engine::Behaviour {
public:
    /// Makes the host object "DelayInvoke" unless it exists.
    static void init();
    /// Calls `action` after `delayTime` seconds of scaled time (or of real time with ignoreTimeScale);
    /// returns the handle of the routine that waits.
    static engine::RoutineHandle delayDo(std::function<void()> action, float delayTime,
                                         bool ignoreTimeScale = false);
    /// A routine that waits `delayTime` seconds of scaled time, then calls `action` (if set).
    static engine::Routine start(std::function<void()> action, float delayTime);
    /// A routine that waits `delayTime` seconds of real time, checked once a frame from its first step,
    /// then calls `action` (if set).
    static engine::Routine startIgnoreTimeScale(std::function<void()> action, float delayTime);
    /// Stops a delay started by delayDo; its action is never called. A null handle does nothing.
    static void stopCoroutine(engine::RoutineHandle cor);

    /// Records this component as the host.
    void Awake() override;

    /// Whether the host object has been made.
    static inline bool hasInit = false;
    /// The host component.
    static inline engine::Ref<DelayInvoke> instance;
};
