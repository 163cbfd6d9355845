#pragma once

#include "run/BaseGameManager.h"

/// The manager of a race against recorded ghost runs. So far only its place among the modes; the
/// race itself comes with RacePlayer and SingleRaceHandleData.
class RaceManager : public BaseGameManager {
public:
    /// The manager in the loaded scenes, or null.
    static RaceManager* Instance();
    /// Registers the first manager and takes the references.
    void Awake() override;
};
