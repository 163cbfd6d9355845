#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class IChild;

/// Places its active children (those offering IChild) at 0, offset, 2 x offset, ... in child order,
/// every frame.
class Grid : public engine::Behaviour {
public:
    std::vector<IChild*> childrens;
    engine::Vector3 offset;
    engine::Vector3 pos;

    void Start() override;
    void Update() override;
};
