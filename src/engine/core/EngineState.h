#pragma once

// The engine's internal bookkeeping, shared by the core's sources. Not for game code.

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Object;
class Behaviour;
class GameObject;
class Scene;
class EngineSystem;
class Component;
class Transform;

namespace detail {

/// A list of behaviours for one callback kind, kept sorted by (execution order, creation order).
/// Removal during iteration blanks the entry; additions during iteration wait until it ends.
class CallbackList {
public:
    CallbackList();
    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    template <class F>
    void ForEach(F&& fn) {
        ++iterating_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (Behaviour* b = entries_[i].behaviour) fn(b);
        }
        if (--iterating_ == 0) Settle();
    }
    /// Like ForEach, but first runs the Start of a behaviour enabled after this frame's start pass;
    /// one that its Start disabled or destroyed is skipped.
    template <class F>
    void ForEachStarted(F&& fn) {
        ++iterating_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            Behaviour* b = entries_[i].behaviour;
            if (b == nullptr) continue;
            StartIfDue(b);
            // Taken off the list meanwhile, the entry is blank (additions wait in pending_).
            if (entries_[i].behaviour == b) fn(b);
        }
        if (--iterating_ == 0) Settle();
    }
    int Size() const;
    void Clear();

private:
    static void StartIfDue(Behaviour* b);
    struct Entry {
        int order;
        uint64_t sequence;
        Behaviour* behaviour;
    };
    void Insert(const Entry& e);
    void Settle();
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int iterating_ = 0;
    bool holes_ = false;
};

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HostedRoutine {
    uint32_t id = 0;
    Behaviour* host = nullptr;
    Routine routine;
    bool alive = false;
    int startFrame = 0;  // its first step ran inside the start call of this frame
};

struct PendingDestroy {
    uint32_t slot;
    uint32_t generation;
    double time;  // scaled time at which to destroy; 0 for the end of this frame
};

struct EngineState {
    /// Makes room for a busy scene's routines and destroys, so a frame with more of them than any
    /// before does not grow the lists in the middle of a run.
    EngineState();

    std::vector<ObjectSlot> slots{ObjectSlot{}};  // slot 0 is never used
    std::vector<uint32_t> freeSlots;
    int liveCount = 0;
    int nextInstanceId = 1;
    uint64_t nextSequence = 1;

    CallbackList updateList;
    CallbackList fixedUpdateList;
    CallbackList lateUpdateList;
    std::vector<Behaviour*> pendingStart;

    std::vector<HostedRoutine> routines;
    uint32_t nextRoutineId = 1;

    std::vector<PendingDestroy> destroyQueue;
    std::vector<PendingDestroy> spareDestroyQueue;  // always empty; keeps room for the next batch
    std::vector<PendingDestroy> delayedDestroys;
    std::vector<EngineSystem*> systems;

    // Child lists of destroyed transforms, kept for new parents (a heap on capacity, largest first):
    // pooled objects made again take no new memory for their children.
    std::vector<std::vector<Transform*>> spareChildLists;

    // Watched transforms whose world pose may have changed since their watcher last read them.
    std::vector<Transform*> movedTransforms;
    // Counts the transforms that went from clean to dirty: no world pose changed while it stands still.
    uint64_t poseChanges = 0;

    int suspendActivation = 0;  // > 0 while a scene or a clone is being built
    Scene* buildScene = nullptr;
    double fixedAccumulator = 0.0;
    bool quitting = false;
};

EngineState& State();

/// The lifecycle operations; a friend of the object classes.
struct Lifecycle {
    /// Brings a behaviour's lifecycle in line with its enabled flag and its object's active state.
    static void RefreshBehaviour(Behaviour* b);
    /// Runs RefreshBehaviour over every behaviour of a subtree (after a scene or clone is built).
    static void ActivateTree(GameObject* root);
    /// Destroys a game object and its subtree now (OnDisable, OnDestroy, then free).
    static void DestroyGameObjectNow(GameObject* go);
    /// Destroys a component now.
    static void DestroyComponentNow(Component* c);
    /// Runs the deferred destroys that are due.
    static void ProcessDestroys();
    /// Takes a behaviour off the frame lists and stops its routines (no callback).
    static void Unlist(Behaviour* b);
    /// Stops every hosted routine of `host`.
    static void StopRoutinesOf(Behaviour* host);
    /// Copies a game object tree (components through their type's copy) under `parent`.
    static GameObject* CloneTree(GameObject* original, Transform* parent, bool worldPositionStays);
    /// Marks a subtree as waiting for destruction.
    static void MarkPending(GameObject* go);
    /// Takes every listed behaviour of a subtree off the lists, with OnDisable.
    static void DisableTree(GameObject* go);
    /// Calls OnDestroy on every awake behaviour of a subtree.
    static void DestroyCallbacks(GameObject* go);
    /// A scene's root list and loaded flag (scene bookkeeping for the core's sources).
    static std::vector<GameObject*>& Roots(Scene* scene);
    static void SetLoaded(Scene* scene, bool loaded);
    /// Runs a behaviour's Start if it is due.
    static void RunStart(Behaviour* b);
    /// Calls OnApplicationPause / OnApplicationFocus / OnApplicationQuit on active behaviours.
    static void BroadcastApplicationEvent(int kind, bool value);
};

}  // namespace detail
}  // namespace engine
