#include "ui/framework/UISlideInTopRunTip.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

void UISlideInTopRunTip::SetupSlideTopRunTip(const std::string& message) {
    gameObject()->SetActive(true);
    // The first activation of a banner places and hides it; it then shows on the second.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (tipLabel != nullptr) tipLabel->SetText(message);
    SlideIn();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UISlideInTopRunTip>("UISlideInTopRunTip")
        .RequireTransform("RectTransform")
        .Field("tipLabel", &UISlideInTopRunTip::tipLabel)
        .Field("posOff", &UISlideIn::posOff)
        .Field("posOn", &UISlideIn::posOn);
    return true;
}();

}  // namespace
