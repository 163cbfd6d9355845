#pragma once

#include "track/objects/IPickup.h"

namespace engine {
class MeshFilter;
}

/// A helmet jigsaw block. Every block on the track shows the same block, drawn by the manager.
class JigsawPickup : public IPickup {
public:
    int id = 0;
    /// The block's model (the mesh is not swapped headless).
    engine::MeshFilter* meshFilter = nullptr;
    int blockId = 0;
    int helmetId = 0;

    /// Base set-up, then registers with the jigsaw manager.
    void Awake() override;
    /// Scores and counts the block, then has the manager draw the next one.
    void NotifyPickup(PickupParticles* pickupParticles) override;
    /// Takes the ids of the block to show (the model itself is not swapped headless).
    void UpdateModel(int newBlockId, int newHelmetId);
};
