#pragma once

#include "track/objects/TrackObject.h"

/// A pooled track object: a TrackObject with a per-frame update driven by its pool and a notice that
/// the look of its pooled kind changed.
class SpawnObject : public TrackObject {
public:
    /// The handler kind of `onUpdate`.
    using OnUpdateDelegate = engine::Event<>;
    /// The handler kind of `onSpawnedObjectChange`.
    using OnSpawnedObjectChangeDelegate = engine::Event<bool>;

    /// Invoked each frame by the pool while the object is handed out.
    OnUpdateDelegate onUpdate;
    /// Invoked when the pooled kind switches look (plain or double coins).
    OnSpawnedObjectChangeDelegate onSpawnedObjectChange;

    /// Invokes `onUpdate` (nothing without subscribers).
    void OnUpdate();
    /// Invokes `onSpawnedObjectChange` (nothing without subscribers).
    void OnSpawnedObjectChange(bool active);
};
