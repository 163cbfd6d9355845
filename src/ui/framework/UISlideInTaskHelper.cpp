#include "ui/framework/UISlideInTaskHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

void UISlideInTaskHelper::SetupSlideInTask(const std::string& message) {
    gameObject()->SetActive(true);
    // The first activation of a banner places and hides it; it then shows on the second.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (line1 != nullptr) line1->SetText(message);
    SlideIn();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UISlideInTaskHelper>("UISlideInTaskHelper")
        .RequireTransform("RectTransform")
        .Field("line1", &UISlideInTaskHelper::line1)
        .Field("posOff", &UISlideIn::posOff)
        .Field("posOn", &UISlideIn::posOn);
    return true;
}();

}  // namespace
