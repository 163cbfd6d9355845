#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

/// Lets an authored sequence show one virtual camera alone.
class VirtualCameraTrigger : public engine::Behaviour {
public:
    /// The virtual camera this trigger shows (set in the scene).
    engine::VirtualCamera* virtualCamera = nullptr;

    /// Shows the trigger's virtual camera alone (`solo`), or clears that choice.
    void Live(bool solo);
};
