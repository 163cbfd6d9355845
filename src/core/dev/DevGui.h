#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

/// A small immediate-mode GUI for the developer overlays: each pass, a panel calls the widget
/// functions in drawing order; the widgets drawn are kept until the next pass, and input queued by a
/// developer (or a test) is handed to the widget it names on the next pass.
class DevGui {
public:
    /// What kind of widget was drawn.
    enum class Kind { Label, TextField, Button, Grid, Slider };
    /// One drawn widget.
    struct Widget {
        Kind kind = Kind::Label;
        /// The label, button text, field name or grid name.
        std::string name;
        /// The text shown (a field's text, a grid's chosen name).
        std::string text;
        engine::Rect rect;
        engine::Color color;
        int fontSize = 0;
    };

    /// Starts a pass: forgets the widgets drawn by the last one.
    static void Begin();
    /// The colour and font size of the widgets drawn next.
    static void SetStyle(const engine::Color& color, int fontSize = 0);
    static void Label(const engine::Rect& rect, std::string_view text);
    /// A text field named `name` showing `text`; returns the text typed into it, else `text`.
    static std::string TextField(std::string_view name, const engine::Rect& rect, std::string_view text);
    /// A button showing `text`, named `name` (the text when empty); true in the pass after it was
    /// pressed.
    static bool Button(const engine::Rect& rect, std::string_view text, std::string_view name = {});
    /// A grid of choices, `xCount` a row; returns the chosen index (`selected` unless one was chosen).
    static int SelectionGrid(std::string_view name, const engine::Rect& rect, int selected,
                             const std::vector<std::string>& names, int xCount);

    /// A horizontal slider named `name` from `min` to `max`; returns the value slid to, else `value`
    /// (clamped to the range).
    static float HorizontalSlider(std::string_view name, const engine::Rect& rect, float value, float min,
                                  float max);

    /// The widgets of the last pass, in drawing order.
    static const std::vector<Widget>& drawn();
    /// The first widget of the last pass with that name, or null.
    static const Widget* Find(std::string_view name);
    /// The first widget of the last pass with that name and kind, or null.
    static const Widget* Find(std::string_view name, Kind kind);
    /// Presses the button of that name in the next pass.
    static void Press(std::string_view text);
    /// Types `text` into the field named `name` in the next pass.
    static void Type(std::string_view name, std::string_view text);
    /// Chooses `index` in the grid named `name` in the next pass.
    static void Choose(std::string_view name, int index);
    /// Slides the slider named `name` to `value` in the next pass.
    static void Slide(std::string_view name, float value);
    /// Forgets widgets and queued input.
    static void Reset();
};
