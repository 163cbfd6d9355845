/*
 * Converts colours between sRGB and linear space, leaving alpha alone, and between RGB and HSV.
 * The HSV pair share one layout, hue 0 to 1 over six equal sextants starting at red, so their
 * sextant numbering must stay in step.
 */
#include "engine/math/Color.h"

namespace engine {

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue and get 0; returning here also avoids dividing by a zero delta below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sextant;
    if (max == rgb.r) {
        sextant = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sextant = (rgb.b - rgb.r) / delta + 2.0f;
    } else {
        sextant = (rgb.r - rgb.g) / delta + 4.0f;
    }
    // With red largest and blue above green the sextant is negative: (1, 0, 0.5) gives -0.5, which
    // wraps to hue 0.917.
    h = Mathf::Repeat(sextant / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int sextant = Mathf::Clamp(Mathf::FloorToInt(scaled), 0, 5);
    const float f = scaled - static_cast<float>(sextant);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sextant) {
        case 0:
            c = {v, t, p};
            break;
        case 1:
            c = {q, v, p};
            break;
        case 2:
            c = {p, v, t};
            break;
        case 3:
            c = {p, q, v};
            break;
        case 4:
            c = {t, p, v};
            break;
        default:
            c = {v, p, q};
            break;
    }
    // The three-value colours above are already opaque, so alpha is 1 with or without hdr.
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

}  // namespace engine
