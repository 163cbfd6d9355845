/*
 * Keeps the authored local scale and position in Awake, then on every enabling sets the scale from
 * them by device class and, for the small, medium and large classes, shifts the position by the
 * offset that anchorType picks.
 */
#include "ui/framework/UIScaleDown3dModels.h"

#include "core/util/DeviceInfo.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UIScaleDown3dModels>("UIScaleDown3dModels")
        .Field("anchorType", &UIScaleDown3dModels::anchorType);
    return true;
}();
}  // namespace

void UIScaleDown3dModels::Awake() {
    baseScale_ = transform()->localScale();
    basePosition_ = transform()->localPosition();
}

void UIScaleDown3dModels::OnEnable() {
    float scale = 1.0f;
    bool phone = false;
    switch (DeviceInfo::Instance().formFactor) {
        case DeviceInfo::FormFactor::iPad:
            scale = 0.9f;
            break;
        case DeviceInfo::FormFactor::iPhone5:
            scale = 0.75f;
            break;
        case DeviceInfo::FormFactor::small:
        case DeviceInfo::FormFactor::medium:
        case DeviceInfo::FormFactor::large:
            scale = 0.85f;
            phone = true;
            break;
        default:
            // Other form factors keep whatever pose the transform has.
            return;
    }
    transform()->SetLocalScale(baseScale_ * scale);
    if (!phone) return;
    static const Vector3 offsets[3] = {
        {-80.0f, -39.0f, 20.0f}, {-75.0f, 10.0f, 30.0f}, {75.0f, 10.0f, 30.0f}};
    // An anchorType outside 0 to 2 leaves the position alone. With a base x of 100 and anchorType
    // 1, x becomes 100 - 75 = 25.
    if (anchorType >= 0 && anchorType < 3) transform()->SetLocalPosition(basePosition_ + offsets[anchorType]);
}
