/*
 * Works out a scale factor from the screen and its settings and hands it to the canvas on the same
 * object. The setters store their value and call Apply, which does nothing while the scaler is
 * disabled; OnEnable therefore applies what was set before, and subscribes Apply to screen
 * changes. OnDisable ends that and puts the canvas back to scale 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .RequireTransform("RectTransform")
        .Property("uiScaleMode", &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::SetReferencePixelsPerUnit)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
    return true;
}();

}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
    uiScaleMode_ = value;
    Apply();
}

void CanvasScaler::SetScaleFactor(float value) {
    // Zero or less becomes 0.01; Canvas::SetScaleFactor would otherwise turn it into 1.
    scaleFactor_ = std::max(0.01f, value);
    Apply();
}

void CanvasScaler::SetReferenceResolution(const Vector2& value) {
    // A zero reference would divide by zero; keep the old value.
    if (!(value.x > 0.0f) || !(value.y > 0.0f)) return;
    referenceResolution_ = value;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode value) {
    screenMatchMode_ = value;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = Mathf::Clamp01(value);
    Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    referencePixelsPerUnit_ = value;
    Apply();
}

float CanvasScaler::ComputeScaleFactor() const {
    const float w = static_cast<float>(UIScreen::width());
    const float h = static_cast<float>(UIScreen::height());
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ScaleWithScreenSize: {
            const float sx = w / referenceResolution_.x;
            const float sy = h / referenceResolution_.y;
            switch (screenMatchMode_) {
                // With ratios 2 and 0.5 and an even match, the logarithms 1 and -1 average to 0,
                // giving scale 1; a plain average would give 1.25.
                case ScreenMatchMode::MatchWidthOrHeight:
                    // Blending in log space treats halving and doubling alike.
                    return std::pow(2.0f, Mathf::Lerp(std::log2(sx), std::log2(sy), matchWidthOrHeight_));
                // The smaller ratio leaves the canvas at least as large as the reference: 800 x
                // 600 on a 1600 x 600 screen has ratios 2 and 1, so scale 1 and a canvas of 1600 x
                // 600 units.
                case ScreenMatchMode::Expand:
                    return std::min(sx, sy);
                // The larger ratio keeps the canvas within the reference: the same screen gives
                // scale 2 and 800 x 300 units.
                case ScreenMatchMode::Shrink:
                    return std::max(sx, sy);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A screen that reports no density falls back to the setting; 192 against a sprite
            // density of 96 gives scale 2.
            const float dpi = UIScreen::dpi() > 0.0f ? UIScreen::dpi() : fallbackScreenDPI;
            return defaultSpriteDPI > 0.0f ? dpi / defaultSpriteDPI : 1.0f;
        }
    }
    return 1.0f;
}

void CanvasScaler::Apply() {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isRootCanvas()) return;
    canvas->referencePixelsPerUnit = referencePixelsPerUnit_;
    canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::OnEnable() {
    UIScreen::changed().Remove(this, &CanvasScaler::Apply);
    UIScreen::changed().Add(this, &CanvasScaler::Apply);
    Apply();
}

void CanvasScaler::OnDisable() {
    UIScreen::changed().Remove(this, &CanvasScaler::Apply);
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine::ui
