/*
 * Combines the groups on an object and above it when asked, storing no combined value. GetAlpha
 * and GroupsAllowInteraction walk upwards through ForEachGroup; a changed setting, enabling or
 * disabling goes the other way, through Notify, which calls OnCanvasGroupChanged on the active UI
 * behaviours of the subtree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
    return true;
}();

void NotifyTree(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    const auto& list = go->components();
    // An index stays usable if a callback adds a component and the list grows.
    for (size_t i = 0; i < list.size(); ++i) {
        if (auto* b = dynamic_cast<UIBehaviour*>(list[i].get()); b != nullptr && b->isActiveAndEnabled())
            b->OnCanvasGroupChanged();
    }
    // A copy, so a callback that moves or adds children does not disturb the loop.
    const std::vector<Transform*> kids = go->transform()->children();
    for (Transform* child : kids)
        NotifyTree(child->gameObject());
}

// Walks the enabled groups from `go` upwards until one ignores its parents. Asked at every press
// and every enabling of a control, so it reads the components in place rather than into a list.
template <class F>
void ForEachGroup(const GameObject* go, F&& fn) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (g == nullptr || g->IsDestroyPending() || !g->enabled()) continue;
            fn(*g);
            // Only noted here: the remaining groups on the same object still count, and the walk
            // ends before the parent. A group of alpha 0.5 under another of 0.5 gives 0.25, or 0.5
            // when the lower one ignores its parents.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    // Clamped before the comparison, so setting 1.5 on a group at 1 notifies nobody.
    value = Mathf::Clamp01(value);
    if (value == alpha_) return;
    alpha_ = value;
    Notify();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    Notify();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts_) return;
    blocksRaycasts_ = value;
    Notify();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups_) return;
    ignoreParentGroups_ = value;
    Notify();
}

// Answers for this group alone, at every point alike; the groups above are not asked.
bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const {
    return blocksRaycasts_;
}

float CanvasGroup::GetAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&a](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&allowed](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

void CanvasGroup::OnEnable() {
    Notify();
}
void CanvasGroup::OnDisable() {
    Notify();
}

void CanvasGroup::Notify() {
    if (gameObject() != nullptr && gameObject()->activeInHierarchy()) NotifyTree(gameObject());
}

}  // namespace engine::ui
