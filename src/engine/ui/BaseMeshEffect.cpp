/*
 * Enabling, disabling or animating an effect marks the vertices of the graphic on the same object
 * dirty; without a graphic nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    SetGraphicDirty();
}
void BaseMeshEffect::OnDisable() {
    SetGraphicDirty();
}
void BaseMeshEffect::OnDidApplyAnimationProperties() {
    SetGraphicDirty();
}

}  // namespace engine::ui
