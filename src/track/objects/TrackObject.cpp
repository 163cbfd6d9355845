#include "track/objects/TrackObject.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<TrackObject>("TrackObject");
    return true;
}();

}  // namespace

void TrackObject::Activate() {
    OnActivate.Invoke();
}

void TrackObject::Deactivate() {
    OnDeactivate.Invoke();
}
