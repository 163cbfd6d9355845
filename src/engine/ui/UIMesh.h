#pragma once

#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine::ui {

/// The mesh a graphic draws: vertices and triangles (three indices each).
struct UIMesh {
    /// The vertices in order.
    std::vector<UIVertex> vertices;
    /// Triangle corners as indices into the vertices.
    std::vector<int> indices;
};

}  // namespace engine::ui
