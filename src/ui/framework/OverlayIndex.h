#pragma once

#include "engine/core/Behaviour.h"

/// Carries an index for the overlay that shows this object.
class OverlayIndex : public engine::Behaviour {
public:
    int index = 0;
};
