#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

/// The parent of an authored curve's markers, with the colour the curve is drawn in.
class CurveParent : public engine::Behaviour {
public:
    engine::Color color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
};
