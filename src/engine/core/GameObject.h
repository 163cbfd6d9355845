#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RecycledAllocator.h"

namespace engine {

namespace detail {
struct Lifecycle;
struct NameList;
class NameIndex;
}  // namespace detail

class Scene;
class Transform;
class Behaviour;

/// An object in a scene: a name, a tag, a layer, an active flag, a transform and components.
/// Game objects are owned by the engine: create them with Create, end them with Destroy.
class GameObject final : public Object {
public:
    /// The list of an object's components.
    using ComponentList =
        std::vector<std::unique_ptr<Component>, RecycledAllocator<std::unique_ptr<Component>>>;

    /// Creates an active game object at the root of the scene being built, else the active scene.
    static GameObject* Create(std::string name = "GameObject");
    /// Creates a game object under `parent` (local pose at the origin).
    static GameObject* Create(std::string name, Transform* parent);
    /// Creates a game object whose transform is `transform`, an instance of a Transform subclass of
    /// type `type` made by the caller; the object owns it from now on.
    static GameObject* CreateWithTransform(std::string name, Transform* transform, const ComponentType* type,
                                           Transform* parent = nullptr);
    /// Creates a game object whose transform is a new T (a Transform subclass).
    template <class T>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateWithTransform(std::move(name), new T(), ComponentTypeOf<T>(), parent);
    }

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    /// Renames the object.
    void SetName(std::string name);
    /// The object's transform (always present).
    Transform* transform() const { return transform_; }
    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Whether the object and all its parents are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object (Awake/OnEnable/OnDisable follow through the subtree).
    void SetActive(bool value);
    /// The tag ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    /// Sets the tag.
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Whether the tag equals `tag`.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// The layer, 0 to 31.
    int layer() const { return layer_; }
    /// Sets the layer (values outside 0..31 are refused with a log line).
    void SetLayer(int layer);
    /// The scene this object belongs to.
    Scene* scene() const { return scene_; }

    /// Adds a component of type T (Awake and OnEnable follow at once on an active object).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        T* c = new T(std::forward<A>(args)...);
        AttachComponent(c, ComponentTypeOf<T>());
        return c;
    }
    /// Adds a component made elsewhere (by a registry factory); the object takes ownership.
    void AttachComponent(Component* component, const ComponentType* type);
    /// Swaps the plain transform for `replacement` (a Transform subclass of type `type`), keeping the
    /// local pose, the parent, the children and the sibling index. The old transform is freed, so
    /// handles to it read null. Refused (and `replacement` freed) when the transform is not plain.
    void ReplaceTransform(Transform* replacement, const ComponentType* type);
    /// The first component of type T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    /// Every component of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    /// Appends every component of type T on this object to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    }
    /// The first component of type T on this object or its descendants (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on this object and its descendants (depth first).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first component of type T on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    /// The components in the order they were added.
    const ComponentList& components() const { return components_; }

    /// Calls ReceiveMessage(method, arg) on every component; returns whether one handled it.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    /// Sends the message to this object and every descendant.
    bool BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    /// The first active object with this name (or "a/b/c" path from a root), or null.
    static GameObject* Find(std::string_view nameOrPath);
    /// The first active object with `tag`, or null.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with `tag`.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend struct detail::Lifecycle;
    friend class detail::NameIndex;
    friend class Transform;
    friend class Scene;
    friend class Object;
    explicit GameObject(std::string name);
    GameObject(std::string name, Transform* transform, const ComponentType* type);
    static GameObject* Place(GameObject* go, Transform* parent);

    void SetActiveInHierarchy(bool value);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool tearingDown_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    ComponentList components_;
    detail::NameList* nameList_ = nullptr;  // its list in the name index
    uint32_t nameAt_ = 0;                   // its place in that list
};

}  // namespace engine

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    // A type with nothing alive answers at once: an absent singleton costs its accessor no search.
    const detail::TypeQuery& query = detail::QueryOf<T>();
    if (query.live == 0) return nullptr;
    Component* found = detail::TypeRegistry::First(query, includeInactive);
    return found != nullptr ? dynamic_cast<T*>(found) : nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    const detail::TypeQuery& query = detail::QueryOf<T>();
    if (query.live == 0) return out;
    static std::vector<Component*> found;
    detail::TypeRegistry::All(query, includeInactive, found);
    out.reserve(found.size());
    for (Component* c : found)
        out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    struct Walk {
        static void Run(const GameObject* go, bool inactive, std::vector<T*>& out) {
            if (!inactive && !go->activeInHierarchy()) return;
            go->GetComponents<T>(out);
            for (Transform* child : go->transform()->children())
                Run(child->gameObject(), inactive, out);
        }
    };
    Walk::Run(this, includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
