/*
 * Records the anchored position in Awake and reapplies it on every enable, lowered for one device
 * type.
 */
#include "ui/widgets/SliderImage.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<SliderImage>("SliderImage").RequireTransform("RectTransform");
    return true;
}();
}  // namespace

void SliderImage::Awake() {
    // On a plain transform this gives null, and OnEnable then does nothing.
    rect_ = dynamic_cast<ui::RectTransform*>(transform());
    if (rect_ != nullptr) originAnchoredPosition = rect_->anchoredPosition();
}

void SliderImage::OnEnable() {
    if (rect_ == nullptr) return;
    // Starts from the stored origin, so repeated enables never add up the 66 units.
    Vector2 p = originAnchoredPosition;
    const UIScreenController* ui = UIScreenController::Instance();
    if (ui != nullptr && ui->curDeviceType == UIScreenController::DeviceType::iPhoneX) p.y -= 66.0f;
    rect_->SetAnchoredPosition(p);
}
