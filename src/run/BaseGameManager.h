#pragma once

#include "engine/core/Behaviour.h"

/// The base of the endless and race modes. So far it carries the death flag that the screens read; the
/// intro, top-menu and game-over routines come with the modes.
class BaseGameManager : public engine::Behaviour {
public:
    /// Whether the runner is dead in this mode.
    bool isDead = false;
    /// Whether the runner is dead.
    virtual bool IsDead() const { return isDead; }
};
