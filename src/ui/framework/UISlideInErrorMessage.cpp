#include "ui/framework/UISlideInErrorMessage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

void UISlideInErrorMessage::SetupErrorMessage(const std::string& message) {
    gameObject()->SetActive(true);
    // The first activation of a banner places and hides it; it then shows on the second.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (messageLabel != nullptr) messageLabel->SetText(message);
    SlideIn();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UISlideInErrorMessage>("UISlideInErrorMessage")
        .RequireTransform("RectTransform")
        .Field("messageLabel", &UISlideInErrorMessage::messageLabel)
        .Field("posOff", &UISlideIn::posOff)
        .Field("posOn", &UISlideIn::posOn);
    return true;
}();

}  // namespace
