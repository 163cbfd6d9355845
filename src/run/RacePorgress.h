#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class RectTransform;
class Slider;
}  // namespace engine::ui

/// The race display's vertical progress bar: the player's fill and the three racers' markers, the
/// leading racer's marker drawn on top.
class RacePorgress : public engine::Behaviour {
public:
    /// A marker with the position it is ordered by.
    struct Pair {
        float value = 0.0f;
        engine::ui::RectTransform* marker = nullptr;
    };

    engine::ui::RectTransform* mine = nullptr;
    engine::ui::RectTransform* other1 = nullptr;
    engine::ui::RectTransform* other2 = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::RectTransform* bg = nullptr;
    engine::ui::RectTransform* fill = nullptr;
    /// The fill rectangle's height and the bottom of the background.
    float height = 0.0f;
    float origin = 0.0f;

    /// Measures the bar and puts every marker at the start.
    void Awake() override;
    /// Places the markers by the racers' z over the track length (clamped to the bar).
    void SetPos(float mine, float z1, float z2, int rank);

private:
    /// The markers' drawing order last set, trailing first.
    engine::ui::RectTransform* order_[3] = {nullptr, nullptr, nullptr};
};
