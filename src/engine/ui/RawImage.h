#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// A graphic that draws a texture (or a part of it) over its rectangle.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other);

    /// The texture drawn, or null (the rectangle in its colour).
    Texture* texture() const;
    void SetTexture(Texture* value);
    /// The part of the texture shown, in texture coordinates.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& value);
    /// Sizes the rectangle to the shown part of the texture in pixels.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
