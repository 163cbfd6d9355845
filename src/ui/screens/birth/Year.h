#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "ui/screens/birth/YearState.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

/// One item of the year wheel: four digit images that move between slots.
class Year : public engine::Behaviour {
public:
    engine::ui::Image* thousand = nullptr;
    engine::ui::Image* hundred = nullptr;
    engine::ui::Image* ten = nullptr;
    engine::ui::Image* one = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    /// Seconds of the current move.
    float duration = 0.0f;
    YearState currentState;
    YearState targetState;
    /// A move is under way.
    bool animateIn = false;
    /// Seconds before the move starts, and the time since it was asked for.
    float delay = 0.0f;
    float time = 0.0f;
    /// The digit sprite's name, and the sprite of an empty digit.
    std::string format = "A_sz{0}";
    std::string h = "A_szN";

    /// Shows a year in 1..9999 in digits; any other value (the blank 0 included) shows empty digits.
    void SetYear(int year);
    /// Moves to `state` after `delay` over `duration`, or jumps there with `immediately`.
    void AnimateIn(const YearState& state, float delay, float duration, bool immediately);
    /// Whether a move is under way.
    bool IsAnimateIn() const { return animateIn; }
    void Update() override;

private:
    void Apply(const YearState& state);
};
