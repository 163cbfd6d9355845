/*
 * Supplies the UI's arithmetic as static functions that keep no state between calls. Texture and
 * pixel conversions mirror each other, as do colour packing and unpacking, so a change to one side
 * needs the same change to the other. Both spring families count a frame in whole milliseconds
 * through one helper, which makes their result depend on elapsed time rather than on the number of
 * frames. SpringDampen also writes back to the caller's velocity, and OverlayPosition moves the
 * transform it is given.
 */
#include "ui/widgets/NGUIMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIScreen.h"

using namespace engine;

namespace {

// Milliseconds of a frame time capped at one second, rounded to nearest, ties to even.
int Milliseconds(float deltaTime) {
    // The cap bounds the loop in SpringLerp to 1000 steps after a long stall; a 16.7 ms frame
    // counts as 17.
    return Mathf::RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f);
}

// The damped velocity's factor over a frame and the distance multiplier it implies.
float DampenFactor(float strength, float deltaTime, float& total) {
    // The share of velocity kept per millisecond. Strength must stay below 1000 so that d is
    // positive and has a logarithm.
    const float d = 1.0f - 0.001f * strength;
    const int ms = Milliseconds(deltaTime);
    total = std::pow(d, static_cast<float>(ms));
    // At d = 1 the logarithm is 0: the limit of (d^ms - 1) / ln d is ms.
    const float lnd = std::log(d);
    // Integral of d^t over the frame, that is, the path of a velocity that decays continuously.
    // Strength 9 over 16 ms: d = 0.991, total is about 0.865, scale about 14.9, and the returned
    // factor about 0.89.
    const float scale = lnd != 0.0f ? (total - 1.0f) / lnd : static_cast<float>(ms);
    return scale * 0.06f;
}

}  // namespace

// Expects max to be at least 1: with max 0, a val of 0 gives -1.
int NGUIMath::ClampIndex(int val, int max) {
    return val < 0 ? 0 : (val < max ? val : max - 1);
}

int NGUIMath::RepeatIndex(int val, int max) {
    // Without this guard a max of 0 would leave the loops below running forever.
    if (max < 1) return 0;
    // Steps by whole lengths: for max 5, -1 becomes 4, and 12 goes through 7 to 2.
    while (val < 0)
        val += max;
    while (val >= max)
        val -= max;
    return val;
}

// Takes off or adds full turns until the angle fits, so 450 becomes 90. Both ends are kept: -180
// is not turned into 180.
float NGUIMath::WrapAngle(float angle) {
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

float NGUIMath::Wrap01(float val) {
    // floor rounds down for negatives too, so -0.25 gives 0.75.
    return val - std::floor(val);
}

int NGUIMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return 0xF;
}

char NGUIMath::DecimalToHexChar(int num) {
    if (num > 15) return 'F';
    if (num < 10) return static_cast<char>('0' + num);
    return static_cast<char>('A' + num - 10);
}

namespace {
std::string Hex(uint32_t value, int digits) {
    std::string out(static_cast<size_t>(digits), '0');
    // Fills from the right, lowest four bits first; shorter values keep their leading zeros and
    // digits beyond the width are dropped.
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<size_t>(i)] = NGUIMath::DecimalToHexChar(static_cast<int>(value & 0xF));
        value >>= 4;
    }
    return out;
}
}  // namespace

std::string NGUIMath::DecimalToHex8(int num) {
    return Hex(static_cast<uint32_t>(num) & 0xFFu, 2);
}

std::string NGUIMath::DecimalToHex24(int num) {
    return Hex(static_cast<uint32_t>(num) & 0xFFFFFFu, 6);
}

std::string NGUIMath::DecimalToHex32(int num) {
    // The unsigned cast prints negatives in two's complement: -1 gives FFFFFFFF.
    return Hex(static_cast<uint32_t>(num), 8);
}

int NGUIMath::ColorToInt(const Color& c) {
    // The mask keeps a channel from spilling into its neighbours, but wraps instead of clamping,
    // so channels are expected in 0..1.
    const auto channel = [](float v) { return static_cast<uint32_t>(Mathf::RoundToInt(v * 255.0f)) & 0xFFu; };
    // Opaque red packs to 0xFF0000FF, which is negative once it is a signed int.
    const uint32_t packed = channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
    return static_cast<int>(packed);
}

