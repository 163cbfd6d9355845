/*
 * Decides which of two objects or components a depth-first walk over the scenes would meet first,
 * without making the walk. Reached climbs the parent chain to tell whether the walk gets to an
 * object at all. Before assumes both are reached, lifts them to siblings or roots, and lets the
 * order of the list they share decide.
 */
#include "engine/core/SceneOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

// Gives -1 for a scene outside the manager's list, which Reached turns into false.
int SceneIndex(const Scene* scene) {
    const auto& all = SceneManager::AllScenes();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == scene) return static_cast<int>(i);
    return -1;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent() != nullptr; t = t->parent())
        ++depth;
    return depth;
}

}  // namespace

bool SceneOrder::Reached(const GameObject* go, bool activeOnly, bool loadedOnly) {
    const Transform* t = go->transform();
    for (;;) {
        if (activeOnly && !t->gameObject()->activeInHierarchy()) return false;
        if (t->parent() == nullptr) break;
        t = t->parent();
    }
    const GameObject* root = t->gameObject();
    const Scene* scene = root->scene();
    // Only the root's pending destruction is tested here, not that of objects below it.
    if (root->IsDestroyPending() || scene == nullptr || (loadedOnly && !scene->isLoaded())) return false;
    return SceneIndex(scene) >= 0;
}

bool SceneOrder::Before(const GameObject* a, const GameObject* b) {
    if (a == b) return false;
    const Transform* x = a->transform();
    const Transform* y = b->transform();
    int dx = Depth(x);
    int dy = Depth(y);
    // An ancestor comes before what lies below it.
    for (; dx > dy; --dx)
        x = x->parent();
    // Lifting the deeper a landed on b, so b is an ancestor of a and comes first.
    if (x == y) return false;
    for (; dy > dx; --dy)
        y = y->parent();
    if (x == y) return true;
    // Depths are equal here, so both climbs end together, at null for roots. With A/B/C against
    // A/D, C is first lifted to B, then A's children decide between B and D.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (const Transform* parent = x->parent()) {
        for (const Transform* child : parent->children()) {
            if (child == x) return true;
            if (child == y) return false;
        }
        return false;
    }
    const GameObject* rx = x->gameObject();
    const GameObject* ry = y->gameObject();
    if (rx->scene() != ry->scene()) return SceneIndex(rx->scene()) < SceneIndex(ry->scene());
    for (const GameObject* root : rx->scene()->GetRootGameObjects()) {
        if (root == rx) return true;
        if (root == ry) return false;
    }
    return false;
}

bool SceneOrder::Before(const Component* a, const Component* b) {
    if (a->gameObject() != b->gameObject()) return Before(a->gameObject(), b->gameObject());
    for (const auto& c : a->gameObject()->components()) {
        if (c.get() == a) return a != b;
        if (c.get() == b) return false;
    }
    return false;
}

}  // namespace engine::detail
