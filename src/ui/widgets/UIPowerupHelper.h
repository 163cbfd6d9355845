#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
class RectTransform;
class Slider;
}  // namespace engine::ui

class ActiveProp;

/// One slot of the in-run power-up timer row: the power-up's icon and the time it has left.
class UIPowerupHelper : public engine::Behaviour {
public:
    engine::ui::Slider* slider = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* iconBG = nullptr;
    engine::ui::RectTransform* anchor = nullptr;
    /// The running power-up shown.
    std::shared_ptr<ActiveProp> _powerup;

    void SetContainerPosition(float x, float y, float z);
    /// Moves the slot out of sight.
    void HidePowerupSlot();
    /// Shows the power-up's icon and its time left; a power-up past its time pulses grey.
    void SetPowerupSlot(const std::shared_ptr<ActiveProp>& powerup);

private:
    int shownType_ = -1;
};
