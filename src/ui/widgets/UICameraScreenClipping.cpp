/*
 * Narrows a camera's viewport to a horizontally centred band. Awake caches the camera and Start
 * applies the full-screen band once, so a later change of size or mode needs another
 * CalculateClipping call.
 */
#include "ui/widgets/UICameraScreenClipping.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIScreen.h"
#include "ui/framework/UIBaseScreen.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UICameraScreenClipping>("UICameraScreenClipping");
    return true;
}();
}  // namespace

void UICameraScreenClipping::Awake() {
    _cam = GetComponent<Camera>();
}

void UICameraScreenClipping::Start() {
    if (_cam == nullptr) {
        Debug::LogError("The UICameraScreenClipping script is not attached to a Camera");
        return;
    }
    CalculateClipping(false);
}

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
    if (_cam != nullptr) _cam->SetRect(ClippingRect(_cam->rect(), popupSizedClip));
}

Rect UICameraScreenClipping::ClippingRect(const Rect& viewport, bool popupSizedClip) {
    Rect r = viewport;
    if (UIBaseScreen::IsOutOfProportion()) {
        // Both pairs are centred: 0.085 + 0.83 / 2 and 0.05 + 0.9 / 2 equal 0.5.
        r.x = popupSizedClip ? 0.085f : 0.05f;
        r.width = popupSizedClip ? 0.83f : 0.9f;
        return r;
    }
    // The reference width in whole units, as the layouts were measured.
    const int height = ui::UIScreen::height();
    // Multiplying first keeps precision in integer division. A 1080 x 1920 screen gives 270, so a
    // popup is 265 / 270 = 0.98 wide. A result of 0 would divide by zero below, hence the early
    // return.
    const int reference = height > 0 ? ui::UIScreen::width() * 480 / height : 0;
    if (reference <= 0) return r;
    r.width = static_cast<float>(popupSizedClip ? kPopupWidth : kScreenWidth) / static_cast<float>(reference);
    r.x = 0.5f - r.width / 2.0f;
    return r;
}
