/*
 * Draws the save-me countdown from one fraction, as the fill of an image and as a number in an
 * optional label.
 */
#include "run/SaveMeAnimateClock.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<SaveMeAnimateClock>("SaveMeAnimateClock")
        .RequireTransform("RectTransform")
        .Field("clockSprite", &SaveMeAnimateClock::clockSprite)
        .Field("timeLabel", &SaveMeAnimateClock::timeLabel);
    return true;
}();

}  // namespace

void SaveMeAnimateClock::FillSpriteAmount(float amount) {
    if (clockSprite == nullptr) {
        engine::Debug::Log("ClockSprite == NULL");
        return;
    }
    clockSprite->SetFillAmount(amount);
    // The cast cuts off the fraction: 0.99 gives 4.95 and shows 4, so 5 appears just at a full
    // 1.0.
    if (timeLabel != nullptr) timeLabel->SetText(std::to_string(static_cast<int>(amount * 5.0f)));
}
