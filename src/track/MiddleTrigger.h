#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class Transform;
class VirtualCamera;
}  // namespace engine

class CharacterCamera;

/// The zone at the start of a cut-scene piece: it takes the runner to the middle lane and hands it
/// to the scripted-movement state, and brings the piece's cut-scene cameras on.
class MiddleTrigger : public engine::Behaviour {
public:
    /// The runner's camera, taken when the trigger is created.
    CharacterCamera* characterCamera = nullptr;
    /// The cut-scene's camera, or null.
    engine::VirtualCamera* mainCamera = nullptr;
    /// Where the cut-scene camera starts, or null.
    engine::Transform* _cameraStart = nullptr;
    /// The virtual camera found on `_cameraStart` when the trigger is created, or null.
    engine::VirtualCamera* startCamera = nullptr;
    /// Handed to the scripted-movement state: the opening of a city.
    bool start = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
