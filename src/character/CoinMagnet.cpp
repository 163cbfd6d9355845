/*
 * Begain runs one activation: it takes the references, binds the runner's magnet volume and waits
 * while the shared timer record has time left. Meanwhile the volume calls CoinTriggerHit, which
 * starts a Pull routine for each coin it accepts, so many pulls run side by side. The pulls live
 * on the run controller and do not read the pause flag, so those under way carry on when the
 * magnet pauses or ends. The helmet flags must be set before Begain starts, because it reads them
 * in its first step and clears them in its last.
 */
#include "character/CoinMagnet.h"

#include <cmath>

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "character/Glow.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "run/ActiveProp.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/Coin.h"
#include "track/objects/OnTriggerObject.h"
#include "track/objects/PickupParticles.h"

using namespace engine;

namespace {
Ref<CoinMagnet> registered;
}  // namespace

// The scene is searched while nothing is registered, so a call that comes before Awake still finds
// the magnet.
CoinMagnet* CoinMagnet::Instance() {
    if (!registered) registered = Object::FindObjectOfType<CoinMagnet>(true);
    return registered.Get();
}

void CoinMagnet::Awake() {
    if (!registered) registered = this;
    TakeReferences();
    // A magnet pulls a field of coins at once, a routine each.
    constexpr int kPullsAtOnce = 64;
    Routine::Prewarm(kPullsAtOnce, [this] { return Pull(nullptr, nullptr); });
}

void CoinMagnet::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

// Fills in just the fields that are still null, so it can run again at each start and pick up what
// was not there in Awake. Without a runner it stops early, since the remaining references are read
// from it.
void CoinMagnet::TakeReferences() {
    // The runner makes its model when the run controller starts, after this component woke.
    if (character == nullptr) character = Character::Instance();
    if (game == nullptr) game = Game::Instance();
    if (character == nullptr) return;
    if (characterController == nullptr) characterController = character->characterController;
    if (characterModel == nullptr) characterModel = character->characterModel;
    if (coinMagnetCollider == nullptr) coinMagnetCollider = character->coinMagnetCollider;
    if (coinEFX == nullptr && character->CharacterPickupParticleSystem != nullptr &&
        character->CharacterPickupParticleSystem->CoinEFX != nullptr)
        coinEFX = character->CharacterPickupParticleSystem->CoinEFX->transform();
}

void CoinMagnet::ShowMesh(bool show) {
    if (characterModel != nullptr && characterModel->meshCoinMagnet != nullptr)
        characterModel->meshCoinMagnet->SetActive(show);
}

// Unregisters first even when switching on, so a second start while still bound does not leave the
// handler registered twice and pull a coin twice.
void CoinMagnet::Listen(bool on) {
    if (coinMagnetCollider == nullptr) return;
    coinMagnetCollider->UnRegisterOnEnterDelegate(this, &CoinMagnet::CoinTriggerHit);
    if (on) coinMagnetCollider->RegisterOnEnterDelegate(this, &CoinMagnet::CoinTriggerHit);
}

// Falls back to the runner itself when the model has no magnet mesh; null means there is no runner
// either.
Transform* CoinMagnet::MagnetPoint() const {
    if (characterModel != nullptr && characterModel->meshCoinMagnet != nullptr)
        return characterModel->meshCoinMagnet->transform();
    return character != nullptr ? character->transform() : nullptr;
}

Routine CoinMagnet::Begain() {
    TakeReferences();
    GameStats& stats = GameStats::Instance();
    if (!Recently) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    // The record is shared with the run statistics. The loop below reads its time but does not
    // count it down.
    Powerup = stats.RegisterPowerup(PropType::coinmagnet, withHelm, Recently);
    if (character != nullptr) character->StopStumble();
    ShowMesh(true);
    Listen(true);
    IsActive = true;
    SetEnabled(true);
    _isPause = false;
    stop = 0;
    // A nonzero stop ends the magnet early, with time still on the record.
    while (Powerup->timeLeft > 0.0f && stop == 0) {
        if (!_isPause && coinEFX != nullptr) {
            if (Transform* magnet = MagnetPoint()) coinEFX->SetPosition(magnet->position());
        }
        co_await NextFrame();
    }
    Listen(false);
    IsActive = false;
    SetEnabled(false);
    ShowMesh(false);
    if (coinEFX != nullptr) coinEFX->SetLocalPosition(PickupParticles::coinEfxOffset);
    // An early stop is silent: with 3 s left on the record the time test fails and no sound plays.
    if (SoundManager* sound = SoundManager::Instance();
        sound != nullptr && !withHelm && Powerup->timeLeft <= 0.0f)
        sound->PlayAudioClip(powerDownSound);
    // Cleared last, because the sound test above still needs withHelm; a leftover Recently would
    // keep the next pickup from being counted.
    withHelm = false;
    Recently = false;
}

