#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// Tells listeners when the renderer of its object becomes visible to a camera or stops being.
class VisibleObject : public engine::Behaviour {
public:
    /// Fired with true when the renderer becomes visible, with false when it stops being.
    engine::Event<bool> OnVisibleChange;

    void OnBecameVisible() override { OnVisibleChange.Invoke(true); }
    void OnBecameInvisible() override { OnVisibleChange.Invoke(false); }
};
