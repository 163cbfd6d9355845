#include "ui/screens/Settings.h"

#include <optional>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Singletons.h"

engine::Event<> Settings::onOptionChanged;

namespace {

std::optional<bool> sound;
std::optional<bool> effect;
bool registered = false;

void EnsureRegistered() {
    if (registered) return;
    registered = true;
    engine::Singletons::Register([] {
        sound.reset();
        effect.reset();
        Settings::onOptionChanged.Clear();
        registered = false;
    });
}

}  // namespace

bool Settings::optionSound() {
    EnsureRegistered();
    if (!sound) sound = GameDataInfo::Instance().OptionSound();
    return *sound;
}

bool Settings::optionEffect() {
    EnsureRegistered();
    if (!effect) effect = GameDataInfo::Instance().OptionEffect();
    return *effect;
}

void Settings::SetOptionSound(bool value) {
    EnsureRegistered();
    sound = value;
    GameDataInfo::Instance().SetOptionSound(value);
    onOptionChanged.Invoke();
}

void Settings::SetOptionEffect(bool value) {
    EnsureRegistered();
    effect = value;
    GameDataInfo::Instance().SetOptionEffect(value);
    onOptionChanged.Invoke();
}
