/*
 * A hit by the runner sets a flag, and Update then places the object by the time flown until that
 * time runs out and its local position is restored.
 */
#include "track/objects/ObjMoveByCharHit.h"

#include "character/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<ObjMoveByCharHit>("ObjMoveByCharHit")
        .Field("speed_y", &ObjMoveByCharHit::speed_y)
        .Field("speed_z", &ObjMoveByCharHit::speed_z);
    return true;
}();

}  // namespace

void ObjMoveByCharHit::Awake() {
    originalPos = transform()->localPosition();
    objFlyTime = 0.0f;
}

void ObjMoveByCharHit::OnTriggerEnter(Collider* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) return;
    // The clock is left alone, so another hit during a flight does not prolong it.
    beginMove = true;
}

void ObjMoveByCharHit::Update() {
    if (!beginMove) return;
    Transform* t = transform();
    objFlyTime += Time::deltaTime();
    if (objFlyTime > kFlySeconds) {
        beginMove = false;
        // Cleared here so that the next hit starts from zero.
        objFlyTime = 0.0f;
        t->SetLocalPosition(originalPos);
        return;
    }
    // Where its place on the piece stands now: the piece may have been moved since it was made.
    Transform* parent = t->parent();
    const Vector3 home = parent != nullptr ? parent->TransformPoint(originalPos) : originalPos;
    const Character* runner = Character::Instance();
    const float runnerZ = runner != nullptr ? runner->transform()->position().z : home.z;
    // Height counts from home but z from the runner, so the object keeps ahead of him: with
    // speed_y 10 and speed_z 20, after half a second it is 5 above home and 10 in front.
    t->SetPosition(Vector3(home.x, home.y + objFlyTime * speed_y, runnerZ + speed_z * objFlyTime));
}
