/*
 * Turns text into ints, 64-bit integers, floats, doubles and bools without using the locale. The
 * integer parsers share TryParseInteger, which works within a range given by its caller, and the
 * real parsers share TryParseReal, which rewrites the text into a plain form for std::from_chars.
 * Surrounding white space is trimmed first, and anything left over after the number makes the
 * parse fail. The Try functions report failure through their return value, while ParseInt and
 * ParseInt64 wrap them to log and return the fallback.
 */
#include "engine/lang/Parse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Builds the magnitude unsigned and applies the sign last, so that min can be read although its
// magnitude is one above max. A failure at any point leaves value at 0, which the callers pass on.
bool TryParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& value) {
    value = 0;
    text = TrimWhiteSpace(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size()) return false;
    // The magnitude limit of the sign in use: |min| for negatives, max otherwise.
    uint64_t limit = negative ? 0 - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return false;
        unsigned digit = static_cast<unsigned>(text[i] - '0');
        // Tests before multiplying, so the magnitude never passes the limit or wraps. For an int
        // the limit is 2147483647: after 214748364 a 7 passes, since (2147483647 - 7) / 10 is
        // 214748364, but an 8 gives 214748363 and fails. After a minus sign the limit is one
        // higher and the 8 passes.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // Negating in unsigned arithmetic covers INT64_MIN, whose magnitude of 2^63 has no positive
    // int64_t.
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// Reads the invariant number grammar into plain digits for from_chars, which is locale-independent.
bool TryParseReal(std::string_view text, double& value) {
    value = 0;
    text = TrimWhiteSpace(text);
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        value = text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    int64_t pointShift = 0;  // decimal exponent contributed by the digits' position
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            // Leading zeros are dropped, so empty digits later mean the value is zero; anyDigit is
            // what tells "0" from text with no digits.
            if (!digits.empty() || c != '0') digits += c;
        } else if (c == ',' && anyDigit) {
            // Group separators are allowed in the integer part, as the original's default style does.
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            anyDigit = true;
            if (!digits.empty() || text[i] != '0') digits += text[i];
            // Dropped zeros count here too: "0.05" leaves the digits "5" and a shift of -2.
            --pointShift;
        }
    }
    if (!anyDigit) return false;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        // A bare "e" or "e+" leaves i on the letter, so the full-length check below rejects the
        // text.
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                // Saturate: beyond this every value is already zero or infinite.
                if (exponent < 100'000'000) exponent = exponent * 10 + (text[j] - '0');
            }
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }
    if (i != text.size()) return false;
    // from_chars needs at least one digit, so zero is settled here whatever its exponent, and "-0"
    // keeps its sign.
    if (digits.empty()) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    // For "1,234.5e2" the digits are "12345", the shift is -1 and the exponent 2, so from_chars
    // reads "12345e1", which is 123450.
    int64_t scale = exponent + pointShift;
    std::string canonical = (negative ? "-" : "") + digits + "e" + std::to_string(scale);
    double parsed = 0;
    auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), parsed);
    // The same error stands for too large and too small. "1e400" gives 400 + 1, above zero, and
    // fails; "1e-400" gives -400 + 1 and becomes zero.
    if (error == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the magnitude of the leading digit.
        if (scale + static_cast<int64_t>(digits.size()) > 0) return false;
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (error != std::errc() || end != canonical.data() + canonical.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's buffer and must not outlive it; text of nothing but white
// space gives an empty view.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool TryParseInt(std::string_view text, int& value) {
    int64_t wide = 0;
    bool ok = TryParseInteger(text, INT32_MIN, INT32_MAX, wide);
    // The cast loses nothing, as wide is within the int range on success and 0 on failure.
    value = static_cast<int>(wide);
    return ok;
}

int ParseInt(std::string_view text, int fallback) {
    int value = 0;
    if (TryParseInt(text, value)) return value;
    Debug::LogWarning("ParseInt: \"" + std::string(text) + "\" is not an int, using " +
                      std::to_string(fallback));
    return fallback;
}

bool TryParseInt64(std::string_view text, int64_t& value) {
    return TryParseInteger(text, INT64_MIN, INT64_MAX, value);
}

int64_t ParseInt64(std::string_view text, int64_t fallback) {
    int64_t value = 0;
    if (TryParseInt64(text, value)) return value;
    Debug::LogWarning("ParseInt64: \"" + std::string(text) + "\" is not an integer, using " +
                      std::to_string(fallback));
    return fallback;
}

bool TryParseFloat(std::string_view text, float& value) {
    value = 0;
    double wide = 0;
    if (!TryParseReal(text, wide)) return false;
    // Has to come before the limit test, which would otherwise reject the text "Infinity".
    if (std::isnan(wide) || std::isinf(wide)) {
        value = static_cast<float>(wide);
        return true;
    }
    // The original parses a double and rejects what rounds to an infinite float; half an ulp past
    // FLT_MAX is where rounding reaches infinity.
    static const double kFloatLimit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    // The limit is 2^128 - 2^103, exact in a double. The test includes equality because that
    // midpoint itself rounds to infinity.
    if (std::fabs(wide) >= kFloatLimit) return false;
    value = static_cast<float>(wide);
    return true;
}

bool TryParseDouble(std::string_view text, double& value) {
    return TryParseReal(text, value);
}

// value is false for "false" and for unreadable text alike, so only the return value tells them
// apart.
bool TryParseBool(std::string_view text, bool& value) {
    value = false;
    text = TrimWhiteSpace(text);
    if (EqualsIgnoreCase(text, "true")) {
        value = true;
        return true;
    }
    return EqualsIgnoreCase(text, "false");
}

}  // namespace engine
