/*
 * Expands composite patterns such as "{0,5:N1}" into text. Compose scans the pattern once from
 * left to right, copying literal characters and handing each item's format to the argument it
 * names. The helpers move a shared index through the pattern, so each of them must leave it on the
 * first character it did not consume. Compose stops at the first error with a reason, and Format
 * turns that into a warning and returns the raw pattern.
 */
#include "engine/lang/Format.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {

// The original's limits on item indices and widths.
constexpr size_t kItemLimit = 1'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view pattern, size_t& i) {
    while (i < pattern.size() && pattern[i] == ' ')
        ++i;
}

// Fails when no digit is at i or when the number reaches kItemLimit, so 999999 is the largest
// accepted. Testing after each digit also keeps the multiplication from overflowing on a long run
// of digits.
bool ReadNumber(std::string_view pattern, size_t& i, size_t& value) {
    if (i >= pattern.size() || !IsDigit(pattern[i])) return false;
    value = 0;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        value = value * 10 + static_cast<size_t>(pattern[i] - '0');
        if (value >= kItemLimit) return false;
        ++i;
    }
    return true;
}

// Width in characters, counting a UTF-8 sequence as one.
size_t TextWidth(const std::string& text) {
    size_t width = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    }
    return width;
}

// On failure `out` may already hold the text of earlier items, so a caller must use it only when
// the result is true.
bool Compose(std::string_view pattern, std::initializer_list<FormatArg> args, std::string& out,
             std::string& error) {
    size_t n = pattern.size();
    for (size_t i = 0; i < n;) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            error = "unmatched '}'";
            return false;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        size_t index = 0;
        if (!ReadNumber(pattern, i, index)) {
            error = "expected an argument index after '{'";
            return false;
        }
        SkipSpaces(pattern, i);
        size_t width = 0;
        bool leftAlign = false;
        if (i < n && pattern[i] == ',') {
            ++i;
            SkipSpaces(pattern, i);
            if (i < n && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (!ReadNumber(pattern, i, width)) {
                error = "expected an alignment after ','";
                return false;
            }
            SkipSpaces(pattern, i);
        }
        std::string format;
        if (i < n && pattern[i] == ':') {
            // Inside a format, doubled braces stand for one and a single '}' ends the item.
            for (++i;; ++i) {
                if (i >= n) {
                    error = "unclosed item";
                    return false;
                }
                char f = pattern[i];
                if (f == '{' || f == '}') {
                    // A pair is taken from the left, so "{0:N0}}}" passes the format "N0}" and not
                    // "N0" followed by a literal brace.
                    if (i + 1 < n && pattern[i + 1] == f) {
                        format += f;
                        ++i;
                        continue;
                    }
                    if (f == '{') {
                        error = "'{' inside a format";
                        return false;
                    }
                    break;
                }
                format += f;
            }
        }
        // Also catches stray characters after the index or the width, as in "{0x}".
        if (i >= n || pattern[i] != '}') {
            error = "unclosed item";
            return false;
        }
        ++i;
        if (index >= args.size()) {
            error = "argument " + std::to_string(index) + " of " + std::to_string(args.size());
            return false;
        }
        std::string text;
        if (!args.begin()[index].TryFormat(format, text)) {
            error = "format \"" + format + "\" not understood by argument " + std::to_string(index);
            return false;
        }
        // Width is a minimum: longer text is kept whole. The comparison keeps the unsigned
        // subtraction from wrapping. With "ab", "{0,5}" gives three spaces and then "ab", while
        // "{0,-5}" puts the spaces after it.
        size_t padding = width > TextWidth(text) ? width - TextWidth(text) : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += text;
        if (leftAlign) out.append(padding, ' ');
    }
    return true;
}

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    std::string error;
    if (Compose(pattern, args, out, error)) return out;
    Debug::LogWarning("Format: bad pattern \"" + std::string(pattern) + "\": " + error);
    return std::string(pattern);
}

}  // namespace engine
