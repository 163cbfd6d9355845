#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// The activation events of an object on a track piece: the lay routine, a piece's removal, the coin
/// placers and the pools fire them; the behaviours of the object (BaseO) follow them.
class TrackObject : public engine::Behaviour {
public:
    /// The handler kind of `OnActivate`.
    using OnActivateDelegate = engine::Event<>;
    /// The handler kind of `OnDeactivate`.
    using OnDeactivateDelegate = engine::Event<>;

    /// Fired when the object comes alive on a laid piece.
    OnActivateDelegate OnActivate;
    /// Fired when the object falls quiet (piece removed, object back in its pool).
    OnDeactivateDelegate OnDeactivate;

    /// Makes room for the handlers of the object's behaviours, which subscribe at their first
    /// activation, in the middle of a run.
    TrackObject();
    TrackObject(const TrackObject& other);

    /// Fires `OnActivate` (nothing without subscribers).
    void Activate();
    /// Fires `OnDeactivate` (nothing without subscribers).
    void Deactivate();
};
