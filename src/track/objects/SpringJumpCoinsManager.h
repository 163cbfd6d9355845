#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class SpawnObject;
class SpawnPool;
class TrackController;

/// The spring jump's coin rows across the three lanes.
class SpringJumpCoinsManager : public engine::Behaviour {
public:
    SpawnPool* pool = nullptr;
    std::vector<SpawnObject*> objs;
    TrackController* trackController = nullptr;

    void Start() override;
    /// Three coins across the lanes at z, `height` up.
    void placeRow(float z, float height);
    /// One coin in the lane after lane coordinate x.
    void placeRowByContinueJump(float z, float height, float x);
    void MoveCoin(const engine::Vector3& position);
    void ReleaseCoins();
};
