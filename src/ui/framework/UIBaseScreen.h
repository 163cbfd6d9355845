#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

class IUIAnim;

/// The base of every screen, popup, bar and panel: created hidden, shown with an optional enter
/// animation, blocked while a popup covers it, hidden with an optional exit animation, and reporting
/// the end of hiding through `Closed`.
class UIBaseScreen : public engine::Behaviour {
public:
    /// Destroy the object 0.1 s after it is hidden (the controller then forgets it).
    bool destroyWhenHide = false;
    /// Templates created as children when the screen is initialised.
    std::vector<engine::GameObject*> dynamicallyLoadedElements;
    /// The screen's input and alpha group.
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    /// The enter/exit animation, when the object has one.
    IUIAnim* animatorCtrl = nullptr;
    /// The input-blocking state to restore when the screen regains input.
    bool collidersActivate = true;
    /// Whether the screen is shown.
    bool _isActive = false;
    /// Whether input is currently taken away.
    bool _hasSetCollidersFalse = false;
    /// Called once when hiding has ended, then cleared.
    std::function<void()> Closed;
    /// The popup that showed when this popup was pushed over it.
    std::string parentScreen;
    /// The name the controller created the screen under.
    std::string screenName;

    /// Whether the screen is shown.
    bool isActive() const { return _isActive; }
    /// Whether the screen destroys itself when hidden.
    bool DestroyWhenHide() const { return destroyWhenHide; }

    /// Gives input back.
    virtual void GainFocus();
    /// Starts hiding: the exit animation when there is one, else hides at once.
    virtual void TryHide();
    /// Hides the object and reports `Closed`.
    virtual void Hide();
    /// Takes the group and animation of the object and creates the dynamic elements.
    virtual void Init();
    /// Screens that own a camera switch it here.
    virtual void SetMainCamera() {}
    /// Takes input away.
    virtual void LooseFocus();
    /// Shows the object with its enter animation and starts `AfterShow`.
    virtual void Show();
    /// Work after the first shown frame; the base waits one frame.
    virtual engine::Routine AfterShow();

    /// Gives input back (true) or takes it away (false), keeping the state saved by the first take.
    void Collider(bool active);
    /// Switches the engine's main camera on or off; without one, the screen controller's camera.
    static void SetMainCameraEnable(bool enable);
    /// Whether the screen is wider than 9:16.
    static bool IsOutOfProportion();
};

/// Marks the shared background panel.
class UIBackgroundScreen : public UIBaseScreen {};
