/*
 * Registers the click component with its RectTransform requirement and its panel name field, and
 * reports each click under that name, so "shop" is sent as ui_click_screen_shop.
 */
#include "sdk/UmEventClickBtn.h"

#include "engine/scene/ComponentRegistration.h"
#include "online/OlmoCloud.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<UmEventClickBtn>("UmEventClickBtn")
        .RequireTransform("RectTransform")
        .Field("toPanelString", &UmEventClickBtn::toPanelString);
    return true;
}();
}  // namespace

void UmEventClickBtn::OnPointerClick(engine::ui::PointerEventData&) {
    if (toPanelString.empty()) return;
    OlmoCloud::Instance().Statistics("", "", "ui_click_screen_" + toPanelString, 0, 0, nullptr);
}
