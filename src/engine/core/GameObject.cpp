/*
 * Creates, activates, searches and destroys game objects, and drives their behaviours' Awake,
 * OnEnable, OnDisable and OnDestroy. New objects pass through Place, which gives them a scene and
 * switches them on. Changes of activity run down the tree through SetActiveInHierarchy, and
 * Lifecycle::RefreshBehaviour then fits each behaviour's list entries and callbacks to the result.
 * While suspendActivation is above zero the flags still change but behaviours are not refreshed;
 * ActivateTree has to run afterwards to catch up. Destruction makes separate passes over the
 * subtree to mark, disable and call OnDestroy before it frees memory. Callbacks can alter the tree
 * midway, hence the index loops and repeated checks.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/NameIndex.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneOrder.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// While a scene is being built, new objects belong to it and not to the active scene.
Scene* SceneForNewObjects() {
    detail::EngineState& s = detail::State();
    return s.buildScene != nullptr ? s.buildScene : SceneManager::GetActiveScene();
}

bool IsSuspended() {
    return detail::State().suspendActivation > 0;
}

}  // namespace

// The transform is attached first, so it takes the first slot of components_. The object has no
// scene until Place gives it one.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    detail::NameIndex::Add(this);
    transform_ = new Transform();
    AttachComponent(transform_, ComponentTypeOf<Transform>());
}

GameObject::GameObject(std::string name, Transform* transform, const ComponentType* type)
    : name_(std::move(name)) {
    detail::NameIndex::Add(this);
    transform_ = transform;
    AttachComponent(transform_, type);
}

// The object is entered as a scene root even when a parent is given; SetParent then moves it, so
// it must already have its scene and root entry by that point.
GameObject* GameObject::Place(GameObject* go, Transform* parent) {
    Scene* scene = SceneForNewObjects();
    go->scene_ = scene;
    scene->roots_.push_back(go);
    go->SetActiveInHierarchy(true);
    if (parent != nullptr) go->transform_->SetParent(parent, false);
    return go;
}

GameObject* GameObject::Create(std::string name) {
    return Place(new GameObject(std::move(name)), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Place(new GameObject(std::move(name)), parent);
}

// The new object takes ownership of the transform. With a null transform, the type is ignored and
// a plain object is made.
GameObject* GameObject::CreateWithTransform(std::string name, Transform* transform, const ComponentType* type,
                                            Transform* parent) {
    if (transform == nullptr) return Create(std::move(name), parent);
    return Place(new GameObject(std::move(name), transform, type), parent);
}

// Swaps a plain transform for one of another type while keeping pose, parent, children, place
// among siblings and sequence. Ownership of the replacement passes in here, and a refused one is
// deleted, so the caller must not use it after a logged error.
void GameObject::ReplaceTransform(Transform* replacement, const ComponentType* type) {
    if (replacement == nullptr || replacement == transform_) return;
    Transform* old = transform_;
    if (old->Type() != ComponentTypeOf<Transform>()) {
        Debug::LogError("The transform of '" + name_ + "' is already a " + old->Type()->name);
        delete replacement;
        return;
    }
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = std::move(old->children_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the old
    // transform is freed.
    old->children_.clear();
    // The children still point at the old transform, which is about to be freed.
    for (Transform* child : replacement->children_) {
        child->parent_ = replacement;
        child->MarkDirty();
    }
    if (old->parent_ != nullptr) {
        // Overwriting the entry in place keeps the sibling order: [a, old, b] becomes [a,
        // replacement, b].
        for (Transform*& sibling : old->parent_->children_)
            if (sibling == old) sibling = replacement;
    }
    old->parent_ = nullptr;
    replacement->gameObject_ = this;
    replacement->type_ = type;
    replacement->sequence_ = old->sequence_;
    replacement->dirty_ = true;
    // The replacement takes over the old component slot. The old pointer dangles after the reset,
    // so everything needed from it has to be copied above.
    for (auto& c : components_) {
        if (c.get() == old) {
            c.reset(replacement);  // frees the old transform
            break;
        }
    }
    transform_ = replacement;
    // AttachComponent is bypassed here, so the replacement has to be registered by hand.
    detail::TypeRegistry::Add(replacement);
}

// Frees the whole subtree, depth first, without calling OnDisable or OnDestroy itself;
// DestroyGameObjectNow makes those calls beforehand.
GameObject::~GameObject() {
    detail::NameIndex::Remove(this);
    // Children first (their transforms point at ours), then our components.
    while (!transform_->children_.empty()) {
        // Each child is unhooked on both sides before its object is deleted, which also makes the
        // loop end.
        Transform* child = transform_->children_.back();
        transform_->children_.pop_back();
        child->parent_ = nullptr;
        delete child->gameObject();
    }
    // This frees our own transform too, so the child loop above has to come first.
    components_.clear();
}

// The index finds objects by name, so the entry must be removed while name_ still holds the old
// one.
void GameObject::SetName(std::string name) {
    detail::NameIndex::Remove(this);
    name_ = std::move(name);
    detail::NameIndex::Add(this);
}

// Both 0 and 31 are accepted; a value outside is logged and the old layer stays.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("Layer out of range (0..31) for '" + name_ + "': " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

// Takes ownership of the component. Owner, type, sequence and registration are all in place before
// RefreshBehaviour, because that call may run Awake and OnEnable before this method returns.
void GameObject::AttachComponent(Component* component, const ComponentType* type) {
    const bool fresh = component->type_ == nullptr;
    component->gameObject_ = this;
    component->type_ = type;
    component->sequence_ = detail::State().nextSequence++;
    components_.emplace_back(component);
    detail::TypeRegistry::Add(component);
    if (type != nullptr && type->isBehaviour) {
        auto* b = static_cast<Behaviour*>(component);
        // The order must be settled before the refresh puts the behaviour on lists sorted by it. A
        // component that arrives with a type already set, or with an order of its own, keeps its
        // value.
        if (fresh && !b->orderSet_) b->executionOrder_ = type->executionOrder;
        detail::Lifecycle::RefreshBehaviour(b);
    }
}

// activeSelf_ holds the object's own switch, activeInHierarchy_ the combined result. Switching on
// a child of an inactive parent sets just the first; the second follows when the parent becomes
// active.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* parent = transform_->parent();
    SetActiveInHierarchy(value && (parent == nullptr || parent->gameObject()->activeInHierarchy()));
}

void GameObject::SetActiveInHierarchy(bool value) {
    // The argument is the state offered from above. An object switched off itself stays inactive,
    // and the early return below then leaves its subtree untouched.
    value = value && activeSelf_;
    if (activeInHierarchy_ == value) return;
    activeInHierarchy_ = value;
    transform_->OnHierarchyEvent(Transform::HierarchyEvent::ActiveChanged);
    // The hierarchy event can lead back into this method; if the state was flipped there, that
    // inner call has already dealt with the rest.
    if (activeInHierarchy_ != value) return;
    if (!IsSuspended()) {
        // Index loops: callbacks may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->type_ != nullptr && c->type_->isBehaviour && !c->IsDestroyPending())
                detail::Lifecycle::RefreshBehaviour(static_cast<Behaviour*>(c));
            if (activeInHierarchy_ != value) return;  // a callback changed our state; it handled the rest
        }
    }
    // This refers to the live list, so children appended by callbacks are visited too; one already
    // in the right state returns at once.
    const auto& kids = transform_->children_;
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->gameObject()->SetActiveInHierarchy(value);
}

// Changes just the scene_ pointers; the scenes' root lists are left to the caller.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_)
        child->gameObject()->SetSceneRecursive(scene);
}

// Offers the message to every eligible component rather than stopping at the first taker.
// Components that are not behaviours have no enabled flag to check here, and the object's own
// active state is not tested.
bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyPending()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->enabled()) continue;
        // The call stands left of the || so that it still runs once handled is true.
        handled = c->ReceiveMessage(method, arg) || handled;
    }
    return handled;
}

// The starting object gets the message even when inactive, but an inactive child is skipped with
// everything below it. Parents receive it before their children.
bool GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    bool handled = SendMessage(method, arg);
    for (size_t i = 0; i < transform_->children_.size(); ++i) {
        GameObject* child = transform_->children_[i]->gameObject();
        if (child->activeInHierarchy()) handled = child->BroadcastMessage(method, arg) || handled;
    }
    return handled;
}

namespace {

// Depth first, parent before children. An inactive object ends the search of its branch, since
// nothing below it can be active in the hierarchy.
template <class F>
GameObject* FindFirst(GameObject* go, F&& match) {
    if (!go->activeInHierarchy()) return nullptr;
    if (match(go)) return go;
    for (Transform* child : go->transform()->children()) {
        if (GameObject* hit = FindFirst(child->gameObject(), match)) return hit;
    }
    return nullptr;
}

// The walk continues below a match, so nested matches are collected too, parent first.
template <class F>
void FindAll(GameObject* go, F&& match, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    if (match(go)) out.push_back(go);
    for (Transform* child : go->transform()->children())
        FindAll(child->gameObject(), match, out);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // From the objects of that name (a path's first part names a root), the one a walk of the scenes
    // would meet first: active, under a root not waiting for destruction, in any scene.
    const size_t slash = nameOrPath.find('/');
    // For "Base/Gun/Barrel" the slash is at 4, so the index is asked for "Base" and the transform
    // search below gets "Gun/Barrel". Without a slash, substr takes the whole text.
    const detail::NameList* named = detail::NameIndex::Named(nameOrPath.substr(0, slash));
    if (named == nullptr) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* go : named->objects) {
        GameObject* hit = go;
        if (slash != std::string_view::npos) {
            if (go->transform_->parent() != nullptr || !go->activeInHierarchy()) continue;
            Transform* t = go->transform_->Find(nameOrPath.substr(slash + 1));
            if (t == nullptr || !t->gameObject()->activeInHierarchy()) continue;
            hit = t->gameObject();
        }
        if (!detail::SceneOrder::Reached(go, slash == std::string_view::npos, false)) continue;
        // Several objects may share a name; the hit that comes first in scene order wins, whatever
        // order the index lists them in.
        if (best == nullptr || detail::SceneOrder::Before(hit, best)) best = hit;
    }
    return best;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* hit = FindFirst(root, [&](GameObject* g) { return g->CompareTag(tag); }))
                return hit;
        }
    }
    return nullptr;
}

// Results follow scene order, then root order, then the depth-first walk; inactive objects are
// left out, and no match gives an empty vector.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects())
            FindAll(
                root, [&](GameObject* g) { return g->CompareTag(tag); }, out);
    }
    return out;
}

// ---- lifecycle -------------------------------------------------------------------------------

namespace detail {

// Compares the wanted state with listed_, so a repeated call without a change does nothing. Awake
// needs just an active object, so a disabled behaviour still gets it; OnEnable also needs the
// enabled flag.
void Lifecycle::RefreshBehaviour(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (go == nullptr || IsSuspended()) return;
    EngineState& s = State();
    bool awoke = false;
    if (go->activeInHierarchy() && !b->awoken_) {
        // Set before the call, so a refresh triggered from inside Awake does not run it again.
        b->awoken_ = true;
        awoke = true;
        b->Awake();
    }
    // Worked out after Awake, which may have disabled the behaviour, deactivated its object or
    // asked for destruction.
    const bool want = b->enabled_ && go->activeInHierarchy() && !b->IsDestroyPending();
    if (awoke && !want && !b->listed_) StopRoutinesOf(b);  // started in an Awake that turned it off
    if (want && !b->listed_) {
        // Set before OnEnable: if that callback disables the behaviour, the nested refresh finds
        // it listed and takes the OnDisable branch.
        b->listed_ = true;
        const unsigned f = b->Type()->callbacks;
        if (f & kHasUpdate) s.updateList.Add(b);
        if (f & kHasFixedUpdate) s.fixedUpdateList.Add(b);
        if (f & kHasLateUpdate) s.lateUpdateList.Add(b);
        // Start is queued until it has run once. A behaviour disabled before then loses its queue
        // entry in Unlist and is queued again when next enabled; a type without Start counts as
        // started at once.
        if (!b->started_) {
            if (f & kHasStart) {
                s.pendingStart.push_back(b);
            } else {
                b->started_ = true;
            }
        }
        b->OnEnable();
    } else if (!want && b->listed_) {
        // Lists and routines go first, so OnDisable already finds the behaviour unlisted and a
        // nested refresh cannot call it twice.
        Unlist(b);
        b->OnDisable();
    }
}

// Leaves null entries in pendingStart, so whoever reads that queue has to skip them.
void Lifecycle::Unlist(Behaviour* b) {
    EngineState& s = State();
    b->listed_ = false;
    s.updateList.Remove(b);
    s.fixedUpdateList.Remove(b);
    s.lateUpdateList.Remove(b);
    // Blanked, not erased: the start pass may be reading the queue.
    std::replace(s.pendingStart.begin(), s.pendingStart.end(), b, static_cast<Behaviour*>(nullptr));
    StopRoutinesOf(b);
}

// Must run after suspendActivation is back to zero, or RefreshBehaviour returns without doing
// anything. Parents are refreshed before their children.
void Lifecycle::ActivateTree(GameObject* root) {
    if (root->activeInHierarchy()) {
        for (size_t i = 0; i < root->components_.size(); ++i) {
            Component* c = root->components_[i].get();
            if (c->Type() != nullptr && c->Type()->isBehaviour) RefreshBehaviour(static_cast<Behaviour*>(c));
        }
    }
    const auto& kids = root->transform()->children();
    for (size_t i = 0; i < kids.size(); ++i)
        ActivateTree(kids[i]->gameObject());
}

std::vector<GameObject*>& Lifecycle::Roots(Scene* scene) {
    return scene->roots_;
}
void Lifecycle::SetLoaded(Scene* scene, bool loaded) {
    scene->loaded_ = loaded;
}

// Marking the whole subtree before callbacks run keeps RefreshBehaviour from listing a behaviour
// again when a callback enables it during teardown.
void Lifecycle::MarkPending(GameObject* go) {
    go->destroyPending_ = true;
    for (auto& c : go->components_)
        c->destroyPending_ = true;
    for (Transform* child : go->transform()->children())
        MarkPending(child->gameObject());
}

void Lifecycle::DisableTree(GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->Type() == nullptr || !c->Type()->isBehaviour) continue;
        auto* b = static_cast<Behaviour*>(c);
        // A behaviour that is not listed has no OnEnable to match, so it gets no OnDisable.
        if (b->listed_) {
            Unlist(b);
            b->OnDisable();
        }
    }
    const auto& kids = go->transform()->children();
    for (size_t i = 0; i < kids.size(); ++i)
        DisableTree(kids[i]->gameObject());
}

void Lifecycle::DestroyCallbacks(GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->Type() == nullptr || !c->Type()->isBehaviour) continue;
        auto* b = static_cast<Behaviour*>(c);
        // A behaviour that never ran Awake gets no OnDestroy; clearing the flag first prevents a
        // second call.
        if (b->awoken_) {
            b->awoken_ = false;
            b->OnDestroy();
        }
    }
    const auto& kids = go->transform()->children();
    for (size_t i = 0; i < kids.size(); ++i)
        DestroyCallbacks(kids[i]->gameObject());
}

void Lifecycle::DestroyGameObjectNow(GameObject* go) {
    // Stops a callback that destroys this same object again from starting a second teardown.
    if (go->tearingDown_) return;
    go->tearingDown_ = true;
    // Kept aside because go may be freed during the callbacks; the pair can then be looked up
    // without touching it, and the generation tells a reused slot apart.
    const uint32_t slot = go->Slot();
    const uint32_t generation = go->Generation();
    MarkPending(go);
    // All OnDisable calls in the subtree come before the first OnDestroy.
    DisableTree(go);
    DestroyCallbacks(go);
    // A callback may have destroyed the object's parent (and so the object) meanwhile.
    if (Object::Lookup(slot, generation) == nullptr) return;
    Transform* t = go->transform();
    Transform* parent = t->parent_;
    if (parent != nullptr) {
        std::erase(parent->children_, t);
        parent->MarkDirty();
        t->parent_ = nullptr;
    } else if (go->scene_ != nullptr) {
        std::erase(go->scene_->roots_, go);
    }
    delete go;
    // Sent after the delete, so listeners find the child list without the removed object.
    if (parent != nullptr) parent->OnHierarchyEvent(Transform::HierarchyEvent::ChildrenChanged);
}

void Lifecycle::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (go == nullptr) return;
    if (c == go->transform()) {
        Debug::LogError("A transform cannot be destroyed apart from its object: " + go->name());
        // A deferred destroy may have set the mark already; left on, it would make SendMessage
        // skip the transform from then on.
        c->destroyPending_ = false;
        return;
    }
    // Set before OnDisable, so that enabling the behaviour from there does not list it again.
    c->destroyPending_ = true;
    if (c->Type() != nullptr && c->Type()->isBehaviour) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->listed_) {
            Unlist(b);
            b->OnDisable();
        }
        if (b->awoken_) {
            b->awoken_ = false;
            b->OnDestroy();
        }
    }
    auto& list = go->components_;
    // Searched after the callbacks, as they may have shifted or removed entries; erasing the entry
    // frees the component.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == c) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

}  // namespace detail

}  // namespace engine
