/*
 * Forwards the static physics calls to the single PhysicsWorld, which holds the settings and does
 * the work. On the way it turns the trigger option of a query into a plain yes or no and screens
 * some of the arguments. The overloads that take a Ray unpack it into origin and direction, except
 * RaycastNonAlloc, which calls the world directly and copies from a buffer kept between calls.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool HitsTriggers(QueryTriggerInteraction q) {
    switch (q) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        // UseGlobal lands here and reads the setting at the time of the query, so a change applies
        // from the next call on.
        default:
            return detail::PhysicsWorld::Get().queriesHitTriggers;
    }
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The world call needs somewhere to write a hit; this overload drops it and keeps only the yes
    // or no.
    RaycastHit hit;
    return detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask,
                                               HitsTriggers(triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask,
                                               HitsTriggers(triggers), hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction(), hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction(), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    detail::PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers),
                                           out);
    return out;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    // Static so that its capacity survives between calls, which is what spares later calls the
    // allocation. Every caller shares this one buffer, so calls must not run at the same time on
    // different threads.
    static std::vector<RaycastHit> scratch;
    detail::PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction(), maxDistance, layerMask,
                                           HitsTriggers(triggers), scratch);
    // The smaller count bounds the copy: 5 hits and room for 3 write and return 3, and an empty
    // span returns 0. The hits come nearest first, so the ones cut off are the farthest.
    const size_t n = std::min(scratch.size(), results.size());
    std::copy_n(scratch.begin(), n, results.begin());
    return static_cast<int>(n);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    // A null or a collider paired with itself is dropped silently and changes nothing.
    if (collider1 == nullptr || collider2 == nullptr || collider1 == collider2) return;
    detail::PhysicsWorld::Get().SetIgnorePair(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    if (collider1 == nullptr || collider2 == nullptr) return false;
    return detail::PhysicsWorld::Get().IgnoresPair(collider1, collider2);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    detail::PhysicsWorld::Get().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers are bit positions in a 32-bit mask, hence 0..31. Anything else is logged and answered
    // as not ignoring, without reaching the world.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("GetIgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layer1) +
                        " and " + std::to_string(layer2));
        return false;
    }
    return detail::PhysicsWorld::Get().IgnoresLayerCollision(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    return detail::PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool value) {
    // Affects only queries that follow the global setting; an explicit Ignore or Collide overrides
    // it.
    detail::PhysicsWorld::Get().queriesHitTriggers = value;
}

void Physics::SyncTransforms() {
    detail::PhysicsWorld::Get().SyncAll();
}

}  // namespace engine
