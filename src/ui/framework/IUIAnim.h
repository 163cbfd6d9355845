#pragma once

#include <functional>

/// The enter and exit animation of a screen, on the screen's own object.
class IUIAnim {
public:
    virtual ~IUIAnim() = default;
    /// Starts the enter animation and remembers `onExit` for the end of a later exit.
    virtual void Enter(std::function<void()> onEnter, std::function<void()> onExit) = 0;
    /// Starts the exit animation; true when one plays and will call the remembered exit callback.
    virtual bool Exit() = 0;
};
