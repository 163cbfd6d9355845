/*
 * Reads colours from HTML-style text and writes them back as hex digits. Parsing splits on the
 * first character: '#' leads to hex digits, anything else to a lookup in the name table. Both
 * directions go through Color32, so text carries 8 bits per channel.
 */
#include "engine/math/ColorUtility.h"

#include <cstdint>

#include "engine/math/Color32.h"

namespace engine {

namespace {
// A table entry; rgba holds red in the top byte and alpha in the lowest, the order FromPacked
// unpacks.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The names rich text and style sheets accept, with their usual HTML values.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
};

// Gives 0 to 15, or -1 for a character that is not a hex digit, which the parser relies on to
// reject text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters only, so the result does not depend on the locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Each cast keeps the low 8 bits of the shifted value: 0xFFA500FF becomes 255, 165, 0, 255.
Color FromPacked(std::uint32_t rgba) {
    return Color32(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// Writes the high digit first and always two digits, so 10 becomes "0A".
void AppendHex(std::string& out, std::uint8_t value) {
    constexpr char digits[] = "0123456789ABCDEF";
    out += digits[value >> 4];
    out += digits[value & 0xF];
}
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                color = FromPacked(named.rgba);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    int digits[8];
    // Stops at 8 digits to stay inside the array; longer text is refused by the length test below.
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255 so that the 3- and 6-digit forms, which never write it, come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        // Short forms repeat each digit: #F80 is #FF8800.
        for (std::size_t i = 0; i < hex.size(); ++i)
            channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
        }
    } else {
        return false;
    }
    // Output is written only once everything has parsed, which keeps the caller's colour intact on
    // failure.
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // Quantising clamps first, so HDR channels above 1 print as FF; 0.5 becomes 128, printed as
    // 80.
    const Color32 c(color);
    std::string out;
    out.reserve(6);
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, Color32(color).a);
    return out;
}

}  // namespace engine
