/*
 * Switches the profile's coin doubling on for the length of one activation. Begain sets it, counts
 * down a private copy of the time and clears it, while Pause and Continue toggle it in between.
 */
#include "character/DoubleCoins.h"

#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "run/GameStats.h"

using namespace engine;

namespace {
Ref<DoubleCoins> registered;
}  // namespace

DoubleCoins* DoubleCoins::Instance() {
    if (!registered) registered = Object::FindObjectOfType<DoubleCoins>(true);
    return registered.Get();
}

void DoubleCoins::Awake() {
    if (!registered) registered = this;
}

void DoubleCoins::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

Routine DoubleCoins::Begain() {
    GameStats& stats = GameStats::Instance();
    // A helmet restart carries Recently, so it does not raise the pickup count.
    if (!Recently) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    GameDataInfo::Instance().SetDoubleCoins(true);
    // Its own copy of the time: a paused attachment is not stepped, so the copy waits with it.
    float timeLeft = stats.RegisterPowerup(PropType::doubleCoins, withHelm, Recently)->timeLeft;
    _isPause = false;
    stop = 0;
    // Ends when the copy runs out or stop becomes nonzero; both exits go through the same clean-up
    // and sound test.
    while (timeLeft > 0.0f && stop == 0) {
        timeLeft -= Time::deltaTime();
        co_await NextFrame();
    }
    GameDataInfo::Instance().SetDoubleCoins(false);
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr && !withHelm)
        sound->PlayAudioClip(powerdown);
    withHelm = false;
    Recently = false;
}

// The remaining time is left untouched, so Continue resumes with what was left.
void DoubleCoins::Pause() {
    _isPause = true;
    GameDataInfo::Instance().SetDoubleCoins(false);
}

void DoubleCoins::Continue() {
    _isPause = false;
    GameDataInfo::Instance().SetDoubleCoins(true);
}
