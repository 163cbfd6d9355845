#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

/// One tap ripple: shown at full opacity, it fades out on the unscaled clock and then reports.
class UICursorClick : public engine::Behaviour {
public:
    /// The ripple's image (the object's own when not set).
    engine::ui::Image* sprite = nullptr;

    void Awake() override;
    void Update() override;

    /// Shows the ripple and fades it out over `duration` real seconds; `update` runs each fading
    /// frame, `complete` once at the end.
    void Show(float duration, std::function<void()> update, std::function<void(UICursorClick*)> complete);
    /// Whether the ripple is fading.
    bool isShowing() const { return fading_; }

private:
    bool fading_ = false;
    float duration_ = 0.0f;
    std::function<void()> update_;
    std::function<void(UICursorClick*)> complete_;
};
