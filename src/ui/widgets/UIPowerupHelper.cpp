/*
 * Draws one power-up's icon, remaining time and tint. The handler positions a slot when it is
 * taken, calls SetPowerupSlot every frame, and hides the slot before returning it to the pool.
 */
#include "ui/widgets/UIPowerupHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "run/ActiveProp.h"
#include "track/Upgrades.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<UIPowerupHelper>("UIPowerupHelper")
        .RequireTransform("RectTransform")
        .Field("slider", &UIPowerupHelper::slider)
        .Field("icon", &UIPowerupHelper::icon)
        .Field("iconBG", &UIPowerupHelper::iconBG)
        .Field("anchor", &UIPowerupHelper::anchor);
    return true;
}();

constexpr float kPi = 3.14159265358979f;

}  // namespace

void UIPowerupHelper::SetContainerPosition(float x, float y, float z) {
    // Without an anchor the slot's own rect is moved.
    ui::RectTransform* rect = anchor != nullptr ? anchor : gameObject()->GetComponent<ui::RectTransform>();
    if (rect != nullptr) rect->SetLocalPosition(Vector3(x, y, z));
}

void UIPowerupHelper::HidePowerupSlot() {
    // The object is only moved away, not deactivated; clearing the pointer releases the slot's
    // share of the power-up.
    SetContainerPosition(0.0f, -1000.0f, 0.0f);
    _powerup = nullptr;
}

void UIPowerupHelper::SetPowerupSlot(const std::shared_ptr<ActiveProp>& powerup) {
    _powerup = powerup;
    if (powerup == nullptr) return;
    const int type = static_cast<int>(powerup->type);
    // The icon is looked up only when the slot's kind changes: the row is redrawn every frame.
    if (type != shownType_) {
        // Survives HidePowerupSlot, so a reused slot showing the same kind again skips the lookup.
        shownType_ = type;
        if (const Upgrade* upgrade = Upgrades::Find(type); upgrade != nullptr && icon != nullptr)
            ImageEx::SetSpriteWithBuffer(icon, upgrade->iconName);
    }
    // 4 left of 10 gives 0.4; a zero duration gives 0 instead of a division by zero.
    if (slider != nullptr) slider->SetValue(powerup->time > 0.0f ? powerup->timeLeft / powerup->time : 0.0f);
    Color tint = Color::white();
    if (powerup->timeLeft < 0.0f) {
        // Two pulses per unit of time: at 0 the grey is 1, at -0.125 it is 0.75 and at -0.25 it
        // bottoms out at 0.5.
        const float c = std::clamp(std::cos(powerup->timeLeft * kPi * 4.0f) * 0.5f + 0.5f, 0.0f, 1.0f);
        const float g = 0.5f + 0.5f * c;
        tint = Color(g, g, g, 1.0f);
    }
    if (icon != nullptr) icon->SetColor(tint);
    if (iconBG != nullptr) iconBG->SetColor(tint);
}
