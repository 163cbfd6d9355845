/*
 * Switches the profile's score doubling on for as long as the shared timer record has time left.
 * Begain sets it once before its loop and clears it after, so a Pause or Reset in between is not
 * overwritten by the loop.
 */
#include "character/DoubleScore.h"

#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "run/GameStats.h"

using namespace engine;

namespace {
Ref<DoubleScore> registered;
}  // namespace

DoubleScore* DoubleScore::Instance() {
    if (!registered) registered = Object::FindObjectOfType<DoubleScore>(true);
    return registered.Get();
}

void DoubleScore::Awake() {
    if (!registered) registered = this;
}

void DoubleScore::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

Routine DoubleScore::Begain() {
    GameStats& stats = GameStats::Instance();
    if (!Recently) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    GameDataInfo::Instance().SetDoubleScore(true);
    Powerup = stats.RegisterPowerup(PropType::doubleMultiplier, withHelm, Recently);
    // Read once as the divisor for ratio. With 4 s left of 10 s the ratio is 0.4, and a zero full
    // time gives 0 instead of a division by zero.
    const float full = Powerup->time;
    _isPause = false;
    stop = 0;
    // The statistics count the record's time down.
    while (Powerup->timeLeft > 0.0f && stop == 0) {
        ratio = full > 0.0f ? Powerup->timeLeft / full : 0.0f;
        co_await NextFrame();
    }
    GameDataInfo::Instance().SetDoubleScore(false);
    // Plays just for a timer that ran out; an activation ended through stop with time left is
    // silent.
    if (SoundManager* sound = SoundManager::Instance();
        sound != nullptr && !withHelm && Powerup->timeLeft <= 0.0f)
        sound->PlayAudioClip(powerDownSound);
    withHelm = false;
    Recently = false;
}

void DoubleScore::Pause() {
    _isPause = true;
    GameDataInfo::Instance().SetDoubleScore(false);
}

void DoubleScore::Reset() {
    GameDataInfo::Instance().SetDoubleScore(false);
}

void DoubleScore::Continue() {
    _isPause = false;
    GameDataInfo::Instance().SetDoubleScore(true);
}
