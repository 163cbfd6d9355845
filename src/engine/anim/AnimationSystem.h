#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class Animator;
class PlayableDirector;
}  // namespace engine

namespace engine::detail {

/// The animation step of the frame: advances every enabled Animation by scaled time, then every
/// enabled Animator and PlayableDirector by the clock their update mode names, in the order they
/// were enabled.
class AnimationSystem : public EngineSystem {
public:
    /// The system (registered with the frame loop on first use).
    static AnimationSystem& Get();

    /// Registration of the players, from their OnEnable and OnDisable.
    void Add(Animation* a) { animations_.Add(a); }
    void Remove(Animation* a) { animations_.Remove(a); }
    void Add(Animator* a) { animators_.Add(a); }
    void Remove(Animator* a) { animators_.Remove(a); }
    void Add(PlayableDirector* d) { directors_.Add(d); }
    void Remove(PlayableDirector* d) { directors_.Remove(d); }

    void OnAnimation() override;
    void OnReset() override;

private:
    // Players in registration order; each step walks a snapshot, skipping any that went away.
    template <class T>
    struct List {
        struct Entry {
            T* item;
            uint32_t slot;
            uint32_t generation;
        };
        std::vector<T*> items;
        std::vector<Entry> snapshot;
        void Add(T* t) {
            for (T* x : items)
                if (x == t) return;
            items.push_back(t);
        }
        void Remove(T* t) { std::erase(items, t); }
        template <class F>
        void ForEach(F&& fn) {
            snapshot.clear();
            for (T* t : items)
                snapshot.push_back({t, t->Slot(), t->Generation()});
            for (const Entry& e : snapshot) {
                if (Object::Lookup(e.slot, e.generation) != e.item) continue;
                if (std::find(items.begin(), items.end(), e.item) == items.end()) continue;
                fn(e.item);
            }
        }
    };

    List<Animation> animations_;
    List<Animator> animators_;
    List<PlayableDirector> directors_;
};

}  // namespace engine::detail
