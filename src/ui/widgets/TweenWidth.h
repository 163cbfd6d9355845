#pragma once

#include "ui/widgets/UITweener.h"

namespace engine::ui {
class Graphic;
}

/// Tweens the graphic's width in whole units.
class TweenWidth : public UITweener {
public:
    float from = 100.0f;
    float to = 100.0f;

    /// The width now (0 without a graphic).
    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    /// Tweens the graphic's width to `width` over `duration` (at once when duration <= 0).
    static TweenWidth* Begin(engine::ui::Graphic* graphic, float duration, int width);

private:
    engine::ui::Graphic* Target();
    bool mCached = false;
    engine::ui::Graphic* mGraphic = nullptr;
};
