/*
 * Relays activation and deactivation of a track object to its subscribers, with handler room
 * reserved at construction.
 */
#include "track/objects/TrackObject.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<TrackObject>("TrackObject");
    return true;
}();

// Most track objects carry one or two behaviours that follow them.
constexpr size_t kHandlerRoom = 2;

}  // namespace

TrackObject::TrackObject() {
    OnActivate.Reserve(kHandlerRoom);
    OnDeactivate.Reserve(kHandlerRoom);
}

// The events are not taken from `other`: they start empty, so a copy does not call the original's
// handlers and its behaviours must subscribe anew.
TrackObject::TrackObject(const TrackObject& other) : Behaviour(other) {
    OnActivate.Reserve(kHandlerRoom);
    OnDeactivate.Reserve(kHandlerRoom);
}

void TrackObject::Activate() {
    OnActivate.Invoke();
}

void TrackObject::Deactivate() {
    OnDeactivate.Invoke();
}
