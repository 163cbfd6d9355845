#pragma once

#include "engine/core/Behaviour.h"

class TrackObject;

/// The base of the behaviours that follow the activation events of the TrackObject on their own
/// scene object. Subclasses override OnActivate and OnDeactivate; Awake subscribes them.
class BaseO : public engine::Behaviour {
public:
    /// Subscribes this object's OnActivate and OnDeactivate to the TrackObject beside it.
    void Awake() override;
    /// Unsubscribes, so a destroyed behaviour is never called.
    void OnDestroy() override;
    /// Called by the TrackObject's OnActivate; nothing in the base.
    virtual void OnActivate() {}
    /// Called by the TrackObject's OnDeactivate; nothing in the base.
    virtual void OnDeactivate() {}

protected:
    /// The subscription of Awake, for subclasses that do their own set-up around it.
    void Subscribe();

private:
    void FireActivate() { OnActivate(); }
    void FireDeactivate() { OnDeactivate(); }
    engine::Ref<TrackObject> subscribed;
};
