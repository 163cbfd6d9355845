/*
 * Turns a string into positioned glyphs in three passes: Parse reads tags and UTF-8 into styled
 * characters, BreakLines groups their indices into lines, and Populate measures, truncates and
 * aligns those lines. The later passes point back into the one styled-character array by index, so
 * it must not change between them. Results stay in the generator's members until the next call,
 * and the preferred-size queries run the same passes and overwrite them too.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <string>

#include "engine/lang/Parse.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Font.h"

namespace engine::ui {

namespace {

// One character of the source with its style, tags already read.
struct StyledChar {
    uint32_t codepoint;
    int sourceIndex;
    float size;
    Color32 color;
    bool bold;
    bool italic;
};

// Decodes one UTF-8 character at `i`, advancing `i`; a malformed byte reads as U+FFFD.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&s](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // `i + extra` is the index of the last byte needed: a four-byte lead at 0 with only 3 bytes in
    // the text gives 0 + 3 >= 3 and is refused.
    if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short at the end
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = byte(i + static_cast<size_t>(k));
        // Only the lead byte is skipped, so the byte that broke the sequence is read again by
        // itself and a '<' or newline there is not swallowed.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
        // 0x29 = 0xE9.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Decides where a line may break, which trailing width goes uncounted and which characters get no
// glyph. Newline is absent because BreakLines consumes it first.
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\r' || cp == 0xA0 || cp == 0x3000;
}

// Strips one pair of matching quotes; a lone quote or a mismatched pair comes back unchanged.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Styles opened and not yet closed. Each kind is tracked apart, so tags of different kinds may
// close in any order; the size or colour pushed last is in force.
struct TagState {
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color32> colors;
};

// Reads the tag between '<' and '>' (exclusive); returns whether it was one.
bool ApplyTag(std::string_view tag, TagState& st) {
    // A false return leaves `st` untouched and makes Parse show the '<' as ordinary text. That
    // covers unknown names, bad values and closing tags with nothing open.
    if (tag == "b") return ++st.bold, true;
    if (tag == "i") return ++st.italic, true;
    if (tag == "/b") return st.bold > 0 ? (--st.bold, true) : false;
    if (tag == "/i") return st.italic > 0 ? (--st.italic, true) : false;
    if (tag == "/size") return st.sizes.empty() ? false : (st.sizes.pop_back(), true);
    if (tag == "/color") return st.colors.empty() ? false : (st.colors.pop_back(), true);
    if (tag.starts_with("size=")) {
        float size = 0.0f;
        // Written as !(size > 0) so that NaN is refused along with zero and negative sizes.
        if (!TryParseFloat(Unquote(tag.substr(5)), size) || !(size > 0.0f)) return false;
        st.sizes.push_back(size);
        return true;
    }
    if (tag.starts_with("color=")) {
        Color c;
        if (!ColorUtility::TryParseHtmlString(Unquote(tag.substr(6)), c)) return false;
        st.colors.push_back(Color32(c));
        return true;
    }
    return false;
}

std::vector<StyledChar> Parse(std::string_view text, const TextGenerationSettings& s) {
    std::vector<StyledChar> out;
    // Every character takes at least one byte, so the byte count is an upper bound and the vector
    // never regrows.
    out.reserve(text.size());
    TagState st;
    const bool baseBold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    const bool baseItalic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
    const Color32 base(s.color);
    for (size_t i = 0; i < text.size();) {
        if (s.richText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // A '<' met before the '>' means the first one was plain text: in "a < b <b>" the
            // first '<' is kept and the second opens the tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                ApplyTag(text.substr(i + 1, close - i - 1), st)) {
                i = close + 1;
                continue;
            }
        }
        // Taken before DecodeUtf8 moves `i` past the character.
        const int source = static_cast<int>(i);
        const uint32_t cp = DecodeUtf8(text, i);
        out.push_back({cp, source, st.sizes.empty() ? static_cast<float>(s.fontSize) : st.sizes.back(),
                       st.colors.empty() ? base : st.colors.back(), baseBold || st.bold > 0,
                       baseItalic || st.italic > 0});
    }
    return out;
}

struct Layout {
    std::vector<std::vector<int>> lines;  // indices into the styled characters, newlines left out
};

// Greedy wrapping. With size 10, advance 0.5 and width 25 each character takes 5, so "ab cdef"
// overflows at 'e' (25 + 5 > 25): "ab" is emitted, "cd" moves down with x = 10, and the second
// line ends as "cdef".
Layout BreakLines(const std::vector<StyledChar>& chars, float advance, float width, bool wrap) {
    Layout layout;
    std::vector<int> line;
    float x = 0.0f;
    auto adv = [&](int k) { return chars[static_cast<size_t>(k)].size * advance; };
    for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
        const uint32_t cp = chars[static_cast<size_t>(i)].codepoint;
        if (cp == '\n') {
            layout.lines.push_back(std::move(line));
            line.clear();
            x = 0.0f;
            continue;
        }
        const float a = adv(i);
        // Spaces never cause a break and may hang past the edge. A line needs one character before
        // it can break, so a character wider than the rectangle still gets placed. The small
        // tolerance absorbs float rounding in the running sum.
        if (wrap && !IsSpace(cp) && !line.empty() && x + a > width + 1e-3f) {
            // Break at the last space of the line; a word longer than the line breaks where it is.
            int space = -1;
            for (int k = static_cast<int>(line.size()) - 1; k >= 0; --k) {
                if (IsSpace(chars[static_cast<size_t>(line[static_cast<size_t>(k)])].codepoint)) {
                    space = k;
                    break;
                }
            }
            std::vector<int> rest;
            if (space >= 0) {
                rest.assign(line.begin() + space + 1, line.end());
                // The space broken at belongs to neither line.
                line.resize(static_cast<size_t>(space));
            }
            layout.lines.push_back(std::move(line));
            line = std::move(rest);
            x = 0.0f;
            for (int k : line)
                x += adv(k);
        }
        line.push_back(i);
        x += a;
    }
    // The last line is pushed even when empty, so empty text gives one line and "a\n" gives two.
    layout.lines.push_back(std::move(line));
    return layout;
}

}  // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    glyphs_.clear();
    lines_.clear();
    totalHeight_ = 0.0f;
    maxWidth_ = 0.0f;
    const Font* font = s.font != nullptr ? s.font : Font::GetDefault();
    const float advance = font->advance();
    const float width = s.generationExtents.x;
    const float height = s.generationExtents.y;
    const std::vector<StyledChar> chars = Parse(text, s);
    // A width of 0 or less turns wrapping off; otherwise every character would land on its own
    // line.
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;
    const Layout layout = BreakLines(chars, advance, width, wrap);

    // Measure each line: width without trailing spaces, height from its tallest character.
    struct Measure {
        float width;
        float height;
    };
    std::vector<Measure> measures;
    measures.reserve(layout.lines.size());
    for (const auto& line : layout.lines) {
        float w = 0.0f, visibleEnd = 0.0f, tallest = 0.0f;
        for (int k : line) {
            const StyledChar& c = chars[static_cast<size_t>(k)];
            w += c.size * advance;
            // `w` runs on through spaces, but the visible end moves only at other characters, so
            // inner spaces count and trailing ones do not.
            if (!IsSpace(c.codepoint)) visibleEnd = w;
            tallest = std::max(tallest, c.size);
        }
        // A line without characters, such as a blank one between two newlines, takes the height of
        // the base font size.
        if (tallest == 0.0f) tallest = static_cast<float>(s.fontSize);
        measures.push_back({visibleEnd, tallest * font->lineHeight() * s.lineSpacing});
    }
    // Keep the lines that fit when truncating.
    size_t kept = measures.size();
    float total = 0.0f;
    for (size_t i = 0; i < measures.size(); ++i) {
        // Stops at the first line that does not fit, so later lines are dropped even if they are
        // shorter. Dropped lines add nothing to the total height or the maximum width.
        if (s.verticalOverflow == VerticalWrapMode::Truncate && total + measures[i].height > height + 1e-3f) {
            kept = i;
            break;
        }
        total += measures[i].height;
        maxWidth_ = std::max(maxWidth_, measures[i].width);
    }
    totalHeight_ = total;

    const int anchor = static_cast<int>(s.textAnchor);
    // The anchor is read as row * 3 + column: 5 gives column 2 (factor 1, right) and row 1 (factor
    // 0.5, middle).
    const float hAlign = static_cast<float>(anchor % 3) * 0.5f;
    const float vAlign = static_cast<float>(anchor / 3) * 0.5f;
    // The pivot is the origin and y grows upward: a pivot of 0.5 with width 100 and height 40
    // gives xMin -50 and yMax 20.
    const float xMin = -s.pivot.x * width;
    const float yMax = (1.0f - s.pivot.y) * height;
    // Shares out the spare height: 40 high with 30 of text, centred, starts 5 below the top edge.
    // Text taller than the rectangle makes this negative and moves the start above it.
    float top = yMax - (height - total) * vAlign;
    for (size_t li = 0; li < kept; ++li) {
        TextLine line;
        line.firstGlyph = static_cast<int>(glyphs_.size());
        line.width = measures[li].width;
        line.height = measures[li].height;
        line.top = top;
        const float bottom = top - line.height;
        float x = xMin + (width - line.width) * hAlign;
        for (int k : layout.lines[li]) {
            const StyledChar& c = chars[static_cast<size_t>(k)];
            const float a = c.size * advance;
            if (!IsSpace(c.codepoint)) {
                TextGlyph g;
                g.sourceIndex = c.sourceIndex;
                g.codepoint = c.codepoint;
                // Glyphs stand on the line's bottom edge whatever their size; line spacing
                // enlarges the line but not the quad.
                g.rect = Rect(x, bottom, a, c.size * font->lineHeight());
                g.color = c.color;
                g.fontSize = c.size;
                g.bold = c.bold;
                g.italic = c.italic;
                g.line = static_cast<int>(li);
                glyphs_.push_back(g);
            }
            // Spaces advance the pen as well, which leaves the gap between words.
            x += a;
        }
        line.glyphCount = static_cast<int>(glyphs_.size()) - line.firstGlyph;
        lines_.push_back(line);
        top = bottom;
    }
    return !glyphs_.empty();
}

// Lays out a copy of the settings without wrapping or truncation, so only newlines split lines and
// the widest one is returned. The glyphs and lines of an earlier Populate are replaced.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings s = settings;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    Populate(text, s);
    return maxWidth_;
}

// Horizontal overflow is left as the caller set it, since wrapping decides the number of lines.
// This also replaces the stored glyphs and lines.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings s = settings;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    Populate(text, s);
    return totalHeight_;
}

std::string TextGenerator::StripTags(std::string_view text) {
    TextGenerationSettings s;
    std::string out;
    for (const StyledChar& c : Parse(text, s)) {
        size_t i = static_cast<size_t>(c.sourceIndex);
        const size_t start = i;
        // Decodes again only to find the character's length; the source bytes are copied as they
        // are, so malformed ones survive instead of turning into U+FFFD.
        DecodeUtf8(text, i);
        out.append(text.substr(start, i - start));
    }
    return out;
}

}  // namespace engine::ui
