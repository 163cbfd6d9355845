/*
 * Puts a text into the info banner and leaves the motion and the timers to UISlideIn.
 */
#include "ui/framework/UISlideInInfo.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

void UISlideInInfo::Awake() {
    // A missing label is only logged: the base Awake must still place and hide the banner, and
    // SetupSlideInInfo later slides it in without setting a text.
    if (info == nullptr) engine::Debug::LogError("Price label is not set in the UISlideInOfferPayouHelper");
    UISlideIn::Awake();
}

void UISlideInInfo::SetupSlideInInfo(const std::string& message) {
    gameObject()->SetActive(true);
    // The first activation of a banner places and hides it; it then shows on the second.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (info != nullptr) info->SetText(message);
    SlideIn();
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UISlideInInfo>("UISlideInInfo")
        .RequireTransform("RectTransform")
        .Field("info", &UISlideInInfo::info)
        .Field("posOff", &UISlideIn::posOff)
        .Field("posOn", &UISlideIn::posOn);
    return true;
}();

}  // namespace
