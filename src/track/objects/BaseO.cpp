/*
 * Connects a track behaviour to the TrackObject beside it, from Awake until OnDestroy. A derived
 * class that overrides either method must call the base version, or it gets no activation calls or
 * leaves its handlers behind.
 */
#include "track/objects/BaseO.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "track/objects/TrackObject.h"

void BaseO::Awake() {
    Subscribe();
}

void BaseO::Subscribe() {
    TrackObject* source = GetComponent<TrackObject>();
    if (source == nullptr) {
        engine::Debug::LogWarning(name() + " has a track behaviour without a TrackObject");
        return;
    }
    // Remove before add so a second set-up never holds two handlers.
    source->OnActivate.Remove(this, &BaseO::FireActivate);
    source->OnDeactivate.Remove(this, &BaseO::FireDeactivate);
    source->OnActivate.Add(this, &BaseO::FireActivate);
    source->OnDeactivate.Add(this, &BaseO::FireDeactivate);
    subscribed = source;
}

void BaseO::OnDestroy() {
    // Uses the source remembered by Subscribe; it is null when none was found.
    if (TrackObject* source = subscribed.Get()) {
        source->OnActivate.Remove(this, &BaseO::FireActivate);
        source->OnDeactivate.Remove(this, &BaseO::FireDeactivate);
    }
}
