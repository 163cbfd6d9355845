#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine::ui {

/// A font for UI text. Headless text uses fixed advances: every character is `advance` times the
/// font size wide and a line is `lineHeight` times the size high, so layout (and every effect that
/// works on the character quads) is exact and the same on every machine.
class Font : public Object {
public:
    /// A font named `name` with the given metrics (fractions of the font size).
    explicit Font(std::string name, float advance = 0.5f, float lineHeight = 1.0f);

    /// The font named `name`, made on first use with the default metrics.
    static Font* Get(std::string_view name);
    /// The default font ("Arial").
    static Font* GetDefault();

    /// The font's name.
    const std::string& name() const override { return name_; }
    /// A character's width as a fraction of the font size.
    float advance() const { return advance_; }
    /// A line's height as a fraction of the font size.
    float lineHeight() const { return lineHeight_; }

private:
    std::string name_;
    float advance_;
    float lineHeight_;
};

}  // namespace engine::ui
