#pragma once

#include "engine/math/Vector2.h"

/// A scroll list that takes clicks on its elements at a screen position.
class IScrollClick {
public:
    virtual ~IScrollClick() = default;
    virtual void ScrollClicked(const engine::Vector2& position) = 0;
};
