/*
 * Gives each engine object a slot, a generation and an id at construction, and takes it out of the
 * table at destruction. Handles and destroy queues store slot and generation instead of pointers,
 * and Lookup turns them back into an object or null. Destroy only queues; ProcessDestroys later
 * moves expired delayed entries into the main queue and then frees what is queued through
 * DestroyImmediate. All of this shares the one EngineState that State returns.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

// Room is reserved up front so that these lists do not reallocate until they outgrow it.
EngineState::EngineState() {
    constexpr size_t kRoutines = 1024;
    constexpr size_t kDestroys = 256;
    constexpr size_t kObjects = 16384;
    slots.reserve(kObjects);
    freeSlots.reserve(kObjects);
    routines.reserve(kRoutines);
    pendingStart.reserve(kDestroys);
    destroyQueue.reserve(kDestroys);
    spareDestroyQueue.reserve(kDestroys);
    delayedDestroys.reserve(kDestroys);
    movedTransforms.reserve(kRoutines);
}

EngineState& State() {
    static EngineState state;
    return state;
}

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. On failure the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    std::string name = (status == 0 && out) ? out.get() : mangled;
    // Drop namespaces: component names in files are plain class names.
    const size_t colon = name.rfind("::");
    // For example, "engine::Transform" becomes "Transform".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace detail

void* Object::operator new(std::size_t size) {
    return ObjectStorage::Allocate(size);
}
// The virtual destructor makes size that of the most derived type, so the block returns to the
// free list it came from.
void Object::operator delete(void* block, std::size_t size) noexcept {
    ObjectStorage::Release(block, size);
}

Object::Object() {
    Register();
}
// Nothing is copied from the source: the new object registers itself and starts with no destroy
// pending.
Object::Object(const Object&) {
    Register();
}

void Object::Register() {
    detail::EngineState& s = detail::State();
    if (!s.freeSlots.empty()) {
        slot_ = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back({});
    }
    s.slots[slot_].object = this;
    // The slot's generation outlives its objects, so a reused slot hands out a newer one than its
    // last owner had.
    generation_ = s.slots[slot_].generation;
    instanceId_ = s.nextInstanceId++;
    ++s.liveCount;
}

Object::~Object() {
    detail::EngineState& s = detail::State();
    if (slot_ < s.slots.size() && s.slots[slot_].object == this) {
        s.slots[slot_].object = nullptr;
        // Makes old handles stale: if slot 5 is freed at generation 2, its next object gets 3, and
        // a handle holding (5, 2) reads null.
        ++s.slots[slot_].generation;
        s.freeSlots.push_back(slot_);
        --s.liveCount;
    }
}

Object* Object::Lookup(uint32_t slot, uint32_t generation) {
    const detail::EngineState& s = detail::State();
    // Slot 0 is what an unset Ref holds, so it never resolves.
    if (slot == 0 || slot >= s.slots.size()) return nullptr;
    const detail::ObjectSlot& e = s.slots[slot];
    return e.generation == generation ? e.object : nullptr;
}

int Object::LiveCount() {
    return detail::State().liveCount;
}

void Object::Destroy(Object* obj, float delay) {
    if (obj == nullptr) return;
    detail::EngineState& s = detail::State();
    if (delay > 0.0f) {
        // The pending flag stays clear during the delay, so a plain Destroy can still end the
        // object sooner. With time 10 and delay 2.5, the entry falls due at 12.5.
        s.delayedDestroys.push_back({obj->slot_, obj->generation_, Time::timeAsDouble() + delay});
        return;
    }
    // Repeated calls queue the object once.
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    s.destroyQueue.push_back({obj->slot_, obj->generation_, 0.0});
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        detail::Lifecycle::DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        detail::Lifecycle::DestroyComponentNow(c);
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (go == nullptr) return;
    if (go->transform()->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    Scene* keep = SceneManager::DontDestroyOnLoadScene();
    if (go->scene() == keep) return;
    // Leaves the old scene's root list before joining the new one, so the object is not listed as
    // a root of both.
    if (Scene* old = go->scene()) std::erase(detail::Lifecycle::Roots(old), go);
    detail::Lifecycle::Roots(keep).push_back(go);
    go->SetSceneRecursive(keep);
}

void detail::Lifecycle::ProcessDestroys() {
    EngineState& s = State();
    const double now = Time::timeAsDouble();
    for (size_t i = 0; i < s.delayedDestroys.size();) {
        if (s.delayedDestroys[i].time <= now) {
            // Copied before the erase, which shifts later entries down; i therefore stays put to
            // read the next one.
            const PendingDestroy d = s.delayedDestroys[i];
            s.delayedDestroys.erase(s.delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            // Without a delay, Destroy appends to destroyQueue, so an expired entry is freed in
            // this same call.
            if (Object* o = Object::Lookup(d.slot, d.generation)) Object::Destroy(o);
        } else {
            ++i;
        }
    }
    // Destroy callbacks may queue more destroys; run until the queue stays empty. The batch and the
    // queue trade their room back and forth (the batch borrows the spare's), so a frame that
    // destroys something does not allocate a new queue.
    std::vector<PendingDestroy> batch;
    batch.swap(s.spareDestroyQueue);
    while (!s.destroyQueue.empty()) {
        batch.swap(s.destroyQueue);
        for (const PendingDestroy& d : batch) {
            // Looked up again, because an earlier destroy in the batch may have freed this object
            // already.
            if (Object* o = Object::Lookup(d.slot, d.generation)) Object::DestroyImmediate(o);
        }
        // The next swap hands this vector back as the queue; left uncleared, its old entries would
        // keep the loop running.
        batch.clear();
    }
    s.spareDestroyQueue.swap(batch);
}

}  // namespace engine
