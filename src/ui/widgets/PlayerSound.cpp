/*
 * Plays one clip in answer to one configured event. Every callback passes its own event to PlayOn,
 * which ignores it unless it equals the trigger, so an object needs a component per event that
 * should sound. Volume limits and repeat suppression are left to NGUITools::PlaySound.
 */
#include "ui/widgets/PlayerSound.h"

#include "engine/core/GameObject.h"
#include "engine/scene/AssetCodecs.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "ui/widgets/NGUITools.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<PlayerSound>("PlayerSound")
        .Field("audioClip", &PlayerSound::audioClip)
        .Field("trigger", &PlayerSound::trigger)
        .Field("volume", &PlayerSound::volume)
        .Field("pitch", &PlayerSound::pitch);
    return true;
}();
}  // namespace

bool PlayerSound::canPlay() const {
    if (!enabled()) return false;
    const auto* button = GetComponent<ui::Button>();
    // An object without a button may always sound; one with a button stays silent while the button
    // is inactive.
    return button == nullptr || button->isActiveAndEnabled();
}

void PlayerSound::PlayOn(Trigger event, bool checkButton) {
    if (trigger != event) return;
    if (checkButton && !canPlay()) return;
    NGUITools::PlaySound(audioClip, volume, pitch);
}

void PlayerSound::OnEnable() {
    PlayOn(Trigger::OnEnable, false);
}

void PlayerSound::OnDisable() {
    // Skips the canPlay check, which would reject a component that has just been disabled.
    PlayOn(Trigger::OnDisable, false);
}

void PlayerSound::OnPointerClick(ui::PointerEventData& /*eventData*/) {
    PlayOn(Trigger::OnClick, true);
}

void PlayerSound::OnPointerEnter(ui::PointerEventData& /*eventData*/) {
    PlayOn(Trigger::OnMouseOver, true);
}

void PlayerSound::OnPointerExit(ui::PointerEventData& /*eventData*/) {
    PlayOn(Trigger::OnMouseOut, true);
}

void PlayerSound::OnPointerDown(ui::PointerEventData& /*eventData*/) {
    PlayOn(Trigger::OnPress, true);
}

void PlayerSound::OnPointerUp(ui::PointerEventData& /*eventData*/) {
    PlayOn(Trigger::OnRelease, true);
}
