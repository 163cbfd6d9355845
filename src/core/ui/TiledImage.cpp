#include "core/ui/TiledImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TiledImage>("TiledImage").RequireTransform("RectTransform");
    return true;
}();
}  // namespace

void TiledImage::OnRectTransformDimensionsChange() {
    RawImage::OnRectTransformDimensionsChange();
    UpdateTiling();
}

void TiledImage::UpdateTiling() {
    Texture* tex = texture();
    RectTransform* rt = rectTransform();
    if (tex == nullptr || rt == nullptr || tex->width() <= 0 || tex->height() <= 0) return;
    const float scale = canvas() != nullptr ? canvas()->scaleFactor() : 1.0f;
    const Rect r = rt->rect();
    SetUvRect(Rect(0.0f, 0.0f, r.width / static_cast<float>(tex->width()) * scale,
                   r.height / static_cast<float>(tex->height()) * scale));
}

}  // namespace Kro::UI
