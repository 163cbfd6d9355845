#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The look of a reward-video button: normal and usable while a video is ready and the network is
/// up, grey and untouchable otherwise.
class CheckRewardAdOfIconColor : public engine::Behaviour {
public:
    /// The button's pictures.
    std::vector<engine::ui::Image*> Images;
    /// The button's labels.
    std::vector<engine::ui::Text*> Texts;
    /// The button's input group.
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    /// An optional attention animation.
    engine::Animator* animator = nullptr;

    /// Colours the button as available when `has` and the network is up, else as unavailable.
    void Refresh(bool has);

private:
    std::vector<engine::Color> startColors_;
    bool colorsTaken_ = false;
};
