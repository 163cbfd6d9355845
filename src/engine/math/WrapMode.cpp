/*
 * Turns wrap modes into text and back through one table that is scanned from the top, so its order
 * decides which name a shared value gets.
 */
#include "engine/math/WrapMode.h"

#include <charconv>

namespace engine {

namespace {
struct WrapModeEntry {
    std::string_view name;
    WrapMode mode;
};

// The first entry of a value is its text form.
constexpr WrapModeEntry kEntries[] = {
    {"Default", WrapMode::Default},   {"Once", WrapMode::Once},
    {"Clamp", WrapMode::Clamp},       {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever},
};
}  // namespace

std::string_view WrapModeName(WrapMode mode) {
    for (const WrapModeEntry& e : kEntries) {
        if (e.mode == mode) return e.name;
    }
    return {};
}

bool TryParseWrapMode(std::string_view text, WrapMode& mode) {
    for (const WrapModeEntry& e : kEntries) {
        if (e.name == text) {
            mode = e.mode;
            return true;
        }
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "2x" stops at the x and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    for (const WrapModeEntry& e : kEntries) {
        // A number passes only when the table lists it: "4" gives PingPong, "3" leaves mode
        // unchanged.
        if (static_cast<int>(e.mode) == number) {
            mode = e.mode;
            return true;
        }
    }
    return false;
}

}  // namespace engine
