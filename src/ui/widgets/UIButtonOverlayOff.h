#pragma once

#include <optional>
#include <utility>

#include "core/util/ButtonColorScheme.h"
#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Color32.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {
class Graphic;
class Image;
}  // namespace engine::ui

/// A button's tint: an overlay and a fill that tween on press, and the normal, not-available and
/// selected looks from its kind's colour scheme.
class UIButtonOverlayOff : public engine::Behaviour,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
public:
    enum class ButtonType { Custom = 0, Primary = 1, Tertiary = 2, Footer_shop = 3 };

    bool fillWithPrimeColor = false;
    /// Faded while pressed.
    engine::ui::Graphic* overlay = nullptr;
    ButtonType buttonType = ButtonType::Custom;
    bool _buttonStateLocked = false;
    bool _initDone = false;
    std::optional<ButtonColorScheme> buttonColorScheme;
    /// Seconds of each tint tween.
    float Duration = 0.1f;
    engine::ui::Image* fillSprite = nullptr;
    engine::Color32 originalFillColor{255, 255, 255, 255};

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    /// Takes the kind's scheme and the fill's resting colour.
    void Init();
    /// The press look (true) or the resting look (false).
    void ButtonPressed(bool isPressed);
    void GoToNormalState();
    void GoToNotAvailableState();
    void GoToSelectedState();
    /// While locked the three states above do nothing.
    void LockState(bool locked) { _buttonStateLocked = locked; }
    /// Stops the tint tweens and restores the resting colours.
    void ResetTweens();
    void SetButtonType(ButtonType type);

private:
    void SetCollider(bool enabled);
    float overlayAlpha_ = 1.0f;
};

/// Names of the button kinds.
template <>
struct engine::EnumTable<UIButtonOverlayOff::ButtonType> {
    static constexpr std::pair<UIButtonOverlayOff::ButtonType, const char*> entries[] = {
        {UIButtonOverlayOff::ButtonType::Custom, "Custom"},
        {UIButtonOverlayOff::ButtonType::Primary, "Primary"},
        {UIButtonOverlayOff::ButtonType::Tertiary, "Tertiary"},
        {UIButtonOverlayOff::ButtonType::Footer_shop, "Footer_shop"}};
};
