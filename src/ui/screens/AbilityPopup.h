#pragma once

#include "core/profile/AttributeType.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// The popup "AbilityPopup": one attribute of the character on the character screen, with its power-up's
/// duration at the character's tier and at the next one.
class AbilityPopup : public UIBaseScreen {
public:
    engine::ui::Text* title = nullptr;
    engine::ui::Text* decription = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* curDurationLvl = nullptr;
    engine::ui::Text* nextDurationLvl = nullptr;
    engine::ui::Text* nextLvl = nullptr;
    /// The attribute shown; set by the opener before pushing the popup.
    static inline AttributeType attributeType = AttributeType::NOTSET;

    void OnEnable() override;
    void Show() override;
};
