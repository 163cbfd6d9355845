#pragma once

#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

/// Scene queries and settings of the physics scene. Physics runs in the fixed steps of the frame:
/// each step brings the colliders up to date with their transforms and reports trigger overlaps that
/// began (OnTriggerEnter) or ended (OnTriggerExit) to every behaviour on both objects, exits first,
/// then entries, in a fixed order. A controller's capsules are swept along its moves, so a pass
/// through a trigger within one step reports both. Queries ignore triggers unless asked.
class Physics {
public:
    /// The layer that ray casts skip by default.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    /// Every layer except Ignore Raycast.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    /// Every layer.
    static constexpr int AllLayers = ~0;

    /// Whether a ray from origin along direction hits a collider within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit of a ray from origin along direction; false when nothing is hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Whether the ray hits a collider within maxDistance.
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit of the ray; false when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit of the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit of a ray from origin along direction, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hits of the ray written to `results` (as many as fit); returns how many. Makes no
    /// heap allocation once warmed up, for per-frame use.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Makes colliders on the two layers ignore each other (no trigger pairs, no blocking), or undoes it.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// Makes two colliders ignore each other (no trigger pair, no blocking) whatever their layers, or
    /// undoes it; kept until either is destroyed.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    /// Whether the two colliders ignore each other by IgnoreCollision.
    static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);
    /// Whether colliders on the two layers ignore each other.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Whether queries report triggers when they follow the global setting (default false).
    static bool queriesHitTriggers();
    /// Changes that default.
    static void SetQueriesHitTriggers(bool value);
    /// Brings every collider up to date with its transform now (queries otherwise see colliders as
    /// of the last fixed step, except those that moved in it or were enabled or reshaped since).
    static void SyncTransforms();
};

}  // namespace engine