Color NGUIMath::IntToColor(int val) {
    const float inv = 1.0f / 255.0f;
    const uint32_t v = static_cast<uint32_t>(val);
    return Color(static_cast<float>((v >> 24) & 0xFF) * inv, static_cast<float>((v >> 16) & 0xFF) * inv,
                 static_cast<float>((v >> 8) & 0xFF) * inv, static_cast<float>(v & 0xFF) * inv);
}

std::string NGUIMath::IntToBinary(int val, int bits) {
    std::string out;
    // Expects at most 32 bits, the width of the shifted value; 5 in 4 bits gives 0101, and 0 bits
    // an empty string.
    for (int i = bits - 1; i >= 0; --i)
        out += ((static_cast<uint32_t>(val) >> i) & 1u) != 0 ? '1' : '0';
    return out;
}

Rect NGUIMath::ConvertToTexCoords(const Rect& rect, int width, int height) {
    Rect final = rect;
    // A texture without a size returns the rectangle unchanged, which avoids dividing by zero.
    if (width != 0 && height != 0) {
        final.x = rect.x / static_cast<float>(width);
        // Pixel rows count down from the top and texture coordinates up from the bottom, so the
        // lower edge becomes the new y. In a texture 64 high, y 0 with height 32 gives 1 - 32/64 =
        // 0.5.
        final.y = 1.0f - (rect.y + rect.height) / static_cast<float>(height);
        final.width = rect.width / static_cast<float>(width);
        final.height = rect.height / static_cast<float>(height);
    }
    return final;
}

Rect NGUIMath::ConvertToPixels(const Rect& rect, int width, int height, bool round) {
    Rect final = rect;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (round) {
        final.x = Mathf::Round(rect.x * w);
        final.width = Mathf::Round(rect.width * w);
        // Undoes the flip of ConvertToTexCoords: y 0.5 with height 0.5 returns to pixel row 0.
        final.y = Mathf::Round((1.0f - rect.y - rect.height) * h);
        final.height = Mathf::Round(rect.height * h);
    } else {
        final.x = rect.x * w;
        final.width = rect.width * w;
        final.y = (1.0f - rect.y - rect.height) * h;
        final.height = rect.height * h;
    }
    return final;
}

Rect NGUIMath::MakePixelPerfect(const Rect& rect) {
    Rect r = rect;
    // Position and size are rounded independently, so the size does not depend on where the
    // rectangle lies.
    r.x = Mathf::Round(r.x);
    r.y = Mathf::Round(r.y);
    r.width = Mathf::Round(r.width);
    r.height = Mathf::Round(r.height);
    return r;
}

Vector2 NGUIMath::ConstrainRect(const Vector2& minRect, const Vector2& maxRect, const Vector2& minArea,
                                const Vector2& maxArea) {
    Vector2 offset;
    const float contentX = maxArea.x - minArea.x;
    const float contentY = maxArea.y - minArea.y;
    const float areaX = maxRect.x - minRect.x;
    const float areaY = maxRect.y - minRect.y;
    Vector2 lo = minRect;
    Vector2 hi = maxRect;
    // A rectangle larger than the area cannot fit, so it is shrunk by the excess at both ends and
    // only has to cover the area. For area 0..6, a rectangle at 1..11 has excess 4 and is tested
    // as 5..7, giving offset -1 and so 0..10.
    if (areaX > contentX) {
        const float diff = areaX - contentX;
        lo.x += diff;
        hi.x -= diff;
    }
    if (areaY > contentY) {
        const float diff = areaY - contentY;
        lo.y += diff;
        hi.y -= diff;
    }
    if (lo.x < minArea.x) offset.x += minArea.x - lo.x;
    if (hi.x > maxArea.x) offset.x -= hi.x - maxArea.x;
    if (lo.y < minArea.y) offset.y += minArea.y - lo.y;
    if (hi.y > maxArea.y) offset.y -= hi.y - maxArea.y;
    return offset;
}

float NGUIMath::RotateTowards(float from, float to, float maxAngle) {
    // Wrapping the difference picks the short way: from 170 to -170 it is 20, not -340. With
    // maxAngle 5 the result is 175; the result itself is not wrapped.
    const float diff = WrapAngle(to - from);
    if (std::fabs(diff) > maxAngle) return from + maxAngle * Mathf::Sign(diff);
    return to;
}

float NGUIMath::DistancePointToLineSegment(const Vector2& point, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float l2 = ab.sqrMagnitude();
    // Coinciding ends would make the division below 0 / 0.
    if (l2 == 0.0f) return (point - a).magnitude();
    // Position of the point's projection along the segment, 0 at a and 1 at b; outside that range
    // the nearer end counts.
    const float t = Vector2::Dot(point - a, ab) / l2;
    if (t < 0.0f) return (point - a).magnitude();
    if (t > 1.0f) return (point - b).magnitude();
    return (point - (a + ab * t)).magnitude();
}

