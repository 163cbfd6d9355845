#pragma once

#include "character/CharacterAttachment.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class Character;
class CharacterCamera;
class CharacterModel;
class Game;
class OnTriggerObject;

/// The elephant mount: the runner rides an elephant that knocks away the obstacles in its way until
/// the runner reaches the marker "EndElephant". Its routine only brings the mount in; the mount stays
/// on until End.
class Elephant : public CharacterAttachment {
public:
    Character* character = nullptr;
    CharacterModel* characterModel = nullptr;
    CharacterCamera* characterCamera = nullptr;
    Game* game = nullptr;
    /// The mount's model template (set in the scene).
    engine::GameObject* eleGameObject = nullptr;
    /// The elephant model placed on the runner now.
    engine::GameObject* eleObj = nullptr;
    /// The runner's elephant volume.
    OnTriggerObject* elephantCollider = nullptr;
    /// Whether the mount is on.
    bool isActive = false;
    engine::Event<> OnElephantHit;
    engine::Event<> OnSwitchToElephant;
    engine::Event<> OnEndElephant;
    engine::Event<engine::GameObject*> OnEndElephantByHelmet;
    engine::Event<> OnElephantShowSound;

    /// The scene's single elephant, or null.
    static Elephant* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Whether the mount is on.
    static bool IsActive();
    /// The mount's model template.
    engine::GameObject* GetElephant() const { return eleGameObject; }
    /// Brings the mount in: the volume bound at once, the model after 0.15 s.
    engine::Routine Begain() override;
    /// Ends the mount; the runner's volume flags catch up with where it really is.
    void End();
    /// What the elephant's volume met while mounted.
    void OnElephantColliderEnter(engine::Collider* collider);

private:
    /// Counts mounts, so that a delay begun by an ended ride does nothing.
    int mounts_ = 0;
    void TakeReferences();
    void Unbind();
    /// The volume the entry handler is bound to (it may go before the mount).
    engine::Ref<OnTriggerObject> bound_;
};
