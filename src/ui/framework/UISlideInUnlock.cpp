#include "ui/framework/UISlideInUnlock.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

void UISlideInUnlock::SetupSlideInUnlock(const std::string& message) {
    gameObject()->SetActive(true);
    // The first activation of a banner places and hides it; it then shows on the second.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (UnlockName != nullptr) UnlockName->SetText(message);
    SlideIn();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UISlideInUnlock>("UISlideInUnlock")
        .RequireTransform("RectTransform")
        .Field("UnlockName", &UISlideInUnlock::UnlockName)
        .Field("posOff", &UISlideIn::posOff)
        .Field("posOn", &UISlideIn::posOn);
    return true;
}();

}  // namespace
