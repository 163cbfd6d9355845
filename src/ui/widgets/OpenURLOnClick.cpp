/*
 * Registers the component and filters clicks: a URL is opened only with a HyperlinkText on the
 * object and a target that is not empty.
 */
#include "ui/widgets/OpenURLOnClick.h"

#include "engine/io/Application.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/HyperlinkText.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<OpenURLOnClick>("OpenURLOnClick");
    return true;
}();
}  // namespace

void OpenURLOnClick::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {
    if (GetComponent<HyperlinkText>() == nullptr) return;
    if (!linkTarget_.empty()) engine::Application::OpenURL(linkTarget_);
}
