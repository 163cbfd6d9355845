#pragma once

#include <string>

namespace engine {

class Behaviour;

/// A part of the engine that takes part in the frame (physics, animation, web requests, ...).
/// Systems register themselves when first used; the frame calls them at fixed points.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Step 2: after touches and keys are read.
    virtual void OnInput() {}
    /// Step 3: after the FixedUpdate callbacks of one fixed step (physics, triggers).
    virtual void OnFixedStep() {}
    /// Step 5: before routines resume (web requests and scene loads are polled here).
    virtual void OnBeforeRoutines() {}
    /// Step 6: animation advances.
    virtual void OnAnimation() {}
    /// After LateUpdate (visibility, audio).
    virtual void OnAfterLateUpdate() {}
    /// Step 8: end of the frame, after deferred destroys.
    virtual void OnEndOfFrame() {}
    /// When the application is paused or resumed.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Engine::Reset: drop every piece of state.
    virtual void OnReset() {}
};

/// The frame loop. Tick(dt) runs one frame, always in this order: native messages, input, fixed
/// steps (FixedUpdate, physics, triggers), Update in execution order, routines, animation,
/// LateUpdate, end of frame (deferred destroys, freed routines, settings flush).
class Engine {
public:
    /// Runs one frame of `dt` real seconds.
    static void Tick(float dt);
    /// Runs `frames` frames of `dt` seconds each.
    static void Run(int frames, float dt = 1.0f / 60.0f);

    /// Registers a system (not owned); registering twice does nothing.
    static void AddSystem(EngineSystem* system);
    /// Removes a system.
    static void RemoveSystem(EngineSystem* system);

    /// Sends OnApplicationPause to every active behaviour and flushes the settings store.
    static void SetApplicationPaused(bool paused);
    /// Sends OnApplicationFocus to every active behaviour.
    static void SetApplicationFocus(bool focus);
    /// Sends OnApplicationQuit, flushes the settings store and marks the application as quitting.
    static void Quit();
    /// Whether Quit was called.
    static bool IsQuitting();

    /// Destroys every scene and object, stops every routine, resets the clocks and every
    /// registered singleton and system (tests call it between cases).
    static void Reset();

    /// The number of engine-hosted routines still running.
    static int RunningRoutineCount();
    /// Whether the hosted routine with this id is still running.
    static bool IsRoutineRunning(unsigned id);
    /// The number of behaviours on the Update list.
    static int UpdateListSize();
};

}  // namespace engine
