#pragma once

#include <string>
#include <vector>

#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class CountDownIngame;
class RacePorgress;

/// The race display "MatchIngameUI": the race time, the player's place with the progress bar, and the
/// race energy, whose full bar turns into the sprint button.
class MatchIngameScreen : public UIBaseScreen {
public:
    /// Rectangles moved down below a banner ad.
    std::vector<engine::ui::RectTransform*> topRectTransforms;
    engine::ui::Slider* energySlider = nullptr;
    /// The sprint button's object, and the button itself (its click is EnergyButtonClick).
    engine::GameObject* energyBtn = nullptr;
    engine::ui::Text* timeLbl = nullptr;
    engine::ui::Image* rankSpr = nullptr;
    /// The place sprite's name, "{0}" standing for "1st", "2nd" or "3rd".
    std::string rankFormat = "rank_{0}";
    RacePorgress* progress = nullptr;
    CountDownIngame* countdown = nullptr;
    bool isInSprint = false;
    /// Energy spent but not yet taken off, in fractions of a unit.
    float factor = 0.0f;
    /// Energy used in the last frame.
    int delta = 0;
    /// Energy left to the sprint under way.
    int energyForSprint = 0;

    void Init() override;
    void SetMainCamera() override;
    void Show() override;
    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Energy, time and place, each frame.
    void Update() override;

    void UpdateTimeLbl();
    void UpdateRank();
    /// Follows the energy: the slider, then the button once the bar is full.
    void ChangeSlider();
    /// Spends the sprint's energy at the record's rate.
    void UpdateEnergy();
    /// Starts the sprint with the full bar.
    void EnergyButtonClick();
    /// Ends a sprint under way (a halo).
    void EndEnergySprint();

    /// The place of a runner at `z` against two ghosts: ahead of both 1, behind both 3, else 2 (a
    /// missing ghost takes no place: against one, ahead 1, else 2).
    static int RankOf(float z, float z1, float z2);
    /// The place's sprite suffix: "1st", "2nd" or "3rd".
    static const char* RankName(int rank);

private:
    void ShowSprintButton(bool button);
    bool subscribed_ = false;
    bool pendingSprint_ = false;
    int shownMs_ = -1;
    int shownRank_ = 0;
};
