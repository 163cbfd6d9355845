#pragma once

#include "ui/widgets/UITweener.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

/// Tweens opacity: a canvas group's alpha when the object has one, else its graphic's colour alpha.
class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    /// The opacity now (1 with neither a group nor a graphic).
    float value();
    void SetValue(float alpha);

    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    /// Fades the object's opacity to `alpha` over `duration` (at once when duration <= 0).
    static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

private:
    void Cache();
    bool mCached = false;
    engine::ui::CanvasGroup* mGroup = nullptr;
    engine::ui::Graphic* mGraphic = nullptr;
};
