#pragma once

#include "core/profile/PropType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class SlideinPowerupHelper;

/// One slide-in power-up button: a stock button uses one of the player's stock, a buy button buys one
/// for coins. It lights up while pressed and fades back when let go.
class SlideinPowerupButton : public engine::Behaviour,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
public:
    bool needBuy = false;
    engine::ui::Image* _background = nullptr;
    engine::ui::Text* _amount = nullptr;
    engine::Color32 INACTIVE_BUTTON_BACKGROUND_COLOR{0, 0, 0, 128};
    engine::Color32 ACTIVE_BUTTON_BACKGROUND_COLOR{253, 225, 15, 229};
    float springStrength = 10.0f;
    int index = 0;
    PropType propType = PropType::_notset;
    bool hasInit = false;
    SlideinPowerupHelper* _helper = nullptr;

    void InitSlideinButton(SlideinPowerupHelper* panel, int buttonIndex, PropType type,
                           const engine::Vector3& pos);
    /// The price for a buy button, else the stock.
    void UpdateAmount();
    /// Whether the button is offered now.
    bool Check() const;
    void Show(const engine::Vector3& offPos, const engine::Vector3& onPos);
    void Hide(bool instant, const engine::Vector3& offPos);
    void ResetPowerupButtonColor();
    void SetPowerupColor(bool animateIn);
    engine::Routine AnimateColor(engine::ui::Image* sprite, engine::Color32 startValue,
                                 engine::Color32 endValue, float speedFactor);

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    engine::RoutineHandle fade_;
};
