#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Kro {

/// A behaviour that caches its own transform.
class KroMono : public engine::Behaviour {
public:
    /// The object's transform, looked up on first read and again whenever the cached one is gone.
    engine::Transform* trans();

private:
    engine::Ref<engine::Transform> m_transform;
};

}  // namespace Kro
