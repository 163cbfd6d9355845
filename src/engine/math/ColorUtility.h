#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

/// Conversions between colours and HTML-style text.
class ColorUtility {
public:
    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; alpha defaults to
    /// opaque) or a colour name (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia,
    /// white, silver, grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua,
    /// magenta; any case). Returns false and leaves `color` unchanged when the text is none of these.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    /// "RRGGBB" in upper-case hex, without '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    /// "RRGGBBAA" in upper-case hex, without '#'.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
