/*
 * Begain marks the mount as on and binds the runner's elephant volume at once, then pauses the
 * other attachments and adds the model after a short delay. From then on no routine runs: the
 * volume's entry handler drives the ride, launching obstacles and ending it at the marker. End
 * reverses the start steps and raises one of two end events if OnEndElephant has listeners.
 * isActive, the mount counter and bound_ keep a late routine or a repeated call from acting on the
 * wrong ride.
 */
#include "character/Elephant.h"

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/Helmet.h"
#include "character/HitByElephant.h"
#include "character/Running.h"
#include "core/util/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/objects/IPickup.h"
#include "track/objects/OnTriggerObject.h"

using namespace engine;

namespace {

Ref<Elephant> registered;

const bool registration = [] {
    ComponentRegistry::Register<Elephant>("Elephant").Field("eleGameObject", &Elephant::eleGameObject);
    return true;
}();

// The mount comes in this long after the pickup.
constexpr float kMountDelay = 0.15f;

// Only solid track obstacles fly: not the ground the runner stands on, nor volumes and markers.
bool Smashable(const Collider* collider) {
    const GameObject* go = collider->gameObject();
    const Layers& layers = Layers::Instance();
    if (collider->isTrigger()) return false;
    if (go->layer() != layers.Hit && go->layer() != layers.HitBounceOnly) return false;
    return go->tag() != "Ground" && go->tag() != "Station";
}

}  // namespace

Elephant* Elephant::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Elephant>(true);
    return registered.Get();
}

void Elephant::Awake() {
    if (!registered) registered = this;
}

void Elephant::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    // The volume belongs to the runner and may outlive this component, so its handler must go
    // before it can call a destroyed object.
    Unbind();
}

// When the volume is already gone, the Ref yields null and just the binding is forgotten.
void Elephant::Unbind() {
    if (OnTriggerObject* volume = bound_.Get())
        volume->UnRegisterOnEnterDelegate(this, &Elephant::OnElephantColliderEnter);
    bound_ = nullptr;
}

// Reads the registered mount without searching the scene, so it is false until one has registered.
bool Elephant::IsActive() {
    Elephant* e = registered.Get();
    return e != nullptr && e->isActive;
}

void Elephant::TakeReferences() {
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        // Taken anew at each start, unlike the other references, so a replaced model is picked up.
        characterModel = character->characterModel;
        if (elephantCollider == nullptr) elephantCollider = character->elephantColliderTrigger;
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (game == nullptr) game = Game::Instance();
}

Routine Elephant::Begain() {
    TakeReferences();
    isActive = true;
    // Each start takes its own number. If ride 1 ends during its delay and ride 2 begins, isActive
    // is true again, but the first routine holds 1 against a counter of 2 and leaves.
    const int mount = ++mounts_;
    if (characterCamera != nullptr && character != nullptr)
        characterCamera->UpdatePosition(character->transform()->position(), Quaternion::identity(),
                                        Time::deltaTime(), false);
    OnSwitchToElephant.Invoke();
    // The volume is bound only while mounted.
    if (elephantCollider != nullptr && !bound_) {
        elephantCollider->RegisterOnEnterDelegate(this, &Elephant::OnElephantColliderEnter);
        bound_ = elephantCollider;
    }
    // Counts frame time, so the delay ends on the first frame at or past 0.15 s; with frames of
    // 0.1 s that is after two.
    for (float elapsed = 0.0f; elapsed < kMountDelay;) {
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    // A ride ended during the delay (or a later one begun) leaves nothing to pause and no model to add.
    if (!isActive || mount != mounts_) co_return;
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->PauseInElephantMode();
    if (characterModel != nullptr) eleObj = characterModel->AddElephantModel();
    OnElephantShowSound.Invoke();
}

void Elephant::OnElephantColliderEnter(Collider* collider) {
    if (!isActive || collider == nullptr) return;
    // Raised before the filters below, so pickups and the end marker count as hits for the
    // listeners too.
    OnElephantHit.Invoke();
    GameObject* go = collider->gameObject();
    if (go->layer() == Layers::Instance().KeepOnHelmet) return;
    if (go->GetComponentInChildren<IPickup>(true) != nullptr) return;
    // Tested before Smashable, which would refuse the marker if it were a trigger. End comes
    // first, so the mount is already off when the state changes.
    if (go->name() == "EndElephant") {
        End();
        if (game != nullptr) game->ChangeState(game->running);
        return;
    }
    if (!Smashable(collider)) return;
    // An obstacle met again reuses its component instead of gaining a second one.
    HitByElephant* hit = go->GetComponent<HitByElephant>();
    if (hit == nullptr) hit = go->AddComponent<HitByElephant>();
    hit->MoveByElephant();
}

// A second call does nothing, because the flag is cleared before any other step.
void Elephant::End() {
    if (!isActive) return;
    isActive = false;
    if (eleObj != nullptr) {
        Object::Destroy(eleObj);
        eleObj = nullptr;
    }
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
    // With bound_ cleared, the next mount can register the handler again.
    Unbind();
    if (Character* c = Character::Instance()) c->RefreshVolumeFlags();
    if (OnEndElephant.Count() == 0) return;
    Helmet* helmet = Helmet::Instance();
    // A helmet that is active and not paused gets its own event, which carries the helmet object;
    // a paused one counts as no helmet here.
    if (Helmet::IsActive() && helmet != nullptr && !helmet->isPause())
        OnEndElephantByHelmet.Invoke(helmet->helm);
    else
        OnEndElephant.Invoke();
}
