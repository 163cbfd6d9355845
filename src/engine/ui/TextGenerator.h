#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextGenerationSettings.h"

namespace engine::ui {

/// One visible character of a laid-out text.
struct TextGlyph {
    /// Byte offset of the character in the source text.
    int sourceIndex = 0;
    /// The character (a Unicode code point).
    uint32_t codepoint = 0;
    /// Its quad in the rectangle's local space.
    Rect rect;
    /// Its colour (the text's, or a colour tag's).
    Color32 color;
    /// Its size (the text's, or a size tag's).
    float fontSize = 0.0f;
    /// Whether it is bold.
    bool bold = false;
    /// Whether it is italic.
    bool italic = false;
    /// The line it is on.
    int line = 0;
};

/// One line of a laid-out text.
struct TextLine {
    /// Index of its first glyph.
    int firstGlyph = 0;
    /// Number of its glyphs.
    int glyphCount = 0;
    /// Width without trailing spaces.
    float width = 0.0f;
    /// Height (tallest character times line height and spacing).
    float height = 0.0f;
    /// The y of its top edge.
    float top = 0.0f;
};

/// Lays out text with fixed advances: UTF-8 decoding, rich-text tags, word wrap at the rectangle's
/// width (a word longer than a line is broken), truncation of lines below the rectangle, and
/// alignment. Spaces and tags take no glyph; every other character takes one, in text order.
class TextGenerator {
public:
    /// Lays out `text`; returns false when nothing visible fits.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    /// The visible characters, in text order.
    const std::vector<TextGlyph>& glyphs() const { return glyphs_; }
    /// The lines kept.
    const std::vector<TextLine>& lines() const { return lines_; }
    /// The number of lines kept.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// The number of visible characters kept.
    int characterCountVisible() const { return static_cast<int>(glyphs_.size()); }
    /// The width the text needs on unwrapped lines.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    /// The height the text needs wrapped at the settings' width, with nothing dropped.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    /// The text without its rich-text tags.
    static std::string StripTags(std::string_view text);

private:
    std::vector<TextGlyph> glyphs_;
    std::vector<TextLine> lines_;
    float totalHeight_ = 0.0f;
    float maxWidth_ = 0.0f;
};

}  // namespace engine::ui
