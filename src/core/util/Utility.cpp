/*
 * Stateless helpers for scene layers, numbers, version texts and screen coordinates.
 * CompareVersions cuts both texts into parts, turns them into integers pair by pair and stops at
 * the first pair that differs. ScreenPositionToUGUI moves the origin to the screen's centre and
 * then applies one scale to both axes, and ModelPointToUGUIPosition forwards to it unchanged.
 */
#include "core/util/Utility.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/lang/Parse.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIScreen.h"
#include "ui/framework/UIBaseScreen.h"

void Utility::SetLayerRecursively(engine::Transform* t, int layer) {
    // Ends the recursion on a null transform, so callers need not check first.
    if (t == nullptr) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* child : t->children())
        SetLayerRecursively(child, layer);
}

int Utility::NumberOfDigits(int number) {
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
    int64_t n = number < 0 ? -static_cast<int64_t>(number) : number;
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

namespace {

// The views point into the caller's text and are valid only as long as it is. Empty pieces are
// kept, so "1." gives "1" and "".
std::vector<std::string_view> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = version.find('.', start);
        parts.push_back(
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

int PartValue(std::string_view part, std::string_view version) {
    int value = 0;
    if (!engine::TryParseInt(part, value)) {
        engine::Debug::LogWarning("Version '" + std::string(version) +
                                  "' has a part that is not a number: '" + std::string(part) + "'");
        return 0;
    }
    return value;
}

}  // namespace

// Numeric comparison puts "1.10" after "1.9" (10 - 9 = 1), and "1.2" equals "1.2.0". Parts after
// the first difference are not parsed, so they raise no warning.
int Utility::CompareVersions(std::string_view leftVersion, std::string_view rightVersion) {
    if (leftVersion.empty() || rightVersion.empty()) return 0;
    const std::vector<std::string_view> left = Parts(leftVersion);
    const std::vector<std::string_view> right = Parts(rightVersion);
    const size_t count = std::max(left.size(), right.size());
    for (size_t i = 0; i < count; ++i) {
        const int64_t l = i < left.size() ? PartValue(left[i], leftVersion) : 0;
        const int64_t r = i < right.size() ? PartValue(right[i], rightVersion) : 0;
        if (l != r) {
            // The difference of two ints may not fit an int. Clamping the 64-bit result keeps its
            // sign, which a plain cast could flip.
            return static_cast<int>(
                std::clamp<int64_t>(l - r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    }
    return 0;
}

engine::Vector3 Utility::ScreenPositionToUGUI(const engine::ui::CanvasScaler* canvasScaler,
                                              const engine::Vector3& screenPos) {
    using Mode = engine::ui::CanvasScaler::ScreenMatchMode;
    const float width = static_cast<float>(engine::ui::UIScreen::width());
    const float height = static_cast<float>(engine::ui::UIScreen::height());
    float scale = 1.0f;
    // Both sides are divisors below, so a screen without a size keeps the scale at 1.
    if (canvasScaler != nullptr && width > 0.0f && height > 0.0f) {
        const engine::Vector2 reference = canvasScaler->referenceResolution();
        if (canvasScaler->screenMatchMode() == Mode::Expand) {
            scale = UIBaseScreen::IsOutOfProportion() ? reference.y / height : reference.x / width;
        } else if (canvasScaler->screenMatchMode() == Mode::MatchWidthOrHeight) {
            const float match = canvasScaler->matchWidthOrHeight();
            if (match == 0.0f) scale = reference.x / width;
            if (match == 1.0f) scale = reference.y / height;
        }
    }
    // With a 1000 x 500 screen, a reference width of 2000 and match 0, the scale is 2, so the
    // point (600, 250) becomes (200, 0).
    return engine::Vector3((screenPos.x - width * 0.5f) * scale, (screenPos.y - height * 0.5f) * scale, 0.0f);
}

engine::Vector3 Utility::ModelPointToUGUIPosition(const engine::ui::CanvasScaler* canvasScaler,
                                                  const engine::Vector3& screenPos) {
    return ScreenPositionToUGUI(canvasScaler, screenPos);
}
