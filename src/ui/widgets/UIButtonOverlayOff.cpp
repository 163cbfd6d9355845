/*
 * Tints a button's overlay and fill. Init samples their current colours as the resting look, which
 * the other methods return to, so it has to run before them. Pointer events go through
 * ButtonPressed and animate with TweenColor, while the GoTo methods set colours at once and also
 * switch whether the button takes input. Disabling the component ends the tweens and then applies
 * the normal look.
 */
#include "ui/widgets/UIButtonOverlayOff.h"

#include <algorithm>

#include "core/util/GlobalColors.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/widgets/TweenColor.h"

using namespace engine;

namespace {

// The constant exists for its initialiser, which registers the component and its fields during
// static initialisation.
const bool registered = [] {
    ComponentRegistry::Register<UIButtonOverlayOff>("UIButtonOverlayOff")
        .Field("fillWithPrimeColor", &UIButtonOverlayOff::fillWithPrimeColor)
        .Field("overlay", &UIButtonOverlayOff::overlay)
        .Field("buttonType", &UIButtonOverlayOff::buttonType)
        .Field("Duration", &UIButtonOverlayOff::Duration)
        .Field("fillSprite", &UIButtonOverlayOff::fillSprite);
    return true;
}();

Color32 Darkened(const Color32& c) {
    // The subtraction is clamped in int: 200 becomes 170 and 20 becomes 0, where a plain cast of
    // -10 would wrap to 246.
    const auto down = [](uint8_t v) { return static_cast<uint8_t>(std::max(0, static_cast<int>(v) - 30)); };
    return Color32(down(c.r), down(c.g), down(c.b), c.a);
}

void StopTween(ui::Graphic* g) {
    if (g == nullptr) return;
    if (TweenColor* t = g->gameObject()->GetComponent<TweenColor>()) t->SetEnabled(false);
}

}  // namespace

void UIButtonOverlayOff::Awake() {
    Init();
}

void UIButtonOverlayOff::Init() {
    buttonColorScheme = GlobalColors::GetButtonColorScheme(buttonType, this);
    // Whatever is shown now becomes the resting look, so call this while no tween or state tint is
    // applied.
    if (fillSprite != nullptr) originalFillColor = Color32(fillSprite->color());
    if (overlay != nullptr) overlayAlpha_ = overlay->color().a;
    _initDone = true;
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    Init();
}

void UIButtonOverlayOff::OnPointerDown(ui::PointerEventData& /*eventData*/) {
    ButtonPressed(true);
}

void UIButtonOverlayOff::OnPointerUp(ui::PointerEventData& /*eventData*/) {
    ButtonPressed(false);
}

void UIButtonOverlayOff::ButtonPressed(bool isPressed) {
    if (!enabled()) return;
    // The overlay needs a scheme with a light colour, but the fill below tweens without one.
    if (overlay != nullptr && buttonColorScheme && buttonColorScheme->light) {
        Color light = Color(*buttonColorScheme->light);
        light.a = isPressed ? 0.0f : overlayAlpha_;
        TweenColor::Begin(overlay->gameObject(), Duration, light);
    }
    if (fillSprite != nullptr)
        TweenColor::Begin(fillSprite->gameObject(), Duration,
                          Color(isPressed ? Darkened(originalFillColor) : originalFillColor));
}

void UIButtonOverlayOff::SetCollider(bool enabled) {
    // A Button takes precedence. The graphic's raycast flag is used only when there is none.
    if (auto* button = GetComponent<ui::Button>()) {
        button->SetInteractable(enabled);
    } else if (auto* graphic = GetComponent<ui::Graphic>()) {
        graphic->SetRaycastTarget(enabled);
    }
}

void UIButtonOverlayOff::GoToNormalState() {
    if (_buttonStateLocked) return;
    SetCollider(true);
    if (fillSprite != nullptr) fillSprite->SetColor(Color(originalFillColor));
    if (overlay != nullptr) {
        // Only the alpha is restored; the overlay keeps the hue of its last press tween.
        Color c = overlay->color();
        c.a = overlayAlpha_;
        overlay->SetColor(c);
    }
}

void UIButtonOverlayOff::GoToNotAvailableState() {
    if (_buttonStateLocked) return;
    SetCollider(false);
    if (fillSprite != nullptr && buttonColorScheme && buttonColorScheme->unavailable)
        fillSprite->SetColor(Color(*buttonColorScheme->unavailable));
}

void UIButtonOverlayOff::GoToSelectedState() {
    if (_buttonStateLocked) return;
    // Input is switched off before the colour is looked up, so a scheme without a selected colour
    // still blocks presses.
    SetCollider(false);
    if (!buttonColorScheme || !buttonColorScheme->selected) {
        Debug::LogWarning("No 'selected' color found for button type: " + EnumToString(buttonType) + " (" +
                          name() + ")");
        return;
    }
    if (fillSprite != nullptr) fillSprite->SetColor(Color(*buttonColorScheme->selected));
}

void UIButtonOverlayOff::ResetTweens() {
    StopTween(overlay);
    StopTween(fillSprite);
    if (fillSprite != nullptr) fillSprite->SetColor(Color(originalFillColor));
}

void UIButtonOverlayOff::OnDisable() {
    // Tweens stop first, so that none is left running to overwrite the resting colours.
    ResetTweens();
    GoToNormalState();
}
