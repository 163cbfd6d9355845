#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
struct Lifecycle;
}

class GameObject;
class Transform;

/// The base of everything the engine owns (game objects and their components). Each object has an
/// instance id and a slot in the live-object table, so that a `Ref` to it reads as null once it is
/// gone. A copy is a new object with a new id.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects live in recycled storage, so pooled objects made again reuse the memory of the ones
    // destroyed before them.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    /// The unique id of this object for the life of the process.
    int GetInstanceID() const { return instanceId_; }
    /// The object's name (a component answers with its game object's name).
    virtual const std::string& name() const = 0;

    /// Destroys `obj` at the end of the frame, or after `delay` seconds of scaled time.
    static void Destroy(Object* obj, float delay = 0.0f);
    /// Destroys `obj` now. Never call it on an object whose callback is running.
    static void DestroyImmediate(Object* obj);
    /// Keeps a root game object (or a component's root) alive across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    /// Copies an object (a game object, or a component with its game object) and the subtree below
    /// it; the copy's components see Awake/OnEnable once the whole copy exists. With a parent, the
    /// copy keeps its local pose under it unless worldPositionStays. Returns the copy of `original`.
    static Object* InstantiateObject(Object* original, Transform* parent = nullptr,
                                     bool worldPositionStays = false);
    /// Typed form of InstantiateObject.
    template <class T>
    static T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
        return static_cast<T*>(InstantiateObject(original, parent, worldPositionStays));
    }

    /// The first component of type T in the loaded scenes (active objects unless includeInactive).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    /// Every component of type T in the loaded scenes.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    /// Whether Destroy was called and the object is waiting for the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    /// Slot and generation in the live-object table (used by Ref).
    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    /// The live object in `slot` with `generation`, or null.
    static Object* Lookup(uint32_t slot, uint32_t generation);
    /// The number of live objects (for leak checks and benchmarks).
    static int LiveCount();

private:
    friend class Engine;
    friend struct detail::Lifecycle;
    friend class GameObject;
    friend class Component;
    void Register();

    int instanceId_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;

protected:
    bool destroyPending_ = false;
};

/// A weak handle to an engine object: reads as null once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) { Set(obj); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Set(other.Get()); }
    Ref& operator=(T* obj) {
        Set(obj);
        return *this;
    }

    /// The object, or null when it is gone or was never set.
    T* Get() const {
        if (ptr_ == nullptr) return nullptr;
        return Object::Lookup(slot_, generation_) != nullptr ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Set(T* obj) {
        ptr_ = obj;
        slot_ = obj ? static_cast<const Object*>(obj)->Slot() : 0;
        generation_ = obj ? static_cast<const Object*>(obj)->Generation() : 0;
    }
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
