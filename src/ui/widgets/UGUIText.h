#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

/// Colour codes and the bracketed inline markup of the UI's texts: "[FF8000]" colours, "[-]" to pop,
/// "[b]", "[i]", "[u]", "[s]", "[c]" flags with their closing forms, "[80]" alpha, "[sub]"/"[sup]"
/// and "[url=...]".
class UGUIText {
public:
    /// The alpha shared by the markup parser ("[80]").
    static inline float mAlpha = 1.0f;

    /// Two upper-case hex digits of round(a x 255), clamped to 0..255.
    static std::string EncodeAlpha(float a);
    /// Six hex digits of the colour's red, green and blue bytes.
    static std::string EncodeColor(const engine::Color& c) { return EncodeColor24(c); }
    static std::string EncodeColor24(const engine::Color& c);
    /// Eight hex digits including alpha.
    static std::string EncodeColor32(const engine::Color& c);
    /// "[c][RRGGBB]" + text + "[-][/c]".
    static std::string EncodeColor(std::string_view text, const engine::Color& c);
    /// The two hex digits after `index`, as 0..1 (0 when the text is too short).
    static float ParseAlpha(std::string_view text, int index);
    /// Six hex digits from `offset` as an opaque colour (black when the text is too short).
    static engine::Color ParseColor(std::string_view text, int offset) { return ParseColor24(text, offset); }
    static engine::Color ParseColor24(std::string_view text, int offset);
    /// Eight hex digits from `offset` (clear black when the text is too short).
    static engine::Color ParseColor32(std::string_view text, int offset);
    /// '0'-'9', 'a'-'f', 'A'-'F'.
    static bool IsHex(char ch);
    /// The space or the code points 8201 to 8203.
    static bool IsSpace(uint32_t ch);
    /// Replaces a trailing space-like character (not the first one) with a line break, else appends one.
    static void EndLine(std::string& s);
    /// Replaces a trailing space-like character (not the first one) with a line break.
    static void ReplaceSpaceWithNewline(std::string& s);
    /// Parses the symbol at `index` (which must hold '['); on a symbol, moves `index` past it.
    static bool ParseSymbol(std::string_view text, int& index);
    /// The full form: keeps a colour stack and the style flags.
    static bool ParseSymbol(std::string_view text, int& index, std::vector<engine::Color>* colors,
                            bool premultiply, int& sub, bool& bold, bool& italic, bool& underline,
                            bool& strike, bool& ignoreColor);
    /// The text without its recognised symbols.
    static std::string StripSymbols(std::string_view text);
};
