#pragma once

#include "engine/lang/EnumTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Font;

/// Whether text wraps at the rectangle's width or runs past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
/// Whether lines below the rectangle are dropped or kept.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
/// The style of a font.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// What a text layout needs: font, size, style, colour, alignment, wrapping and the rectangle.
struct TextGenerationSettings {
    /// The font (the default font when null).
    Font* font = nullptr;
    /// The size in UI units.
    int fontSize = 14;
    /// The base style.
    FontStyle fontStyle = FontStyle::Normal;
    /// The base colour.
    Color color = Color::white();
    /// Line height multiplier.
    float lineSpacing = 1.0f;
    /// Whether <b>, <i>, <size=n> and <color=c> tags are read as styling.
    bool richText = true;
    /// Where the text block sits in the rectangle.
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    /// Horizontal wrapping.
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// Vertical truncation.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// The rectangle's size.
    Vector2 generationExtents;
    /// The rectangle's pivot (the layout's origin).
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace engine::ui

/// Names of the horizontal wrap modes.
template <>
struct engine::EnumTable<engine::ui::HorizontalWrapMode> {
    static constexpr std::pair<engine::ui::HorizontalWrapMode, const char*> entries[] = {
        {engine::ui::HorizontalWrapMode::Wrap, "Wrap"},
        {engine::ui::HorizontalWrapMode::Overflow, "Overflow"}};
};

/// Names of the vertical wrap modes.
template <>
struct engine::EnumTable<engine::ui::VerticalWrapMode> {
    static constexpr std::pair<engine::ui::VerticalWrapMode, const char*> entries[] = {
        {engine::ui::VerticalWrapMode::Truncate, "Truncate"},
        {engine::ui::VerticalWrapMode::Overflow, "Overflow"}};
};

/// Names of the font styles.
template <>
struct engine::EnumTable<engine::ui::FontStyle> {
    static constexpr std::pair<engine::ui::FontStyle, const char*> entries[] = {
        {engine::ui::FontStyle::Normal, "Normal"},
        {engine::ui::FontStyle::Bold, "Bold"},
        {engine::ui::FontStyle::Italic, "Italic"},
        {engine::ui::FontStyle::BoldAndItalic, "BoldAndItalic"}};
};
