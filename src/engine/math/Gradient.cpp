/*
 * Stores colour and alpha keys as two separately sorted lists and samples them by time. Evaluate
 * runs the same Blend over each list and joins the results, so the two may differ in length and
 * key times.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Blend needs ascending times. A stable sort keeps keys that share a time in the order given,
    // which decides the two sides of a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

namespace {

template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after time ends the segment: between keys at 0.2 and 0.6, time 0.3
        // gives f = 0.25.
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    // Carries colour without alpha, with just the operators Blend uses.
    struct Rgb {
        float r, g, b;
        Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
        Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
        Rgb operator*(float f) const { return {r * f, g * f, b * f}; }
    };
    const Rgb rgb = Blend(colorKeys_, time, Rgb{1.0f, 1.0f, 1.0f}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    const float a = Blend(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb.r, rgb.g, rgb.b, a);
}

}  // namespace engine
