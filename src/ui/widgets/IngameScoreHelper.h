#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

/// A score-multiplier badge drawn with digit sprites that can grow, settle and pulse. The in-run
/// screen draws its own badge; a template may use this one.
class IngameScoreHelper : public engine::Behaviour {
public:
    engine::ui::RectTransform* scoreBg = nullptr;
    engine::Transform* multipleTrans = nullptr;
    engine::ui::Image* tensSpr = nullptr;
    engine::ui::Image* unitsSpr = nullptr;
    /// The digit sprite's name with one placeholder for the digit.
    std::string digitalFormat = "A_sz{0}";
    float scoreBoosterLarge = 1.2f;
    float large = 1.5f;
    float bgLargeWidth = 280.0f;
    float duration = 1.0f;
    float origin = 1.0f;
    float originWidth = 0.0f;
    bool isAnimating = false;
    int Multiple = 0;

    void Awake() override;
    void SetDigital(int multiple);
    void GoToScoreBoosterLarge(float lerpFactor);
    void GoToLarge();
    void GoToNormal();
    void StartAnimating();
    void StopAnimating() { isAnimating = false; }
    void Reset();
    engine::Routine Change_C(float start, float end, float startWidth, float endWidth, float time,
                             std::function<void()> complete);
    engine::Routine Animate_C(float start, float end, float time, std::function<void()> complete);

private:
    float Scale() const;
    void SetScale(float s);
    float Width() const;
    void SetWidth(float w);
    std::string DigitSprite(int digit) const;
};
