#pragma once

#include <string_view>

namespace engine {

/// Where a CharacterController touched something during its last Move (a bit set).
enum class CollisionFlags {
    /// Nothing was touched.
    None = 0,
    /// Something blocked the sideways part of the move.
    Sides = 1,
    /// Something blocked the upward part of the move.
    Above = 2,
    /// Something below blocked the downward part of the move (the controller stands on it).
    Below = 4,
};

/// The union of two flag sets.
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
/// The intersection of two flag sets.
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
/// Adds the flags of `b` to `a`.
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    a = a | b;
    return a;
}
/// Whether `flags` holds every flag of `test` (and `test` is not None).
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags test) {
    return test != CollisionFlags::None && (flags & test) == test;
}

}  // namespace engine
