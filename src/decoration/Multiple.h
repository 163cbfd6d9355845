#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace Cultivate {

/// The score-multiplier badge: "x" and a number. So far it keeps the number and the scale and writes
/// them to a text; the digit sprites and the grow clip come with the decoration screens.
class Multiple : public engine::Behaviour {
public:
    /// The text the number is written to, when there is one.
    engine::ui::Text* label = nullptr;

    /// The number shown.
    int Number() const { return _number; }
    /// Shows the number and sets the badge's scale.
    void Init(int number, float scale);
    /// Shows the number and plays the grow clip forward from time `rate`.
    void PlayForward(int number, float rate);
    /// Shows the number and plays the grow clip backward.
    void PlayReverse(int number);

private:
    void SetNumber(int number);
    int _number = 0;
};

}  // namespace Cultivate
