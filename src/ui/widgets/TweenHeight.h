#pragma once

#include "ui/widgets/UITweener.h"

namespace engine::ui {
class Graphic;
}

/// Tweens the graphic's height in whole units.
class TweenHeight : public UITweener {
public:
    float from = 100.0f;
    float to = 100.0f;

    /// The height now (0 without a graphic).
    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    /// Tweens the graphic's height to `height` over `duration` (at once when duration <= 0).
    static TweenHeight* Begin(engine::ui::Graphic* graphic, float duration, int height);

private:
    engine::ui::Graphic* Target();
    bool mCached = false;
    engine::ui::Graphic* mGraphic = nullptr;
};