float NGUIMath::DistanceToRectangle(const std::array<Vector2, 4>& screenPoints, const Vector2& mousePos) {
    bool oddNodes = false;
    // Even-odd test: a point is inside when a ray from it crosses an odd number of edges. j trails
    // i by one corner, so the corners must be given in order round the outline. An edge is divided
    // by its y difference only after its ends proved to lie on different sides of the mouse's y,
    // so that difference is not 0.
    for (size_t i = 0, j = 3; i < 4; j = i++) {
        const Vector2& pi = screenPoints[i];
        const Vector2& pj = screenPoints[j];
        if ((pi.y > mousePos.y) != (pj.y > mousePos.y) &&
            mousePos.x < (pj.x - pi.x) * (mousePos.y - pi.y) / (pj.y - pi.y) + pi.x)
            oddNodes = !oddNodes;
    }
    if (oddNodes) return 0.0f;
    // The negative start marks that no edge has been measured yet.
    float dist = -1.0f;
    for (size_t i = 0; i < 4; ++i) {
        const float d = DistancePointToLineSegment(mousePos, screenPoints[i], screenPoints[(i + 1) % 4]);
        if (dist < 0.0f || d < dist) dist = d;
    }
    return dist;
}

int NGUIMath::AdjustByDPI(float height) {
    const float dpi = ui::UIScreen::dpi();
    // At 192 dpi the scale is 0.5, so a height of 40 gives 20.
    const float scale = dpi > 0.0f ? 96.0f / dpi : 1.0f;
    return Mathf::RoundToInt(height * scale);
}

Vector3 NGUIMath::WorldToLocalPoint(const Vector3& worldPos, const Camera* worldCam, const Camera* uiCam,
                                    const Transform* relativeTo) {
    if (worldCam == nullptr || uiCam == nullptr) return worldPos;
    // Viewport coordinates are the common ground of both cameras: the point keeps its relative
    // place in the view when it changes worlds.
    const Vector3 ui = uiCam->ViewportToWorldPoint(worldCam->WorldToViewportPoint(worldPos));
    if (relativeTo == nullptr || relativeTo->parent() == nullptr) return ui;
    // A local position is measured from the parent, hence the parent's space and not that of
    // relativeTo itself.
    return relativeTo->parent()->InverseTransformPoint(ui);
}

void NGUIMath::OverlayPosition(Transform* trans, const Vector3& worldPos, const Camera* worldCam,
                               const Camera* myCam) {
    if (trans == nullptr) return;
    Vector3 p = WorldToLocalPoint(worldPos, worldCam, myCam, trans);
    // Whole units in x and y, and z 0 to stay in the parent's plane.
    p = Vector3(Mathf::Round(p.x), Mathf::Round(p.y), 0.0f);
    trans->SetLocalPosition(p);
}

float NGUIMath::SpringLerp(float strength, float deltaTime) {
    const int ms = Milliseconds(deltaTime);
    if (ms < 1) return 0.0f;
    const float k = Mathf::Clamp01(0.001f * strength);
    float r = 0.0f;
    // Each millisecond covers the share k of what is left, which adds up to 1 - (1 - k)^ms.
    // Strength 100 gives 0.1 after 1 ms and 0.19 after 2, and two 10 ms frames reach the same
    // point as one of 20 ms.
    for (int i = 0; i < ms; ++i)
        r += (1.0f - r) * k;
    return r;
}

float NGUIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

Vector2 NGUIMath::SpringLerp(const Vector2& from, const Vector2& to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

Vector3 NGUIMath::SpringLerp(const Vector3& from, const Vector3& to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

Quaternion NGUIMath::SpringLerp(const Quaternion& from, const Quaternion& to, float strength,
                                float deltaTime) {
    return Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

Vector2 NGUIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    float total = 1.0f;
    const float scale = DampenFactor(strength, deltaTime, total);
    // The offset needs the velocity from the start of the frame, so it is taken before the
    // damping.
    const Vector2 offset = velocity * scale;
    velocity = velocity * total;
    return offset;
}

Vector3 NGUIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    float total = 1.0f;
    const float scale = DampenFactor(strength, deltaTime, total);
    // As in the Vector2 version, the offset comes before the damping.
    const Vector3 offset = velocity * scale;
    velocity = velocity * total;
    return offset;
}
