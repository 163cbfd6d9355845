/*
 * Turns a pointer's screen position into a world ray through a camera and reports the colliders it
 * meets as UI raycast results. The camera supplies the pixel area, the clip range and part of the
 * layer mask; without a camera nothing is cast. Hits land in a buffer kept between casts and are
 * then copied to the end of the caller's list.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster")
        .Field("eventMask", &PhysicsRaycaster::eventMask)
        .Field("maxRayIntersections", &PhysicsRaycaster::maxRayIntersections);
    return true;
}();

constexpr size_t kFirstCapacity = 8;

}  // namespace

Camera* PhysicsRaycaster::eventCamera() const {
    // A disabled camera on this object is passed over in favour of the main one.
    if (Camera* own = GetComponent<Camera>(); own != nullptr && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

int PhysicsRaycaster::finalEventMask() const {
    const Camera* camera = eventCamera();
    return camera != nullptr ? camera->cullingMask() & eventMask : eventMask;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    if (camera == nullptr || !camera->pixelRect().Contains(eventData.position)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position.x, eventData.position.y, 0.0f));
    // The ray starts on the near plane; it reaches the far plane after this much of its length.
    const float along = Vector3::Dot(ray.direction(), camera->transform()->forward());
    // Written as a negation so that a NaN is turned away too, along with rays that do not head
    // forward; the division below needs a positive value.
    if (!(along > 1e-6f)) return;
    // With clip planes at 1 and 101 and a ray whose forward part is 0.5, the length is 100 / 0.5 =
    // 200.
    const float distance = (camera->farClipPlane() - camera->nearClipPlane()) / along;
    const int mask = finalEventMask();

    const size_t wanted = maxRayIntersections > 0 ? static_cast<size_t>(maxRayIntersections) : 0;
    if (hits_.size() < std::max(wanted, kFirstCapacity)) hits_.resize(std::max(wanted, kFirstCapacity));
    size_t count = 0;
    for (;;) {
        // A set limit bounds the span even if the buffer is larger, and one cast is then enough.
        // Without a limit, 8 hits in 8 slots double the room to 16 and cast again.
        const std::span<RaycastHit> room(hits_.data(), wanted > 0 ? wanted : hits_.size());
        count = static_cast<size_t>(Physics::RaycastNonAlloc(ray, room, distance, mask));
        // Every hit is wanted and the buffer filled up: there may be more behind.
        if (wanted > 0 || count < hits_.size()) break;
        hits_.resize(hits_.size() * 2);
    }
    for (size_t i = 0; i < count; ++i) {
        const RaycastHit& hit = hits_[i];
        if (hit.collider == nullptr) continue;
        RaycastResult r;
        r.gameObject = hit.collider->gameObject();
        r.SetModule(this);
        r.distance = hit.distance;
        // Numbering goes on from the hits already in the list: with 3 there, the first one here
        // gets 3.
        r.index = static_cast<float>(results.size());
        r.sortingRank = 0;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = eventData.position;
        results.push_back(r);
    }
}

}  // namespace engine::ui