void CoinMagnet::CoinTriggerHit(Collider* collider) {
    if (_isPause || collider == nullptr) return;
    Coin* coin = collider->GetComponent<Coin>();
    if (coin == nullptr || !coin->canPickup) return;
    // Switched off at once so that the same coin cannot enter the volume again and be collected
    // twice during its pull.
    collider->SetEnabled(false);
    // Hosted on the run controller: the magnet switches its own component off at its end, which
    // would stop the pulls under way and lose their coins.
    Behaviour* host = game != nullptr ? static_cast<Behaviour*>(game) : this;
    host->StartRoutine(Pull(coin, coin->glow));
}

// Moves the coin a growing share of the remaining way each frame and collects it once it is near
// the magnet or its time is up. The coin, glow and magnet can be destroyed between frames, so the
// Refs are tested before the raw pointers are used again.
Routine CoinMagnet::Pull(Coin* coin, Glow* glowEffect) {
    const Ref<Coin> alive = coin;
    const Ref<Glow> glowAlive = glowEffect;
    Transform* magnet = MagnetPoint();
    if (magnet == nullptr) co_return;
    const Ref<Transform> magnetAlive = magnet;
    Transform* moved = coin->pivot != nullptr ? coin->pivot : coin->transform();
    const Vector3 from =
        characterController != nullptr ? characterController->transform()->position() : magnet->position();
    // A speed of zero or less counts as 1, which keeps the division below from failing.
    const float speedScale =
        game != nullptr && game->NormalizedGameSpeed() > 0.0f ? game->NormalizedGameSpeed() : 1.0f;
    const float start = Time::time();
    // The time allowed comes from the distance to the runner at the start. For 60 units at 150
    // units per second and scale 1 it is 0.4 s; at scale 2 it is 0.2 s.
    const float end = start + Vector3::Distance(moved->position(), from) / (pullSpeed * speedScale);
    constexpr float radius = 5.0f;
    bool glowFollows = glowEffect != nullptr;
    for (;;) {
        if (!alive || !magnetAlive) co_return;
        const Vector3 target = magnet->position();
        // Within 5 units along z the clock jumps to the end, so the coin is collected in this
        // frame without waiting for the rest of its time.
        const float t = std::fabs(moved->position().z - target.z) < radius ? end : Time::time();
        if (t >= end) {
            if (character != nullptr) character->NotifyPickup(coin);
            GameStats& stats = GameStats::Instance();
            stats.SetCoinsCoinMagnet(stats.coinsCoinMagnet() + 1);
            co_return;
        }
        float a = end > start ? Mathf::Clamp01((t - start) / (end - start)) : 1.0f;
        // Squaring makes the pull start gently: halfway through the time a is 0.25, so the coin
        // covers a quarter of what is left in that frame. The lerp starts from the current
        // position, so the steps add up and follow a moving magnet.
        a = Mathf::Min(a * a, 1.0f);
        moved->SetPosition(Vector3::Lerp(moved->position(), target, a));
        if (glowFollows && glowAlive) {
            Transform* g = glowEffect->transform();
            g->SetPosition(Vector3::Lerp(g->position(), target, a));
            if ((g->position() - target).sqrMagnitude() < radius) glowFollows = false;
        }
        co_await NextFrame();
    }
}

// The handler stays bound while paused; CoinTriggerHit ignores coins by the flag, so Continue has
// nothing to bind again.
void CoinMagnet::Pause() {
    _isPause = true;
    ShowMesh(false);
}

void CoinMagnet::Reset() {
    _isPause = false;
    Listen(false);
}

void CoinMagnet::Continue() {
    _isPause = false;
    ShowMesh(true);
}
