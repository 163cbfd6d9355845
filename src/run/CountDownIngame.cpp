/*
 * Counts down on three labels after a pause and then lets the game go on. BegainCountDown sets the
 * counter and enables the component; Update then subtracts scaled real time, redraws the labels
 * and, at zero, lifts the pause and disables the component.
 */
#include "run/CountDownIngame.h"

#include <cmath>
#include <string>

#include "character/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "run/Game.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<CountDownIngame>("CountDownIngame")
        .Field("numLbl", &CountDownIngame::numLbl)
        .Field("num2Lbl", &CountDownIngame::num2Lbl)
        .Field("num3Lbl", &CountDownIngame::num3Lbl);
    return true;
}();

// The countdown runs at 1.75 units per real second: 3-2-1 in about 1.7 s.
constexpr float kRate = 1.75f;

}  // namespace

void CountDownIngame::BegainCountDown(float time) {
    countTime = time;
    countingdown = true;
    // Makes the first delta zero, so real time that passed before this countdown is not
    // subtracted.
    startCount = false;
    m_actualTime = 0.0f;
    SetEnabled(true);
    // Covers a component that was enabled already.
    ShowLabels(true);
}

void CountDownIngame::OnEnable() {
    ShowLabels(true);
}

void CountDownIngame::OnDisable() {
    ShowLabels(false);
    countingdown = false;
}

void CountDownIngame::ShowLabels(bool show) {
    for (ui::Text* t : {numLbl, num2Lbl, num3Lbl})
        if (t != nullptr) t->gameObject()->SetActive(show);
}

float CountDownIngame::UpdateRealTimeDelta() {
    const float now = Time::realtimeSinceStartup();
    if (!startCount) {
        startCount = true;
        lastReal_ = now;
        return 0.0f;
    }
    m_actualTime += std::max(0.0f, now - lastReal_);
    lastReal_ = now;
    // Truncated to whole milliseconds; the remainder waits for the next call.
    m_deltaTime = std::floor(m_actualTime * 1000.0f) / 1000.0f;
    // With 0.0167 s accumulated, 0.016 is returned and 0.0007 kept, so short frames lose no time.
    m_actualTime -= m_deltaTime;
    return m_deltaTime;
}

void CountDownIngame::Update() {
    if (!countingdown || !UIScreenController::GameIsFocused()) return;
    countTime -= kRate * UpdateRealTimeDelta();
    if (numLbl != nullptr && _cachedCountdownLabelScale == Vector3::zero())
        _cachedCountdownLabelScale = numLbl->transform()->localScale();
    // Rounded up: 2.25 still shows 3, and 2 appears when the counter reaches 2.0.
    const std::string shown = std::to_string(static_cast<int>(std::ceil(countTime)));
    for (ui::Text* t : {numLbl, num2Lbl, num3Lbl})
        if (t != nullptr) t->SetText(shown);
    // The third label grows as each number runs out: the factor is 1.625 at 2.75 and 1.875 at
    // 2.25. It scales the size cached once from the first label, so the growth does not build up
    // from frame to frame.
    const float frac = countTime - std::floor(countTime);
    if (num3Lbl != nullptr)
        num3Lbl->transform()->SetLocalScale(_cachedCountdownLabelScale * (2.0f - 0.5f * frac));
    if (countTime <= 0.0f) {
        if (Game* game = Game::Instance()) game->TriggerPause(false);
        if (Character* c = Character::Instance()) c->sameLaneTimeStamp = Time::time();
        countingdown = false;
        SetEnabled(false);
    }
}
