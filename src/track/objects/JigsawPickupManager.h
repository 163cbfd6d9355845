#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

class JigsawPickup;

/// The one jigsaw block all jigsaw pickups on the track show: drawn at run start and again after
/// each pickup.
class JigsawPickupManager : public engine::Behaviour {
public:
    /// The registered pickups, each once.
    std::vector<engine::Ref<JigsawPickup>> jigsawPickups;
    int helmetId = 0;
    int blockId = 0;

    /// The manager in the loaded scenes, or null.
    static JigsawPickupManager* Instance();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Registers a pickup (a second registration is ignored).
    void AddJigsawPickup(JigsawPickup* pickup);
    /// Draws the next block and gives it to every registered pickup.
    void UpdateJigsaw();
    /// A run started: the helmet being unlocked, then a fresh block.
    void OnGameStarted();
};
