#include "character/CharacterRenderingEffects.h"

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "run/Game.h"

using namespace engine;

void CharacterRenderingEffects::Initialize(CharacterModel* characterModel, bool isPlay) {
    (void)isPlay;  // falling snow needs particle systems, which the headless engine lacks
    _game = Game::Instance();
    _character = Character::Instance();
    if (characterModel == nullptr) return;
    SetupStumble(characterModel->stumbleTrans);
    SetupSpeedup(characterModel->Bip);
    SetUpEndlessSpeedup(characterModel->transform());
    SetUpHelmetpeedup(characterModel->transform());
    SetupSprint(characterModel->Bip);
}

void CharacterRenderingEffects::Place(GameObject* effect, Transform* parent) {
    if (effect == nullptr) return;
    if (parent != nullptr) {
        effect->transform()->SetParent(parent, false);
        effect->transform()->SetLocalPosition(Vector3::zero());
        effect->transform()->SetLocalRotation(Quaternion::identity());
        effect->transform()->SetLocalScale(Vector3::one());
    }
    effect->SetActive(false);
}

void CharacterRenderingEffects::Switch(GameObject* effect, bool active) {
    if (effect != nullptr && effect->activeSelf() != active) effect->SetActive(active);
}

void CharacterRenderingEffects::SetupStumble(Transform* parent) {
    Place(stumbleAnim != nullptr ? stumbleAnim->gameObject() : nullptr, parent);
}

void CharacterRenderingEffects::SetupSpeedup(Transform* parent) {
    Place(speedup, parent);
}

void CharacterRenderingEffects::SetUpEndlessSpeedup(Transform* parent) {
    Place(endlessSpeedup, parent);
}

void CharacterRenderingEffects::SetUpHelmetpeedup(Transform* parent) {
    Place(helmetSpeedup, parent);
}

void CharacterRenderingEffects::SetupSprint(Transform* parent) {
    Place(sprint, parent);
}

void CharacterRenderingEffects::SetSpeedupActive(bool active) {
    Switch(speedup, active);
}

void CharacterRenderingEffects::SetEndLessSpeedupActive(bool active) {
    Switch(endlessSpeedup, active);
}

void CharacterRenderingEffects::SetSprintActive(bool active) {
    SetSpeedupActive(false);
    Switch(sprint, active);
}

void CharacterRenderingEffects::SetHelmetSpeedupActive(bool active) {
    Switch(helmetSpeedup, active);
    SetSprintActive(active);
}

void CharacterRenderingEffects::SetStumbleActive(bool active) {
    if (stumbleAnim == nullptr) return;
    if (active) {
        Switch(stumbleAnim->gameObject(), true);
        if (!stumbleAnim->IsPlaying("xuanyun")) stumbleAnim->Play("xuanyun");
        // The dizziness sound comes with the player's stumble.
    } else {
        stumbleAnim->Stop();
        Switch(stumbleAnim->gameObject(), false);
    }
}

void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
    // The exhausts switch at once: the short sinking tween is a visual nicety of a rendered device.
    Switch(flypackL, active);
    if (active) Switch(flypackR, true);
}

void CharacterRenderingEffects::Restart() {
    SetStumbleActive(false);
    SetSpeedupActive(false);
    SetSprintActive(false);
    SetEndLessSpeedupActive(false);
    SetHelmetSpeedupActive(false);
}
