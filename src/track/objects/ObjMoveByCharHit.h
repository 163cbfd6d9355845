#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}  // namespace engine

/// An object the runner knocks ahead of itself: it flies up and on in front of the runner for two
/// seconds, then jumps back to its place.
class ObjMoveByCharHit : public engine::Behaviour {
public:
    float speed_y = 0.0f;
    float speed_z = 0.0f;
    bool beginMove = false;
    float objFlyTime = 0.0f;
    /// Its place on the piece (local to its parent), so that it flies from and returns to the
    /// piece as laid now.
    engine::Vector3 originalPos;

    /// How long a knock lasts.
    static constexpr float kFlySeconds = 2.0f;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
};
