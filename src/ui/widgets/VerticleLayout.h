#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class RectTransform;
}

/// Stacks listed rectangles from `init` downwards by `offset` at the end of a frame in which it was
/// marked dirty; inactive ones take no place.
class VerticleLayout : public engine::Behaviour {
public:
    std::vector<engine::ui::RectTransform*> rectTransforms;
    /// The first y.
    int init = 0;
    /// The step between placed rectangles.
    int offset = 0;

    bool Dirty() const { return dirty_; }
    /// Setting true relays out at the end of the frame.
    void SetDirty(bool value) { dirty_ = value; }

    void LateUpdate() override;

private:
    bool dirty_ = false;
};
