#pragma once

#include <string>

#include "track/objects/BaseO.h"

class SpawnObject;
class SpawnPool;

/// Places one pooled object on its own spot.
class ObjectPlaceholder : public BaseO {
public:
    std::string poolName = "Coin";
    SpawnPool* pool = nullptr;
    SpawnObject* spawnObject = nullptr;

    void Awake() override;
    void OnActivate() override;
    void OnDeactivate() override;
};
