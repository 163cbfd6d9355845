#include "character/CharacterRendering.h"

#include "character/CharacterRenderingEffects.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

Ref<CharacterRendering> registered;

const bool registration = [] {
    ComponentRegistry::Register<CharacterRendering>("CharacterRendering")
        .Field("clipSet", &RacePlayerRendering::clipSet)
        .Field("characterModelPrefab", &RacePlayerRendering::characterModelPrefab)
        .Field("characterRenderingEffectsPrefab", &RacePlayerRendering::characterRenderingEffectsPrefab);
    return true;
}();

}  // namespace

CharacterRendering* CharacterRendering::Instance() {
    if (!registered) registered = Object::FindObjectOfType<CharacterRendering>(true);
    return registered.Get();
}

void CharacterRendering::PlayRollAnimation() {
    const bool again = isRolling;
    RacePlayerRendering::PlayRollAnimation();
    if (!again) return;
    // The roll watch goes on with the restarted clip: its end moves with it.
    const AnimationState* state =
        characterAnimation != nullptr ? characterAnimation->GetState(rollAnimation) : nullptr;
    rollEndTime = Time::time() + (state != nullptr ? state->length() : 0.0f);
}

void CharacterRendering::Awake() {
    RacePlayerRendering::Awake();
    if (!registered) registered = this;
}

void CharacterRendering::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    if (characterRenderingEffects != nullptr) Object::Destroy(characterRenderingEffects->gameObject());
    characterRenderingEffects = nullptr;
    RacePlayerRendering::OnDestroy();
}

void CharacterRendering::Initialize() {
    RacePlayerRendering::Initialize();
    InitializeCharacterRenderingEffects();
}

void CharacterRendering::InitializeCharacterRenderingEffects() {
    if (characterRenderingEffects != nullptr || characterRenderingEffectsPrefab == nullptr) return;
    GameObject* effects = Object::Instantiate(characterRenderingEffectsPrefab);
    effects->SetActive(true);
    characterRenderingEffects = effects->GetComponent<CharacterRenderingEffects>();
    if (characterRenderingEffects != nullptr) characterRenderingEffects->Initialize(characterModel, true);
}

void CharacterRendering::SetHelmetSpeedupActive(bool enable) {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetHelmetSpeedupActive(enable);
}

void CharacterRendering::SetEndLessSpeedupActive(bool enable) {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetEndLessSpeedupActive(enable);
}

void CharacterRendering::ActivateSnow(bool activate) {
    if (characterRenderingEffects == nullptr) return;
    if (activate)
        characterRenderingEffects->ActivateSnow();
    else
        characterRenderingEffects->DeactivateSnow();
}
