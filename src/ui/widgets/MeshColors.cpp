/*
 * Blends two colours channel by channel and turns a position within a span into the blend factor.
 */
#include "ui/widgets/MeshColors.h"

#include <cstdint>

#include "engine/math/Mathf.h"

using engine::Color32;

namespace {
uint8_t Channel(uint8_t a, uint8_t b, float t) {
    // Works in float because b may be below a: 200 to 100 at 0.25 gives 175.
    return static_cast<uint8_t>(
        static_cast<int>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}
}  // namespace

Color32 MeshColors::Lerp(const Color32& a, const Color32& b, float t) {
    return Color32(Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t), Channel(a.a, b.a, t));
}

float MeshColors::Share(float offset, float span) {
    return span > 0.0f ? engine::Mathf::Clamp01(offset / span) : 0.0f;
}
