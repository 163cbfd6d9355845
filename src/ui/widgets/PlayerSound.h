/*
 * Declares a sound component that implements five pointer handlers and two lifecycle hooks, with
 * one field choosing which of them counts. The handlers and hooks are public overrides for the
 * engine, while PlayOn stays private. A name table after the class pairs each trigger value with
 * its spelling.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
// A forward declaration is enough here, because a shared_ptr member can be declared on an
// incomplete type.
class AudioClip;
}

/// Plays a UI sound on one pointer event of its object, or when it is enabled or disabled.
class PlayerSound : public engine::Behaviour,
                    public engine::ui::IPointerClickHandler,
                    public engine::ui::IPointerEnterHandler,
                    public engine::ui::IPointerExitHandler,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
public:
    // The values are written out because they are not contiguous: 5 is unused, so OnEnable is 6.
    enum class Trigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        OnEnable = 6,
        OnDisable = 7
    };

    // Shared ownership keeps the clip alive for as long as this component holds it.
    std::shared_ptr<engine::AudioClip> audioClip;
    Trigger trigger = Trigger::OnClick;
    float volume = 1.0f;
    float pitch = 1.0f;

    /// Enabled and, when the object has a button, the button is active and enabled.
    bool canPlay() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    void PlayOn(Trigger event, bool checkButton);
};

/// Names of the triggers.
template <>
struct engine::EnumTable<PlayerSound::Trigger> {
    // Search this by value, not by position: OnEnable is 6 but sits at index 5. A new trigger
    // needs its own row here.
    static constexpr std::pair<PlayerSound::Trigger, const char*> entries[] = {
        {PlayerSound::Trigger::OnClick, "OnClick"},       {PlayerSound::Trigger::OnMouseOver, "OnMouseOver"},
        {PlayerSound::Trigger::OnMouseOut, "OnMouseOut"}, {PlayerSound::Trigger::OnPress, "OnPress"},
        {PlayerSound::Trigger::OnRelease, "OnRelease"},   {PlayerSound::Trigger::OnEnable, "OnEnable"},
        {PlayerSound::Trigger::OnDisable, "OnDisable"}};
};
