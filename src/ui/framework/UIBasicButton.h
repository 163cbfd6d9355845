#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

/// A control that sends on one chosen pointer event; subclasses say what sending does.
class UIBasicButton : public engine::Behaviour,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
public:
    /// The pointer event that sends.
    enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };
    /// Which pointer event sends.
    Trigger trigger = Trigger::OnClick;

    /// What the control does; the base does nothing.
    virtual void Send() {}

    void OnPointerClick(engine::ui::PointerEventData&) override { Fire(Trigger::OnClick); }
    void OnPointerEnter(engine::ui::PointerEventData&) override { Fire(Trigger::OnMouseOver); }
    void OnPointerExit(engine::ui::PointerEventData&) override { Fire(Trigger::OnMouseOut); }
    void OnPointerDown(engine::ui::PointerEventData&) override { Fire(Trigger::OnPress); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Fire(Trigger::OnRelease); }

private:
    void Fire(Trigger event) {
        if (trigger == event) Send();
    }
};

/// A control with the same five pointer events whose sending does nothing.
class UIButtonSender : public UIBasicButton {};

/// Names of the pointer events that send.
template <>
struct engine::EnumTable<UIBasicButton::Trigger> {
    /// Member names.
    static constexpr std::pair<UIBasicButton::Trigger, const char*> entries[] = {
        {UIBasicButton::Trigger::OnClick, "OnClick"},
        {UIBasicButton::Trigger::OnMouseOver, "OnMouseOver"},
        {UIBasicButton::Trigger::OnMouseOut, "OnMouseOut"},
        {UIBasicButton::Trigger::OnPress, "OnPress"},
        {UIBasicButton::Trigger::OnRelease, "OnRelease"}};
};
