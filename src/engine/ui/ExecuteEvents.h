#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

/// Sends UI events to the handler interfaces of an object's components. A component handles an event
/// when it implements the interface and, for a behaviour, is enabled on an active object.
class ExecuteEvents {
public:
    /// Whether `c` takes events of handler interface H.
    template <class H>
    static bool CanHandle(const Component* c) {
        if (c == nullptr || c->IsDestroyPending() || dynamic_cast<const H*>(c) == nullptr) return false;
        const auto* b = dynamic_cast<const Behaviour*>(c);
        return b == nullptr || b->isActiveAndEnabled();
    }

    /// Whether an object has a component that takes events of H.
    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        if (go == nullptr) return false;
        for (const auto& c : go->components())
            if (CanHandle<H>(c.get())) return true;
        return false;
    }

    /// Calls `call(handler)` on every component of `target` that takes H; returns whether any did.
    /// Handlers that a previous handler destroyed or disabled are skipped.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (target == nullptr) return false;
        // The handlers are noted first (a handler may add or remove components); a few fit on the
        // stack, so sending an event every frame of a drag allocates nothing.
        constexpr size_t kInline = 8;
        Ref<Component> inlineHandlers[kInline];
        std::vector<Ref<Component>> moreHandlers;
        size_t count = 0;
        for (const auto& c : target->components()) {
            if (!CanHandle<H>(c.get())) continue;
            if (count < kInline) {
                inlineHandlers[count] = c.get();
            } else {
                moreHandlers.emplace_back(c.get());
            }
            ++count;
        }
        for (size_t i = 0; i < count; ++i) {
            Component* c = i < kInline ? inlineHandlers[i].Get() : moreHandlers[i - kInline].Get();
            if (CanHandle<H>(c)) call(*dynamic_cast<H*>(c));
        }
        return count > 0;
    }

    /// The first object from `root` upwards with a component that takes H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root != nullptr ? root->transform() : nullptr; t != nullptr; t = t->parent())
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Sends the event to the first object from `root` upwards that takes H; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* target = GetEventHandler<H>(root);
        if (target != nullptr) Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine::ui
