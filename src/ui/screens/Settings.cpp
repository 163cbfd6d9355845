/*
 * Caches the two audio options in static fields, so they can be read without a Settings object in
 * the scene. The getters and setters all go through LoadOptions, which copies the profile's values
 * once. A setter then updates the field, the profile and the listeners, in that order.
 */
#include "ui/screens/Settings.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/Singletons.h"
#include "engine/scene/ComponentRegistration.h"

engine::Event<> Settings::onOptionChanged;

namespace {

bool resetRegistered = false;

const bool registered = [] {
    engine::ComponentRegistry::Register<Settings>("Settings");
    return true;
}();

}  // namespace

void Settings::LoadOptions() {
    // The reset callback restores the defaults and clears this flag too, so the next load
    // registers it again.
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Singletons::Register([] {
            _optionsLoaded = false;
            _optionSound = _optionEffect = true;
            onOptionChanged.Clear();
            resetRegistered = false;
        });
    }
    if (_optionsLoaded) return;
    _optionsLoaded = true;
    GameDataInfo& profile = GameDataInfo::Instance();
    _optionSound = profile.OptionSound();
    _optionEffect = profile.OptionEffect();
}

void Settings::Awake() {
    LoadOptions();
}

bool Settings::optionSound() {
    LoadOptions();
    return _optionSound;
}

bool Settings::optionEffect() {
    LoadOptions();
    return _optionEffect;
}

void Settings::SetOptionSound(bool value) {
    // Loading comes first: with music stored as off, the unloaded field still says true, and
    // switching it on would return early.
    LoadOptions();
    if (_optionSound == value) return;
    _optionSound = value;
    GameDataInfo::Instance().SetOptionSound(value);
    onOptionChanged.Invoke();
}

void Settings::SetOptionEffect(bool value) {
    LoadOptions();
    if (_optionEffect == value) return;
    _optionEffect = value;
    GameDataInfo::Instance().SetOptionEffect(value);
    onOptionChanged.Invoke();
}
