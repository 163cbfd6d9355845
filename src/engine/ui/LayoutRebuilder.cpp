/*
 * Queues the roots of changed layouts and rebuilds them in batches. MarkLayoutForRebuild climbs to
 * the topmost group and queues it once; Flush takes the whole queue, sorts it by depth and runs
 * Rebuild on each root, repeating for marks made on the way. The queue and the rebuilding flag
 * live in one shared state without locking, so calls have to come from one thread. The flag keeps
 * a flush from starting inside another rebuild.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

// A layout that keeps marking itself (sizes that never settle) stops after this many passes.
constexpr int kMaxPasses = 8;

// The queue holds Refs because a rectangle can be destroyed between its mark and the flush; such
// an entry reads as null and is skipped.
struct RebuildState {
    std::vector<Ref<RectTransform>> pending;
    bool rebuilding = false;
};

// Created on first use, so a mark made during static initialization finds it ready.
RebuildState& S() {
    static RebuildState state;
    return state;
}

// A component that is not a Behaviour cannot be disabled, so it counts as live until its
// destruction is pending.
bool IsLive(const Component* c) {
    if (c->IsDestroyPending()) return false;
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return b == nullptr || b->isActiveAndEnabled();
}

template <class I>
bool HasLive(const GameObject* go) {
    for (const auto& c : go->components())
        if (dynamic_cast<I*>(c.get()) != nullptr && IsLive(c.get())) return true;
    return false;
}

template <class I>
void Collect(const GameObject* go, std::vector<I*>& out) {
    out.clear();
    for (const auto& c : go->components())
        if (auto* i = dynamic_cast<I*>(c.get()); i != nullptr && IsLive(c.get())) out.push_back(i);
}

// Counts the transform itself, so a root has depth 1 and null, which a destroyed entry yields, has
// 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t != nullptr; t = t->parent())
        ++d;
    return d;
}

// Sizes bottom up: the children of an object with layout elements or a layout group first.
void Calculate(RectTransform* rect, bool horizontal) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    Collect(rect->gameObject(), elements);
    // The descent ends at an object with neither elements nor a group, so a layout below such an
    // object is not reached from here and depends on its own mark.
    if (elements.empty() && !HasLive<ILayoutGroup>(rect->gameObject())) return;
    // A copy of the list, since layout callbacks may add or remove children during the loop.
    const std::vector<Transform*> kids = rect->children();
    for (Transform* child : kids)
        Calculate(dynamic_cast<RectTransform*>(child), horizontal);
    Collect(rect->gameObject(), elements);  // a child's callback may have changed the list
    for (ILayoutElement* e : elements) {
        if (horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

// Sizes top down: the object's own size first, then its children's places, then the children.
void Control(RectTransform* rect, bool horizontal) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    Collect(rect->gameObject(), controllers);
    // Without a controller nothing here sets sizes, so the branch ends, even if there are
    // controllers further down.
    if (controllers.empty()) return;
    auto apply = [horizontal](ILayoutController* c) {
        if (horizontal) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) != nullptr) apply(c);
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) == nullptr) apply(c);
    const std::vector<Transform*> kids = rect->children();
    for (Transform* child : kids)
        Control(dynamic_cast<RectTransform*>(child), horizontal);
}

// The horizontal axis is finished before the vertical one is calculated, so heights that depend on
// width, such as wrapped text, can use the final width.
void Rebuild(RectTransform* root) {
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

}  // namespace

// Finds the root by climbing while each parent has a live layout group. For a label in group B
// inside group A the root is A; if B's parent has no group, the climb stops at B, even when a
// group sits higher up.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr || rect->IsDestroyPending()) return;
    RectTransform* root = rect;
    for (RectTransform* p = rect->parentRectTransform(); p != nullptr; p = p->parentRectTransform()) {
        if (!HasLive<ILayoutGroup>(p->gameObject())) break;
        root = p;
    }
    // No group above and no controller on the rectangle itself means that a rebuild would change
    // nothing.
    if (root == rect && !HasLive<ILayoutController>(rect->gameObject())) return;
    RebuildState& s = S();
    // Several changes under one root in a frame cost one rebuild.
    for (const auto& r : s.pending)
        if (r.Get() == root) return;
    if (s.pending.empty()) UISystem::Ensure();
    s.pending.emplace_back(root);
}

// Puts the flag back to its earlier value instead of false, so a call made from within a flush
// does not end that flush's protection. Marks already queued stay queued.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot == nullptr) return;
    RebuildState& s = S();
    const bool was = s.rebuilding;
    s.rebuilding = true;
    Rebuild(layoutRoot);
    s.rebuilding = was;
}

void LayoutRebuilder::Flush() {
    RebuildState& s = S();
    if (s.rebuilding || s.pending.empty()) return;
    s.rebuilding = true;
    for (int pass = 0; pass < kMaxPasses && !s.pending.empty(); ++pass) {
        std::vector<Ref<RectTransform>> roots;
        // Empties the queue before the work starts, so marks made during this pass collect in it
        // for the next one and do not disturb the loop over roots.
        roots.swap(s.pending);
        // Outer layouts first: inner ones read the sizes the outer ones give them.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                             return Depth(a.Get()) < Depth(b.Get());
                         });
        for (const auto& r : roots) {
            // Looked up again for each root, because rebuilding an earlier one may have destroyed
            // it.
            if (RectTransform* root = r.Get()) Rebuild(root);
        }
    }
    if (!s.pending.empty()) {
        Debug::LogWarning("UI layout did not settle after " + std::to_string(kMaxPasses) +
                          " passes; the rest waits for the next rebuild");
    }
    s.rebuilding = false;
}

// Also returns during a rebuild, so code that reads a rectangle from a layout callback sees the
// sizes set so far.
void LayoutRebuilder::FlushIfPending() {
    RebuildState& s = S();
    if (!s.pending.empty() && !s.rebuilding) Flush();
}

bool LayoutRebuilder::IsRebuilding() {
    return S().rebuilding;
}

int LayoutRebuilder::PendingCount() {
    return static_cast<int>(S().pending.size());
}

void LayoutRebuilder::Reset() {
    S().pending.clear();
    S().rebuilding = false;
}

}  // namespace engine::ui
