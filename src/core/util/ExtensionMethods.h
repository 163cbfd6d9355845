#pragma once

namespace engine {
struct LayerMask;
class GameObject;
}  // namespace engine

namespace Kro {

/// Small conversions used across the game.
class ExtensionMethods {
public:
    /// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2). A value outside the
    /// integer range, or not a number, is an overflow: logged, and the nearest integer limit (0 for
    /// not-a-number) is returned.
    static int ToInt(float x);
    /// The integer as a float.
    static float ToFloat(int a);
    /// Whether the mask has the bit of `layer` (0 to 31) set.
    static bool Contains(const engine::LayerMask& mask, int layer);
    /// Whether the mask has the bit of the object's layer set.
    static bool Contains(const engine::LayerMask& mask, const engine::GameObject* gameObject);
};

}  // namespace Kro
