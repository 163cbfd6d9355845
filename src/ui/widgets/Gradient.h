#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

/// A two-colour mesh effect whose colours are carried to a step that only doubles the vertices (each
/// followed by an unchanged copy); it changes no colour.
class Gradient : public engine::ui::BaseMeshEffect {
public:
    const engine::Color& topColor() const { return topColor_; }
    void SetTopColor(const engine::Color& value);
    const engine::Color& bottomColor() const { return bottomColor_; }
    void SetBottomColor(const engine::Color& value);

    void ModifyMesh(engine::ui::VertexHelper& vh) override;

private:
    engine::Color topColor_{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Color bottomColor_{0.0f, 0.0f, 0.0f, 0.5f};
};
