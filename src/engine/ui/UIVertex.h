#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::ui {

/// One vertex of a UI mesh: position in the graphic's local space, colour and texture channels.
struct UIVertex {
    /// Position in the graphic's local space.
    Vector3 position;
    /// Normal (facing the viewer).
    Vector3 normal{0.0f, 0.0f, -1.0f};
    /// Tangent.
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    /// Vertex colour.
    Color32 color{255, 255, 255, 255};
    /// Texture channel 0 (the sprite's or texture's coordinates).
    Vector4 uv0;
    /// Texture channel 1.
    Vector4 uv1;
    /// Texture channel 2.
    Vector4 uv2;
    /// Texture channel 3.
    Vector4 uv3;
};

}  // namespace engine::ui
