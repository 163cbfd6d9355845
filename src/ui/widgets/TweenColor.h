#pragma once

#include "engine/math/Color.h"
#include "ui/widgets/UITweener.h"

namespace engine::ui {
class Graphic;
}

/// Tweens the graphic's colour.
class TweenColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    /// The colour now (white without a graphic).
    engine::Color value();
    void SetValue(const engine::Color& c);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    /// Tweens the object's colour to `color` over `duration` (at once when duration <= 0).
    static TweenColor* Begin(engine::GameObject* go, float duration, const engine::Color& color);

private:
    engine::ui::Graphic* Target();
    bool mCached = false;
    engine::ui::Graphic* mGraphic = nullptr;
};
