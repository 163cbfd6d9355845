#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

/// The red dots of one menu button, each with the mask of the notice kinds that light it.
class Notification : public engine::Behaviour {
public:
    /// The dots.
    std::vector<engine::ui::Image*> dots;
    /// One mask per dot: bit i stands for notice kind i.
    std::vector<int> ids;

    /// Switches dot `id` on or off; an id outside the dots does nothing.
    void SetNotification(int id, bool value);
    /// The masks.
    const std::vector<int>& GetIds() const { return ids; }
};
