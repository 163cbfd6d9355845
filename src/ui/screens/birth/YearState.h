#pragma once

#include "engine/math/Vector3.h"

/// One slot of the year wheel: how an item standing there looks.
class YearState {
public:
    float alpha = 1.0f;
    float scale = 1.0f;
    engine::Vector3 localPosition;
};
