#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {

namespace detail {
struct Lifecycle;
class TypeRegistry;
}  // namespace detail

class GameObject;
class Transform;
class CloneMap;

/// The optional argument of a message sent to a behaviour by method name.
using MessageArg = std::variant<std::monostate, std::string, float, int, Object*>;

/// A part of a game object. Components are created through GameObject::AddComponent.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    /// The game object this component is attached to.
    GameObject* gameObject() const { return gameObject_; }
    /// The transform of that game object.
    Transform* transform() const;
    /// The game object's name.
    const std::string& name() const override;
    /// The game object's tag.
    const std::string& tag() const;
    /// Whether the game object has `tag`.
    bool CompareTag(std::string_view tag) const;
    /// The engine's record of this component's class.
    const ComponentType* Type() const { return type_; }

    /// A component of type T on the same game object, or null.
    template <class T>
    T* GetComponent() const;
    /// A component of type T on this object or its children, or null.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// A component of type T on this object or its parents, or null.
    template <class T>
    T* GetComponentInParent() const;

    /// Handles a message sent by name (native callbacks, animation events); returns whether it did.
    virtual bool ReceiveMessage(std::string_view method, const MessageArg& arg);
    /// Called on a clone after its whole tree was copied: point references into the copied tree at
    /// their copies.
    virtual void RemapReferences(const CloneMap& map);

private:
    friend class GameObject;
    friend class Engine;
    friend struct detail::Lifecycle;
    friend class detail::TypeRegistry;
    friend class Transform;
    template <class T>
    friend ComponentType detail::MakeComponentType();

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint64_t sequence_ = 0;
    uint32_t listedIn_ = 0;  // 1 + its list in the type registry; 0 while unlisted
    uint32_t listedAt_ = 0;  // its place in that list
};

/// The mapping from original objects to their copies during Instantiate.
class CloneMap {
public:
    /// The copy of `original`, or `original` itself when it lies outside the copied tree.
    Object* Find(Object* original) const;
    /// Rewrites `ptr` to its copy when it points into the copied tree.
    template <class T>
    void Remap(T*& ptr) const {
        if (ptr != nullptr) ptr = static_cast<T*>(Find(ptr));
    }
    /// Adds a pair (used by the engine while copying).
    void Add(Object* original, Object* copy) { pairs_.push_back({original, copy}); }
    /// Empties the map, keeping its room for the next copy.
    void Clear() { pairs_.clear(); }

private:
    std::vector<std::pair<Object*, Object*>> pairs_;
};

}  // namespace engine
