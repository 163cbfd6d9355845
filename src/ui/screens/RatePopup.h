#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

/// The popup "RatePopup": the player lights one to five stars; a low rating opens the support mail, a
/// high one the store's rating page, and either way the offer never comes back.
class RatePopup : public UIBaseScreen {
public:
    engine::ui::Text* descripeLbl = nullptr;
    engine::ui::Text* tipLbl = nullptr;
    /// The star animation.
    engine::Animation* rateStarAni = nullptr;
    /// The stars, objects named "Star01" to "Star05".
    engine::GameObject* star1 = nullptr;
    engine::GameObject* star2 = nullptr;
    engine::GameObject* star3 = nullptr;
    engine::GameObject* star4 = nullptr;
    engine::GameObject* star5 = nullptr;
    engine::GameObject* submitButton = nullptr;
    /// The star animation's clip and its state.
    std::shared_ptr<engine::AnimationClip> clip;
    engine::AnimationState* state = nullptr;
    /// One to three stars.
    bool isLowStar = false;

    void Init() override;
    void Show() override;
    /// Lights the stars up to the one clicked.
    void OnStarClick(engine::GameObject* star);
    /// Submits the rating.
    void OkClicked();

private:
    engine::Routine LightStars(float seconds, int stars);
};
