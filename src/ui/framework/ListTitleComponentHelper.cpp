/*
 * Registers a two-label list title and fills in its texts.
 */
#include "ui/framework/ListTitleComponentHelper.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

namespace {
// The lambda runs during static initialisation, and the constant exists to trigger that call.
const bool registered = [] {
    engine::ComponentRegistry::Register<ListTitleComponentHelper>("ListTitleComponentHelper")
        .Field("bigLabel", &ListTitleComponentHelper::bigLabel)
        .Field("smallLabel", &ListTitleComponentHelper::smallLabel);
    return true;
}();
}  // namespace

void ListTitleComponentHelper::Setup(const std::string& text, const std::string& descripe,
                                     const engine::Color& /*colour*/) {
    // Each label is tested on its own, so a title with only one of them still gets its text.
    if (bigLabel != nullptr) bigLabel->SetText(text);
    if (smallLabel != nullptr) smallLabel->SetText(descripe);
}
