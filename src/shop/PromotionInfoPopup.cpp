/*
 * Registers the popup and its inherited destroyWhenHide field under its name during static
 * initialisation; the constant exists to run the lambda.
 */
#include "shop/PromotionInfoPopup.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<PromotionInfoPopup>("PromotionInfoPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide);
    return true;
}();
}  // namespace
