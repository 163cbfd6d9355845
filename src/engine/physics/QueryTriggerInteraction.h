#pragma once

namespace engine {

/// Whether a physics query reports trigger colliders.
enum class QueryTriggerInteraction {
    /// Follow Physics::queriesHitTriggers (false unless the game changes it).
    UseGlobal = 0,
    /// Never report triggers.
    Ignore = 1,
    /// Report triggers like solid colliders.
    Collide = 2,
};

}  // namespace engine
