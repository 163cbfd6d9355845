/*
 * Keeps a touch target inactive until Enable is called, then attaches it to the model's right hand
 * and turns touches into events.
 */
#include "ui/widgets/RightHandCollider.h"

#include "character/CharacterModel.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
// Runs during static initialisation, so the type registers itself without an explicit call.
const bool registered = [] {
    ComponentRegistry::Register<RightHandCollider>("RightHandCollider")
        .Field("_characterModel", &RightHandCollider::_characterModel);
    return true;
}();
}  // namespace

void RightHandCollider::Awake() {
    gameObject()->SetActive(false);
}

void RightHandCollider::Enable() {
    gameObject()->SetActive(true);
    // Without a model or hand the object is still active, but keeps its old parent and pose.
    if (_characterModel == nullptr || _characterModel->rightHand == nullptr) return;
    Transform* t = transform();
    t->SetParent(_characterModel->rightHand, false);
    // Set after parenting, since these values are relative to the hand.
    t->SetLocalPosition(Vector3(0.8f, 0.0f, 0.0f));
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale(Vector3::one());
}

// The touches on the hand's collider come through the event system's ray cast into the world.
void RightHandCollider::OnPointerDown(ui::PointerEventData& /*eventData*/) {
    OnHi5Pressed.Invoke();
}

void RightHandCollider::OnPointerUp(ui::PointerEventData& /*eventData*/) {
    OnHi5Released.Invoke();
}
