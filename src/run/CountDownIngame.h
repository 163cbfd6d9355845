#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

/// The race display's resume countdown after a pause: 3-2-1 on the real-time clock, then the game goes
/// on. Enabling it shows its labels; disabling it hides them.
class CountDownIngame : public engine::Behaviour {
public:
    /// Three texts showing the same number (the third one grows).
    engine::ui::Text* numLbl = nullptr;
    engine::ui::Text* num2Lbl = nullptr;
    engine::ui::Text* num3Lbl = nullptr;
    float countTime = 0.0f;
    float startTime = 0.0f;
    bool countingdown = false;
    bool startCount = false;
    engine::Vector3 _cachedCountdownLabelScale{};
    float m_actualTime = 0.0f;
    float m_deltaTime = 0.0f;

    /// Counts down from `time` (called with 3 when the race display shows over a paused game).
    void BegainCountDown(float time);
    void OnEnable() override;
    void OnDisable() override;
    /// One step of the countdown while the game has focus.
    void Update() override;
    /// Real seconds since the previous call, accumulated and cut to whole milliseconds.
    float UpdateRealTimeDelta();

private:
    void ShowLabels(bool show);
    float lastReal_ = 0.0f;
};
