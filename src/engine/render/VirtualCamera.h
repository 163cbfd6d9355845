#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

/// A camera pose that a cut-scene can show in place of the game's camera. The virtual-camera system
/// shows at most one of them alone (solo); by default none is.
class VirtualCamera : public Behaviour {
public:
    /// The lens's vertical field of view in degrees, which the game's camera takes while this one is live.
    float fieldOfView = 60.0f;

    /// The camera shown alone, or null.
    static VirtualCamera* SoloCamera() { return solo_.Get(); }
    /// Shows `camera` alone, or clears the choice with null.
    static void SetSoloCamera(VirtualCamera* camera) { solo_ = camera; }

private:
    static inline Ref<VirtualCamera> solo_;
};

}  // namespace engine
