#pragma once

#include "engine/lang/EnumTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

/// Sets the scale factor of the root canvas on its object from the screen size.
class CanvasScaler : public UIBehaviour {
public:
    /// How the scale factor is chosen.
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    /// How the screen is matched to the reference resolution.
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    /// The scale mode.
    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode value);
    /// The scale factor of the constant-pixel-size mode.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    /// The resolution the UI is designed for.
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& value);
    /// How the screen is matched to the reference resolution.
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode value);
    /// 0 matches the width, 1 the height, values between blend (logarithmically).
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value);
    /// Pixels per unit of sprites with the default pixels per unit, given to the canvas.
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value);
    /// The dpi sprites are designed for, in the constant-physical-size mode.
    float defaultSpriteDPI = 96.0f;
    /// The dpi assumed when the screen's is unknown.
    float fallbackScreenDPI = 96.0f;

    /// The factor the settings give for the current screen.
    float ComputeScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine::ui

/// Names of the scale modes.
template <>
struct engine::EnumTable<engine::ui::CanvasScaler::ScaleMode> {
    static constexpr std::pair<engine::ui::CanvasScaler::ScaleMode, const char*> entries[] = {
        {engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
        {engine::ui::CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}};
};

/// Names of the screen match modes.
template <>
struct engine::EnumTable<engine::ui::CanvasScaler::ScreenMatchMode> {
    static constexpr std::pair<engine::ui::CanvasScaler::ScreenMatchMode, const char*> entries[] = {
        {engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {engine::ui::CanvasScaler::ScreenMatchMode::Expand, "Expand"},
        {engine::ui::CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}};
};
