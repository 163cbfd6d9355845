#pragma once

#include <vector>

#include "engine/lang/EnumTable.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// Where a canvas draws: over the screen, in front of a camera, or as an object in the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI tree. A root canvas in a screen-space mode fills the screen: its rectangle is the
/// screen size divided by the scale factor, and its world space is screen pixels. Canvases are drawn
/// (and hit) by sorting order, then in hierarchy order. A nested canvas draws with its root's order
/// unless it overrides sorting. The camera mode lays out and takes touches as the overlay mode does.
class Canvas : public UIBehaviour {
public:
    /// The render mode.
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode value);
    /// The order among canvases: higher draws later and is hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }
    /// Whether a nested canvas uses its own sorting order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    /// UI units per screen pixel on a root screen-space canvas (set by its scaler).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    /// Pixels per UI unit of sprites with the default pixels per unit.
    float referencePixelsPerUnit = 100.0f;
    /// The camera of the camera mode (kept for the renderer) and of the world mode, where touches are
    /// cast through it (through the main camera when it is unset or gone).
    Ref<Camera> worldCamera;
    /// The distance of the camera mode's plane from the camera.
    float planeDistance = 100.0f;

    /// Whether no enabled canvas lies above this one.
    bool isRootCanvas() const;
    /// The topmost enabled canvas of this tree (this one for a root).
    Canvas* rootCanvas() const;
    /// The sorting order this canvas draws with: its own when it is a root or overrides sorting,
    /// else its parent canvas's.
    int drawSortingOrder() const;
    /// The nearest enabled canvas on `go` or above it, or null.
    static Canvas* FindCanvas(const GameObject* go);
    /// Every enabled canvas on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    /// Applies every pending layout now.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void FitToScreen();
    void OnScreenChanged();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine::ui

/// Names of the render modes.
template <>
struct engine::EnumTable<engine::ui::RenderMode> {
    static constexpr std::pair<engine::ui::RenderMode, const char*> entries[] = {
        {engine::ui::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {engine::ui::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {engine::ui::RenderMode::WorldSpace, "WorldSpace"}};
};
