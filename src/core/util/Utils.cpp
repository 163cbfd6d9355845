/*
 * Helpers without state of their own that build display texts, parse dates and draw a debug bar.
 * The text functions work on a fresh string and leave their input alone. Bar draws through DevGui
 * only where TUBRAIL_DEV_TOOLS is set, and elsewhere merely consumes its arguments.
 */
#include "core/util/Utils.h"

#include <cctype>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#if TUBRAIL_DEV_TOOLS
#include "core/dev/DevGui.h"
#endif

// Parents are reached from the leaf upwards, so the chain is collected first and then read
// backwards to put the root in front. A null transform gives an empty string.
std::string Utils::GetLongName(const engine::Transform* transform) {
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = transform; t != nullptr; t = t->parent())
        chain.push_back(t);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->gameObject()->name();
    }
    return out;
}

engine::DateTime Utils::StringToDateTime(std::string_view value, engine::DateTime defaultValue) {
    if (value.empty()) return defaultValue;
    engine::DateTime parsed;
    // The device culture is the invariant one on this platform, so one parser covers both attempts.
    if (engine::DateTime::TryParse(value, parsed)) return parsed;
    return defaultValue;
}

std::string Utils::GetIntBinaryString(int n) {
    // Unsigned, so that the shifts below bring in zeros for negative numbers too.
    const auto bits = static_cast<uint32_t>(n);
    std::string out(32, '0');
    // Index 0 takes bit 31. For n = 5 the ones land at indexes 29 and 31.
    for (int i = 0; i < 32; ++i)
        if ((bits >> (31 - i)) & 1u) out[static_cast<size_t>(i)] = '1';
    return out;
}

std::string Utils::toTitleCase(std::string_view value) {
    // The apostrophe keeps "don't" one word, and bytes from 0x80 up keep UTF-8 letters from
    // splitting a word. The unsigned char matters because the cctype functions are undefined for
    // negative values.
    auto isWordChar = [](unsigned char c) { return std::isalnum(c) != 0 || c == '\'' || c >= 0x80; };
    std::string out(value);
    size_t i = 0;
    while (i < out.size()) {
        if (!isWordChar(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        bool hasLower = false;
        while (end < out.size() && isWordChar(static_cast<unsigned char>(out[end]))) {
            hasLower = hasLower || std::islower(static_cast<unsigned char>(out[end])) != 0;
            ++end;
        }
        // One lower case ASCII letter is enough to have the word rewritten: "hELLO NASA" becomes
        // "Hello NASA".
        if (hasLower) {
            bool first = true;
            for (size_t k = i; k < end; ++k) {
                const auto c = static_cast<unsigned char>(out[k]);
                // Skipped characters do not use up the capital, so "'tis" becomes "'Tis".
                if (std::isalpha(c) == 0) continue;
                out[k] = static_cast<char>(first ? std::toupper(c) : std::tolower(c));
                first = false;
            }
        }
        i = end;
    }
    return out;
}

void Utils::Bar(std::string_view text, float ratio, int offset, const engine::Color& color) {
#if TUBRAIL_DEV_TOOLS
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    DevGui::SetStyle(color);
    // Rows stack upwards: at height 600, offset 2 puts the top edge at 600 - 30 - 40 = 530.
    DevGui::Button(engine::Rect(10.0f, height - 30.0f - 20.0f * static_cast<float>(offset),
                                (width - 20.0f) * ratio, 20.0f),
                   text);
#else
    (void)text, (void)ratio, (void)offset, (void)color;
#endif
}
