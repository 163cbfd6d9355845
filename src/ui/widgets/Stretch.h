#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animation;
namespace ui {
class Canvas;
}
}  // namespace engine

/// Sizes its rectangle to a share of the canvas's pixel rectangle, less a padding.
class Stretch : public engine::Behaviour {
public:
    enum class Style { None = 0, Horizontal = 1, Vertical = 2, Both = 3, BasedOnHeight = 4 };

    /// The canvas measured (found among the parents when not set).
    engine::ui::Canvas* canvas = nullptr;
    Style style = Style::None;
    /// Apply once, then disable.
    bool runOnlyOnce = true;
    engine::Vector2 relativeSize{1.0f, 1.0f};
    engine::Vector2 borderPadding{0.0f, 0.0f};
    /// The last canvas pixel rectangle.
    engine::Rect mRect;
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Animation* mAnim = nullptr;
};

/// Names of the stretch styles.
template <>
struct engine::EnumTable<Stretch::Style> {
    static constexpr std::pair<Stretch::Style, const char*> entries[] = {
        {Stretch::Style::None, "None"},
        {Stretch::Style::Horizontal, "Horizontal"},
        {Stretch::Style::Vertical, "Vertical"},
        {Stretch::Style::Both, "Both"},
        {Stretch::Style::BasedOnHeight, "BasedOnHeight"}};
};
