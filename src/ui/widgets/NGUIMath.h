#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// Maths helpers of the UI: hex and colour codes, index and angle wrapping, pixel rectangles and the
/// frame-rate independent springs of the tweens and scroll views.
class NGUIMath {
public:
    /// from * (1 - f) + to * f.
    static float Lerp(float from, float to, float f) { return from * (1.0f - f) + to * f; }
    /// 0 below 0, max - 1 at or above max.
    static int ClampIndex(int val, int max);
    /// val wrapped into 0..max - 1 (0 when max < 1).
    static int RepeatIndex(int val, int max);
    /// An angle in degrees wrapped into -180..180 (180 stays).
    static float WrapAngle(float angle);
    /// v - floor(v).
    static float Wrap01(float val);

    /// '0'-'9' are 0-9, 'A'-'F' and 'a'-'f' 10-15; any other character 15.
    static int HexToDecimal(char ch);
    /// '0'-'9', 'A'-'F'; 'F' above 15.
    static char DecimalToHexChar(int num);
    /// Two upper-case hex digits of num & 0xFF.
    static std::string DecimalToHex8(int num);
    /// Six digits of num & 0xFFFFFF.
    static std::string DecimalToHex24(int num);
    /// Eight digits of num.
    static std::string DecimalToHex32(int num);
    /// The channels x 255 (rounded, ties to even) packed red, green, blue, alpha from the high byte.
    static int ColorToInt(const engine::Color& c);
    /// The colour packed by ColorToInt.
    static engine::Color IntToColor(int val);
    /// The colour of a packed 0xRRGGBBAA value.
    static engine::Color HexToColor(uint32_t val) { return IntToColor(static_cast<int>(val)); }
    /// The lowest `bits` bits of val, most significant first.
    static std::string IntToBinary(int val, int bits);

    /// A pixel rectangle as texture coordinates of a width x height texture.
    static engine::Rect ConvertToTexCoords(const engine::Rect& rect, int width, int height);
    /// Texture coordinates as a pixel rectangle, optionally rounded.
    static engine::Rect ConvertToPixels(const engine::Rect& rect, int width, int height, bool round);
    /// The rectangle with its edges rounded to whole pixels.
    static engine::Rect MakePixelPerfect(const engine::Rect& rect);
    /// The smallest offset that brings the rectangle (minRect..maxRect) inside the area.
    static engine::Vector2 ConstrainRect(const engine::Vector2& minRect, const engine::Vector2& maxRect,
                                         const engine::Vector2& minArea, const engine::Vector2& maxArea);

    /// An angle moved towards another by at most maxAngle degrees, the short way round.
    static float RotateTowards(float from, float to, float maxAngle);
    /// The distance from a point to the segment a-b.
    static float DistancePointToLineSegment(const engine::Vector2& point, const engine::Vector2& a,
                                            const engine::Vector2& b);
    /// The distance from a point to a quad given by its four screen corners (0 inside).
    static float DistanceToRectangle(const std::array<engine::Vector2, 4>& screenPoints,
                                     const engine::Vector2& mousePos);
    /// A pixel height scaled from the screen's density to 96 dpi (unchanged when the density is unknown).
    static int AdjustByDPI(float height);
    /// A world point seen by worldCam, as a point of uiCam's world local to relativeTo's parent.
    static engine::Vector3 WorldToLocalPoint(const engine::Vector3& worldPos, const engine::Camera* worldCam,
                                             const engine::Camera* uiCam,
                                             const engine::Transform* relativeTo);
    /// Places trans over a world point seen by worldCam, in myCam's world.
    static void OverlayPosition(engine::Transform* trans, const engine::Vector3& worldPos,
                                const engine::Camera* worldCam, const engine::Camera* myCam);

    /// The share of the way a spring of `strength` covers in deltaTime: 0 under one millisecond.
    static float SpringLerp(float strength, float deltaTime);
    /// from + (to - from) x SpringLerp(strength, deltaTime).
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector2 SpringLerp(const engine::Vector2& from, const engine::Vector2& to, float strength,
                                      float deltaTime);
    static engine::Vector3 SpringLerp(const engine::Vector3& from, const engine::Vector3& to, float strength,
                                      float deltaTime);
    /// Spherical, by the same share.
    static engine::Quaternion SpringLerp(const engine::Quaternion& from, const engine::Quaternion& to,
                                         float strength, float deltaTime);
    /// The distance a damped velocity covers in deltaTime; the velocity is damped in place.
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);
};
