/*
 * Registers a button's dots and masks and switches single dots by index.
 */
#include "ui/framework/Notification.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"

void Notification::SetNotification(int id, bool value) {
    // With two dots, ids 0 and 1 pass. The negative test comes before the cast to size_t; an empty
    // slot is skipped below.
    if (id < 0 || id >= static_cast<int>(dots.size())) return;
    if (engine::ui::Image* dot = dots[static_cast<size_t>(id)]) dot->gameObject()->SetActive(value);
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<Notification>("Notification")
        .Field("dots", &Notification::dots)
        .Field("ids", &Notification::ids);
    return true;
}();

}  // namespace
