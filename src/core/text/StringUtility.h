#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

/// The bracket parser of the enum-keyed string tables and small text conversions.
class StringUtility {
public:
    /// The next "[key] value" pair of `text` from `startIndex`: returns the index of the following "["
    /// (or the text length), or -1 with key and value cleared when no complete bracketed key follows.
    static int GetNextKeyValuePair(std::string_view text, int startIndex, std::optional<std::string>& key,
                                   std::optional<std::string>& value);
    /// The index of the first `ch` at or after `startIndex`, or -1 when there is none or that first
    /// one is preceded by a backslash.
    static int NonEscapedIndexOf(std::string_view text, int startIndex, char ch);
    /// Two hexadecimal digits per byte, high nibble first.
    static std::string ToHexString(const std::vector<uint8_t>& bytes, bool lowerCase);
    /// The channels as decimal numbers joined by ",", in the order alpha, blue, green, red.
    static std::string Color32ToString(const engine::Color32& clr);
    /// Reads Color32ToString's form: all zeros for an empty text or another number of parts than
    /// four; nullopt (logged) when a part is not a number from 0 to 255.
    static std::optional<engine::Color32> StringToColor32(std::string_view str);
};
