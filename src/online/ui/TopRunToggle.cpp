/*
 * Switches a tab between its highlighted and dimmed looks, using the title colour that Awake
 * saved.
 */
#include "online/ui/TopRunToggle.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<TopRunToggle>("TopRunToggle")
        .Field("background", &TopRunToggle::background)
        .Field("icon", &TopRunToggle::icon)
        .Field("title", &TopRunToggle::title);
    return true;
}();

}  // namespace

void TopRunToggle::Awake() {
    // This has to happen before the first Toggle(false), which paints the title white and would
    // make white the saved colour.
    if (title != nullptr) titleColor_ = title->color();
}

void TopRunToggle::Toggle(bool value) {
    if (background != nullptr) background->SetActive(value);
    if (icon != nullptr) icon->SetActive(value);
    if (title != nullptr) title->SetColor(value ? titleColor_ : engine::Color::white());
}
