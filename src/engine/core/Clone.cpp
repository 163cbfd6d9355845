/*
 * Copies a game object with its subtree, starting from the object itself or from one of its
 * components. CopyTree walks the tree depth first and records each original with its copy in a
 * map. References are remapped only once the tree is complete, because a field may point at
 * something copied later. A counter holds activation back until references and parent are set.
 */
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

GameObject* CopyTree(GameObject* src, Transform* parent, CloneMap& map, std::vector<Component*>& copies) {
    // A transform of a subclass (a UI rectangle) is copied through its type, which copies the pose too.
    const ComponentType* transformType = src->transform()->Type();
    // A subclass without a clone function takes the plain path below and carries over only its
    // local pose.
    const bool subclassed = transformType != nullptr && transformType != ComponentTypeOf<Transform>() &&
                            transformType->clone != nullptr;
    GameObject* copy =
        subclassed ? GameObject::CreateWithTransform(
                         src->name(), static_cast<Transform*>(transformType->clone(*src->transform())),
                         transformType)
                   : GameObject::Create(src->name());
    copy->SetTag(src->tag());
    copy->SetLayer(src->layer());
    copy->SetActive(src->activeSelf());
    // Both the object and its transform go in the map, so a reference to either one is redirected.
    map.Add(src, copy);
    map.Add(src->transform(), copy->transform());
    Transform* t = copy->transform();
    if (parent != nullptr) t->SetParent(parent, false);
    if (!subclassed) {
        t->SetLocalPosition(src->transform()->localPosition());
        t->SetLocalRotation(src->transform()->localRotation());
        t->SetLocalScale(src->transform()->localScale());
    }
    for (const auto& c : src->components()) {
        // The transform was already made with the object above, and a component waiting to be
        // destroyed is not carried into the copy.
        if (c.get() == src->transform() || c->IsDestroyPending()) continue;
        const ComponentType* type = c->Type();
        if (type == nullptr || type->clone == nullptr) {
            Debug::LogError("Component " + (type ? type->name : std::string("?")) + " on '" + src->name() +
                            "' cannot be copied and was left out of the clone");
            continue;
        }
        Component* cc = type->clone(*c);
        copy->AttachComponent(cc, type);
        map.Add(c.get(), cc);
        copies.push_back(cc);
    }
    for (Transform* child : src->transform()->children()) {
        if (child->gameObject()->IsDestroyPending()) continue;
        CopyTree(child->gameObject(), t, map, copies);
    }
    return copy;
}

// The working lists of a copy, kept from one copy to the next (one set per nesting level: a copied
// component's remap may copy again).
struct CloneScratch {
    CloneMap map;
    std::vector<Component*> copies;
};

class ScratchLease {
public:
    ScratchLease() {
        // The sets are held by pointer, so growing the vector in a nested copy does not move the
        // set an outer copy is still using.
        static std::vector<std::unique_ptr<CloneScratch>> sets;
        static size_t depth = 0;
        depth_ = &depth;
        if (depth == sets.size()) sets.push_back(std::make_unique<CloneScratch>());
        scratch_ = sets[depth++].get();
        scratch_->map.Clear();
        scratch_->copies.clear();
    }
    // Leases must end in the reverse of the order they were taken, which holding them as locals
    // ensures. The set stays for reuse and is cleared by the next lease.
    ~ScratchLease() { --*depth_; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    CloneScratch& operator*() const { return *scratch_; }

private:
    size_t* depth_;
    CloneScratch* scratch_;
};

}  // namespace

GameObject* detail::Lifecycle::CloneTree(GameObject* original, Transform* parent, bool worldPositionStays) {
    EngineState& s = State();
    ++s.suspendActivation;
    ScratchLease lease;
    CloneMap& map = (*lease).map;
    std::vector<Component*>& copies = (*lease).copies;
    // The root is copied without a parent: were it attached at once to a parent inside the
    // original's own tree, the walk could meet the new copy as a child and copy it again.
    GameObject* copy = CopyTree(original, nullptr, map, copies);
    for (Component* c : copies) {
        ComponentRegistry::RemapFields(*c, map);
        c->RemapReferences(map);
    }
    if (parent != nullptr) {
        if (worldPositionStays) {
            // The copy is still a root with the original's local pose. If the original sits at
            // local x 1 under an unrotated, unscaled parent at x 5, the copy stands at world x 1,
            // and this moves it to 6 before it is attached.
            copy->transform()->SetPosition(original->transform()->position());
            copy->transform()->SetRotation(original->transform()->rotation());
        }
        // Without worldPositionStays SetParent keeps the local pose (a UI rectangle keeps its anchored
        // values and places itself in the new parent's rectangle).
        copy->transform()->SetParent(parent, worldPositionStays);
    }
    --s.suspendActivation;
    // While the counter is above zero, as in a copy made during another copy's remap, nothing is
    // activated here.
    if (s.suspendActivation == 0) ActivateTree(copy);
    return copy;
}

Object* Object::InstantiateObject(Object* original, Transform* parent, bool worldPositionStays) {
    if (original == nullptr) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    if (auto* go = dynamic_cast<GameObject*>(original))
        return detail::Lifecycle::CloneTree(go, parent, worldPositionStays);
    auto* c = dynamic_cast<Component*>(original);
    if (c == nullptr || c->gameObject() == nullptr) return nullptr;
    GameObject* copy = detail::Lifecycle::CloneTree(c->gameObject(), parent, worldPositionStays);
    // The component at the same index of the copy is the copy of `c` (unless it could not be copied).
    const auto& srcList = c->gameObject()->components();
    size_t copiedIndex = 0;
    for (const auto& sc : srcList) {
        if (sc.get() == c) break;
        if (sc->Type() != nullptr &&
            (sc->Type()->clone != nullptr || sc.get() == c->gameObject()->transform()))
            ++copiedIndex;
    }
    const auto& dstList = copy->components();
    return copiedIndex < dstList.size() ? dstList[copiedIndex].get() : nullptr;
}

}  // namespace engine
