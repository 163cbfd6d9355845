/*
 * Supplies a textured quad to the graphic's mesh. The setters store a value and mark the vertices
 * dirty, while an equal value marks nothing; OnPopulateMesh builds the quad from the adjusted
 * rectangle, the colour and uvRect_. SetNativeSize goes the other way, from the texture and
 * uvRect_ to the size of the RectTransform.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RawImage>("RawImage")
        .RequireTransform("RectTransform")
        .Property("uvRect", &RawImage::SetUvRect);
    return true;
}();

}  // namespace

RawImage::RawImage(const RawImage& other)
    : Graphic(other), texture_(other.texture_), uvRect_(other.uvRect_) {}

Texture* RawImage::texture() const {
    return texture_.Get();
}

void RawImage::SetTexture(Texture* value) {
    if (texture_.Get() == value) return;
    texture_ = value;
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& value) {
    if (value == uvRect_) return;
    uvRect_ = value;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const Texture* t = texture();
    RectTransform* rt = rectTransform();
    if (t == nullptr || rt == nullptr) return;
    // With the anchors joined there is no span to add, so the size delta is the whole size: a 256
    // by 128 texture with a uvRect_ 0.5 wide and 1 high gives 128 by 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(
        Vector2(std::round(t->width() * uvRect_.width), std::round(t->height() * uvRect_.height)));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    AddQuad(vh, r.min(), r.max(), Color32(color()), uvRect_.min(), uvRect_.max());
}

}  // namespace engine::ui
