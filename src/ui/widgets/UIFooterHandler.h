#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

/// The bottom bar's buttons: their background and icon sprites by selection, and the bar's red dots.
class UIFooterHandler : public engine::Behaviour {
public:
    std::vector<engine::ui::Image*> Bgs;
    std::vector<engine::ui::Image*> Icons;
    engine::ui::RectTransform* rectTransform = nullptr;

    /// Every button at rest, the red dots refreshed (and kept refreshed), placed for the device.
    void InitButtonType();
    /// Marks one button selected.
    void OnButtonClick(int selected);
    /// Refreshes the bar's red dots.
    void UpdateTips();

    void OnDestroy() override;

private:
    bool registered_ = false;
};
