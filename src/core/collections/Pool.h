#pragma once

#include <algorithm>
#include <vector>

#include "core/util/TypeName.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

/// A scene pool of UI list elements: copies of `uiTemplate`, each carrying a T, made under this
/// object. Handed-out elements are on `actived` (in the order handed out), free ones on `disActived`
/// (taken from the front, returned to the back). It fills itself to `min` when created, at once or one
/// element a frame when `asynchronous`. The pool never changes an element's active state. A class
/// deriving from it that overrides Awake or OnEnable calls the Pool's version.
template <class T>
class Pool : public engine::Behaviour {
public:
    /// The element template (a scene object or template carrying a T).
    engine::GameObject* uiTemplate = nullptr;
    /// The number of free elements made when the pool is created.
    int min = 0;
    /// Kept for the deriving screens; the pool does not read it.
    int max = 0;
    /// Whether the filling is spread over frames.
    bool asynchronous = false;
    /// Elements handed out, in the order handed out.
    std::vector<T*> actived;
    /// Free elements.
    std::vector<T*> disActived;
    /// Kept for the deriving screens; the pool does not read it.
    float fadeOutDuration = 0.0f;

    /// Fills the pool to `min` (spread over frames when asynchronous).
    void Awake() override {
        if (asynchronous) {
            asyncInitPending_ = true;  // a routine can start only once the pool is enabled
        } else {
            Init();
        }
    }
    /// Starts the spread filling asked for at creation.
    void OnEnable() override {
        if (!asyncInitPending_) return;
        asyncInitPending_ = false;
        InitAsynchronous();
    }

    /// Makes elements until `min` are free, with room to hand them all out without growing a list.
    void Init() {
        actived.reserve(static_cast<size_t>(std::max(0, min)));
        disActived.reserve(static_cast<size_t>(std::max(0, min)));
        while (static_cast<int>(disActived.size()) < min) {
            if (MakeNew() == nullptr) return;  // the template cannot make one; it was logged
        }
    }
    /// Starts Init_C on this object.
    void InitAsynchronous() { StartRoutine(Init_C()); }
    /// Makes one element a frame, from the frame after it starts, until `min` are free.
    engine::Routine Init_C() {
        if (static_cast<int>(disActived.size()) >= min) co_return;
        co_await engine::NextFrame();
        for (;;) {
            if (MakeNew() == nullptr) co_return;
            if (static_cast<int>(disActived.size()) >= min) co_return;
            co_await engine::NextFrame();
        }
    }
    /// Makes a free element from the template; null (logged) when the template lacks a T.
    T* MakeNew() {
        if (uiTemplate == nullptr) {
            engine::Debug::LogError("Pool '" + name() + "' has no element template");
            return nullptr;
        }
        engine::GameObject* copy = engine::Object::Instantiate(uiTemplate);
        engine::Transform* t = copy->transform();
        SetParent(t);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalScale(engine::Vector3::one());
        T* element = copy->GetComponent<T>();
        if (element == nullptr) {
            engine::Debug::LogError("Pool '" + name() + "': template '" + uiTemplate->name() + "' has no " +
                                    TypeName<T>() + " component");
            engine::Object::Destroy(copy);
            return nullptr;
        }
        disActived.push_back(element);
        return element;
    }
    /// Places a new element under this object.
    virtual void SetParent(engine::Transform* t) { t->SetParent(transform(), false); }
    /// A copied pool points at the copies of its template and elements where they were copied too.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(uiTemplate);
        for (T*& element : actived)
            map.Remap(element);
        for (T*& element : disActived)
            map.Remap(element);
    }

    /// The first free element (made when none is free), now handed out; null when none can be made.
    T* Get() {
        if (disActived.empty()) MakeNew();
        if (disActived.empty()) return nullptr;
        T* element = disActived.front();
        disActived.erase(disActived.begin());
        actived.push_back(element);
        return element;
    }
    /// Takes a handed-out element back. One that is already free, or that this pool never handed out,
    /// is logged and ignored, so it cannot be handed out twice.
    void Put(T* t) {
        const auto it = std::find(actived.begin(), actived.end(), t);
        if (it == actived.end()) {
            const bool free = std::find(disActived.begin(), disActived.end(), t) != disActived.end();
            engine::Debug::LogError(
                "Pool '" + name() + "': " +
                (free ? "element put back twice" : "put of an element it did not hand out") + "; ignored");
            return;
        }
        actived.erase(it);
        disActived.push_back(t);
    }
    /// Takes every handed-out element back, in the order they were handed out.
    void Clean() {
        disActived.insert(disActived.end(), actived.begin(), actived.end());
        actived.clear();
    }

private:
    bool asyncInitPending_ = false;
};
