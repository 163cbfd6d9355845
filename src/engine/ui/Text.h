#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine::ui {

class Font;

/// A graphic that draws text. Layout uses the font's fixed advances (see TextGenerator); the mesh has
/// four vertices per visible character, in text order (upper left, upper right, lower right, lower
/// left), so mesh effects can find each character.
class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;
    Text(const Text& other);

    /// The text, with rich-text tags when supportRichText.
    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    /// The font (the default font when none was set).
    Font* font() const;
    void SetFont(Font* value);
    /// The size in UI units.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    /// The base style.
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    /// Line height multiplier.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    /// Whether tags style the text.
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    /// Where the text sits in the rectangle.
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    /// Wrapping at the rectangle's width.
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    /// Truncation at the rectangle's height.
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode value);

    /// The settings for laying out in a rectangle of size `extents`.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    /// The layout of the last mesh rebuild (rebuilt first when dirty).
    const TextGenerator& cachedTextGenerator();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    /// Lays out and draws `drawn` in place of the text (for graphics that rewrite what they show).
    void PopulateText(VertexHelper& vh, std::string_view drawn);
    /// The layout of the last populate, as it stands (no rebuild).
    const TextGenerator& generator() const { return generator_; }

private:
    void Changed();

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    TextGenerator generator_;
};

}  // namespace engine::ui
