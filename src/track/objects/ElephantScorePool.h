#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

/// A small pool of the score markers shown over obstacles the elephant knocks away.
class ElephantScorePool : public engine::Behaviour {
public:
    /// The first pool created.
    static inline ElephantScorePool* instance = nullptr;
    std::vector<engine::GameObject*> poolObjs;
    /// The marker template.
    engine::GameObject* elephantScoreObj = nullptr;
    /// While set, a full pool gives none instead of growing.
    bool isLockPool = false;
    int currentIndex = 0;
    int poolAmount = 6;

    /// Makes `poolAmount` switched-off markers.
    void Awake() override;
    void OnDestroy() override;
    /// The next marker not in use, searching on from the last one given; grows by one when all are in
    /// use unless locked (then null).
    engine::GameObject* GetPoolObj();

private:
    engine::GameObject* MakeOne();
};
