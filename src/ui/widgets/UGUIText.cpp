/*
 * Converts colours to and from hex digits and reads bracketed markup out of UTF-8 strings. The
 * long ParseSymbol does the parsing: it moves a byte index past one recognised symbol and updates
 * state the caller owns. The short overload runs it with throwaway state, and StripSymbols loops
 * over that overload. An alpha symbol writes the shared static mAlpha in either form, so stripping
 * a text can change it too. The line-break helpers are separate and share ReplaceTrailingSpace.
 */
#include "ui/widgets/UGUIText.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Mathf.h"
#include "ui/widgets/NGUIMath.h"

using namespace engine;

namespace {

// substr shortens its result at the end of the text, so a symbol cut off there compares unequal.
// An index beyond the size would throw, so callers check it first.
bool Is(std::string_view text, int index, std::string_view symbol) {
    return text.substr(static_cast<size_t>(index), symbol.size()) == symbol;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The code point ending at the end of `s` and the byte where it starts.
uint32_t LastCodepoint(const std::string& s, size_t& start) {
    // `s` must not be empty, or size() - 1 would wrap. The loop then steps back over continuation
    // bytes (10xxxxxx) to the lead byte.
    start = s.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
        --start;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + start);
    const size_t n = s.size() - start;
    // The distance to the end gives the sequence length, which selects the lead byte's payload
    // mask. The bytes E2 80 89 give 0x2000 | 0 | 9 = 0x2009, the 8201 that IsSpace accepts. More
    // than four bytes yield the replacement character.
    if (n == 1) return p[0];
    if (n == 2) return (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
    if (n == 3) return (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
    if (n == 4) return (p[0] & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
    return 0xFFFD;
}

bool ReplaceTrailingSpace(std::string& s) {
    if (s.empty()) return false;
    size_t start = 0;
    const uint32_t last = LastCodepoint(s, start);
    // A start of 0 means the string is a single character, which is kept even when it is a space.
    if (start == 0 || !UGUIText::IsSpace(last)) return false;
    // Replaces from the lead byte to the end, so a three-byte space leaves no stray bytes before
    // the line break.
    s.replace(start, std::string::npos, "\n");
    return true;
}

}  // namespace

std::string UGUIText::EncodeAlpha(float a) {
    const int i = std::clamp(Mathf::RoundToInt(a * 255.0f), 0, 255);
    return NGUIMath::DecimalToHex8(i);
}

std::string UGUIText::EncodeColor24(const Color& c) {
    // Shifting right by 8 drops the lowest byte: 0xFF800040 becomes 0xFF8000. The shift is done
    // unsigned so that a set top bit is not copied downwards.
    const int i = static_cast<int>(0xFFFFFFu & (static_cast<uint32_t>(NGUIMath::ColorToInt(c)) >> 8));
    return NGUIMath::DecimalToHex24(i);
}

std::string UGUIText::EncodeColor32(const Color& c) {
    return NGUIMath::DecimalToHex32(NGUIMath::ColorToInt(c));
}

std::string UGUIText::EncodeColor(std::string_view text, const Color& c) {
    // The closing symbols mirror the opening ones: "[-]" pops the colour that was pushed, then
    // "[/c]" clears the flag.
    std::string out = "[c][" + EncodeColor24(c) + "]";
    out += text;
    out += "[-][/c]";
    return out;
}

float UGUIText::ParseAlpha(std::string_view text, int index) {
    // `index` points at the character before the digits, normally the '[', so three characters
    // must remain. For "[80]" at 0 the result is (8 << 4 | 0) / 255, about 0.5.
    if (index < 0 || static_cast<size_t>(index) + 3 > text.size()) return 0.0f;
    const int a = NGUIMath::HexToDecimal(text[static_cast<size_t>(index) + 1]) << 4 |
                  NGUIMath::HexToDecimal(text[static_cast<size_t>(index) + 2]);
    return Mathf::Clamp01(static_cast<float>(a) / 255.0f);
}

Color UGUIText::ParseColor24(std::string_view text, int offset) {
    // Unlike in ParseAlpha, `offset` is the first digit itself, so callers pass the bracket's
    // index plus one.
    if (offset < 0 || static_cast<size_t>(offset) + 6 > text.size()) return Color(0.0f, 0.0f, 0.0f, 1.0f);
    const auto byte = [&](int i) {
        return NGUIMath::HexToDecimal(text[static_cast<size_t>(offset + i)]) << 4 |
               NGUIMath::HexToDecimal(text[static_cast<size_t>(offset + i + 1)]);
    };
    const float f = 1.0f / 255.0f;
    return Color(static_cast<float>(byte(0)) * f, static_cast<float>(byte(2)) * f,
                 static_cast<float>(byte(4)) * f);
}

Color UGUIText::ParseColor32(std::string_view text, int offset) {
    if (offset < 0 || static_cast<size_t>(offset) + 8 > text.size()) return Color(0.0f, 0.0f, 0.0f, 0.0f);
    const auto byte = [&](int i) {
        return NGUIMath::HexToDecimal(text[static_cast<size_t>(offset + i)]) << 4 |
               NGUIMath::HexToDecimal(text[static_cast<size_t>(offset + i + 1)]);
    };
    const float f = 1.0f / 255.0f;
    return Color(static_cast<float>(byte(0)) * f, static_cast<float>(byte(2)) * f,
                 static_cast<float>(byte(4)) * f, static_cast<float>(byte(6)) * f);
}

bool UGUIText::IsHex(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

bool UGUIText::IsSpace(uint32_t ch) {
    // 8201 to 8203 are the Unicode thin, hair and zero-width spaces. Tabs and the no-break space
    // do not count.
    return ch == ' ' || ch == 8201 || ch == 8202 || ch == 8203;
}

void UGUIText::EndLine(std::string& s) {
    // "ab " and "ab" both end as "ab\n", while a lone " " becomes " \n" because its first
    // character is kept.
    if (!ReplaceTrailingSpace(s)) s += '\n';
}

void UGUIText::ReplaceSpaceWithNewline(std::string& s) {
    ReplaceTrailingSpace(s);
}

bool UGUIText::ParseSymbol(std::string_view text, int& index) {
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false, ignoreColor = false;
    return ParseSymbol(text, index, nullptr, false, sub, bold, italic, underline, strike, ignoreColor);
}

bool UGUIText::ParseSymbol(std::string_view text, int& index, std::vector<Color>* colors, bool premultiply,
                           int& sub, bool& bold, bool& italic, bool& underline, bool& strike,
                           bool& ignoreColor) {
    const int length = static_cast<int>(text.size());
    // Three characters are the shortest symbol, such as "[b]". Each failing return leaves `index`
    // where it was, so the caller can treat the '[' as plain text.
    if (index < 0 || index + 3 > length || text[static_cast<size_t>(index)] != '[') return false;
    // Each symbol is tested only when the text holds it whole, so nothing reads past the end.
    const auto holds = [&](int n) { return index + n <= length; };
    const auto at = [&](int i) { return text[static_cast<size_t>(index + i)]; };

    if (at(2) == ']') {
        if (at(1) == '-') {
            // The bottom entry stays as the base colour, so surplus "[-]" symbols are consumed
            // without emptying the stack.
            if (colors != nullptr && colors->size() > 1) colors->pop_back();
            index += 3;
            return true;
        }
        // Stays null for an unknown letter, so "[x]" falls through the later tests and is reported
        // as no symbol.
        bool* flag = nullptr;
        switch (at(1)) {
            case 'b':
                flag = &bold;
                break;
            case 'i':
                flag = &italic;
                break;
            case 'u':
                flag = &underline;
                break;
            case 's':
                flag = &strike;
                break;
            case 'c':
                flag = &ignoreColor;
                break;
            default:
                break;
        }
        if (flag != nullptr) {
            *flag = true;
            index += 3;
            return true;
        }
    }
    if (holds(4) && at(3) == ']') {
        if (at(1) == '/') {
            bool* flag = nullptr;
            switch (at(2)) {
                case 'b':
                    flag = &bold;
                    break;
                case 'i':
                    flag = &italic;
                    break;
                case 'u':
                    flag = &underline;
                    break;
                case 's':
                    flag = &strike;
                    break;
                case 'c':
                    flag = &ignoreColor;
                    break;
                default:
                    break;
            }
            if (flag != nullptr) {
                *flag = false;
                index += 4;
                return true;
            }
        }
        // Two hex digits set the shared mAlpha and leave the colour stack alone. Letters work too:
        // "[bb]" is an alpha of 187/255, not a bold flag.
        if (IsHex(at(1)) && IsHex(at(2))) {
            mAlpha = static_cast<float>(NGUIMath::HexToDecimal(at(1)) << 4 | NGUIMath::HexToDecimal(at(2))) /
                     255.0f;
            index += 4;
            return true;
        }
    }
    if (holds(5) && at(4) == ']') {
        if (Is(text, index, "[sub]") || Is(text, index, "[sup]")) {
            // The fourth character tells the two apart: the 'b' of "[sub]" gives 1, the 'p' of
            // "[sup]" gives 2.
            sub = at(3) == 'b' ? 1 : 2;
            index += 5;
            return true;
        }
    }
    if (holds(6) && at(5) == ']') {
        if (Is(text, index, "[/sub]") || Is(text, index, "[/sup]") || Is(text, index, "[/url]")) {
            sub = 0;
            index += 6;
            return true;
        }
    }
    // Must precede the colour tests: "[url=ab]" has its ']' where a six-digit colour would, and
    // would be rejected there.
    if (holds(5) && Is(text, index, "[url=")) {
        const size_t closing = text.find(']', static_cast<size_t>(index) + 4);
        // In "[url=a]b" the ']' is at 6, so parsing resumes at 7. Without a closing bracket the
        // rest of the text counts as part of the symbol.
        index = closing != std::string_view::npos ? static_cast<int>(closing) + 1 : length;
        return true;
    }
    if (holds(8) && at(7) == ']') {
        Color c = ParseColor24(text, index + 1);
        // Encoding the parsed colour again proves that all six characters were hex digits.
        // "[ff8000]" matches after upper-casing, whereas "[button]" cannot and stays visible text.
        if (EncodeColor24(c) != Upper(text.substr(static_cast<size_t>(index) + 1, 6))) return false;
        if (colors != nullptr) {
            // Six digits carry no alpha, so the new colour takes that of the stack's top and text
            // inside a half-transparent colour stays half-transparent.
            c.a = colors->empty() ? 1.0f : colors->back().a;
            if (premultiply && c.a != 1.0f) c = Color::Lerp(Color(0.0f, 0.0f, 0.0f, 0.0f), c, c.a);
            colors->push_back(c);
        }
        index += 8;
        return true;
    }
    if (holds(10) && at(9) == ']') {
        Color c = ParseColor32(text, index + 1);
        // Same round-trip test with eight digits. Here the symbol's own alpha is used instead of
        // the inherited one.
        if (EncodeColor32(c) != Upper(text.substr(static_cast<size_t>(index) + 1, 8))) return false;
        if (colors != nullptr) {
            if (premultiply && c.a != 1.0f) c = Color::Lerp(Color(0.0f, 0.0f, 0.0f, 0.0f), c, c.a);
            colors->push_back(c);
        }
        index += 10;
        return true;
    }
    return false;
}

std::string UGUIText::StripSymbols(std::string_view text) {
    std::string out(text);
    // The size is read again on each pass because erasing shortens `out`. After an erase `i` stays
    // put, so in "[b][i]x" the "[i]" that moves to 0 is tested next and only "x" remains.
    for (int i = 0; i < static_cast<int>(out.size());) {
        if (out[static_cast<size_t>(i)] == '[') {
            int index = i;
            if (ParseSymbol(out, index)) {
                out.erase(static_cast<size_t>(i), static_cast<size_t>(index - i));
                continue;
            }
        }
        ++i;
    }
    return out;
}
