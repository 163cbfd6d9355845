#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

/// A hidden host on which code without a scene object of its own starts routines. It survives scene
/// loads.
class CoroutineC : public engine::Behaviour {
public:
    /// The host, made (object "CoroutineC") when there is none or it was destroyed.
    static CoroutineC* Instance();
    /// Starts `routine` on the host and returns its handle.
    engine::RoutineHandle StartCoroutineC(engine::Routine routine);

    /// Keeps the host's object across scene loads.
    void Awake() override;

private:
    static inline engine::Ref<CoroutineC> _instance;
};
