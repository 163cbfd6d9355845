#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace testsupport {

/// Drives and reads the UI as a player would: finds widgets by path ("Canvas/Panel/Button", from a
/// root of any loaded scene, inactive objects included), reads what they show, and touches the screen
/// through queued touches and stepped frames, so whatever covers a widget takes the touch.
class UiProbe {
public:
    /// A probe; makes an event system when the scenes have none.
    UiProbe();

    /// The object at `path`, or null.
    engine::GameObject* Find(std::string_view path) const;
    /// The text of the object's input field or text, else of the first text below it ("" for none).
    std::string GetText(std::string_view path) const;
    /// The name of the sprite of the object's image ("" for none).
    std::string GetSpriteName(std::string_view path) const;
    /// The colour the object's graphic draws with (its colour times its transition tint).
    engine::Color GetColor(std::string_view path) const;
    /// The alpha it draws with: the graphic's colour and tint alpha times the canvas groups' alpha
    /// (for an object without a graphic, the groups' alpha).
    float GetAlpha(std::string_view path) const;
    /// Whether the object shows: active, under an enabled canvas, not fully transparent, drawing
    /// something (when it has a graphic) and not wholly outside the masks above it.
    bool IsVisible(std::string_view path) const;
    /// Whether the object's control is enabled and interactable (canvas groups included).
    bool IsInteractable(std::string_view path) const;
    /// The screen point at the centre of the object's rectangle (seen through its camera on a
    /// world-space canvas).
    engine::Vector2 ScreenCenter(std::string_view path) const;

    /// Taps the centre of the object (down one frame, up the next); false when it is not found, not
    /// active, or on a world-space canvas without a camera. What the tap reaches is up to the UI.
    bool Click(std::string_view path);
    /// Taps a screen point.
    void TapAt(const engine::Vector2& screenPoint);
    /// Presses the object's centre, moves by `delta` over `frames` frames and lets go.
    bool Drag(std::string_view path, const engine::Vector2& delta, int frames);
    /// The same from a screen point.
    void DragFrom(const engine::Vector2& screenPoint, const engine::Vector2& delta, int frames);
    /// Runs `n` frames of `dt` seconds.
    void Frames(int n, float dt = 1.0f / 60.0f);

    /// The finger the probe touches with.
    int fingerId = 7;
};

}  // namespace testsupport
