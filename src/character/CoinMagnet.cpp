#include "character/CoinMagnet.h"

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "run/GameStats.h"

using namespace engine;

namespace {
Ref<CoinMagnet> registered;
}  // namespace

CoinMagnet* CoinMagnet::Instance() {
    if (!registered) registered = Object::FindObjectOfType<CoinMagnet>(true);
    return registered.Get();
}

void CoinMagnet::Awake() {
    if (!registered) registered = this;
    character = Character::Instance();
    if (character != nullptr) characterModel = character->GetComponentInChildren<CharacterModel>(true);
}

void CoinMagnet::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void CoinMagnet::ShowMesh(bool show) {
    if (characterModel != nullptr && characterModel->meshCoinMagnet != nullptr)
        characterModel->meshCoinMagnet->SetActive(show);
}

Routine CoinMagnet::Begain() {
    GameStats& stats = GameStats::Instance();
    if (!Recently) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::coinmagnet, withHelm, Recently);
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) character->StopStumble();
    ShowMesh(true);
    IsActive = true;
    SetEnabled(true);
    _isPause = false;
    stop = 0;
    // The coin pull of the magnet volume comes with the track's coins.
    while (Powerup->timeLeft > 0.0f && stop == 0)
        co_await NextFrame();
    IsActive = false;
    SetEnabled(false);
    ShowMesh(false);
    if (SoundManager* sound = SoundManager::Instance();
        sound != nullptr && !withHelm && Powerup->timeLeft <= 0.0f)
        sound->PlayAudioClip(powerDownSound);
    withHelm = false;
    Recently = false;
}

void CoinMagnet::Pause() {
    _isPause = true;
    ShowMesh(false);
}

void CoinMagnet::Reset() {
    _isPause = false;
}

void CoinMagnet::Continue() {
    _isPause = false;
    ShowMesh(true);
}
