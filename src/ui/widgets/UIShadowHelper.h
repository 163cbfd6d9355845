#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

/// Keeps a shadow copy of a front graphic (of type T, on the same object) in step with it: its name,
/// its place (the front's plus an offset) and, in the subclasses, its look.
template <class T>
class UIShadowHelper : public engine::Behaviour {
public:
    /// The shadow graphic (set in the scene).
    T* shadow = nullptr;
    /// Follow the front every frame.
    bool updateDynamically = false;
    engine::Vector3 shadowOffset;
    T* _front = nullptr;
    engine::ui::RectTransform* _frontTransform = nullptr;
    engine::ui::RectTransform* _shadowTransform = nullptr;

    void Awake() override {
        TakeRects();
        if (shadow != nullptr) shadow->gameObject()->SetName(name() + "Shadow");
    }
    void OnEnable() override {
        if (shadow != nullptr) shadow->gameObject()->SetActive(true);
    }
    void OnDisable() override {
        if (shadow != nullptr) shadow->gameObject()->SetActive(false);
    }
    void Start() override { UpdateNow(); }
    void Update() override {
        if (shadow != nullptr && static_cast<void*>(shadow) == static_cast<void*>(_front)) {
            engine::Debug::LogError("front and shadow label are the same! (" + name() + ")");
            shadow = nullptr;
        }
        if (!updateDynamically) return;
        if (_shadowTransform == nullptr) TakeRects();
        DoUpdate();
    }
    /// Applies the shadow update at once.
    void UpdateNow() { DoUpdate(); }

protected:
    /// Brings the shadow's look in line with the front (nothing in the base).
    virtual void withUpdate() {}

private:
    void TakeRects() {
        _front = GetComponent<T>();
        _frontTransform = dynamic_cast<engine::ui::RectTransform*>(transform());
        _shadowTransform = shadow != nullptr ? shadow->rectTransform() : nullptr;
    }
    void DoUpdate() {
        if (shadow == nullptr) return;
        withUpdate();
        engine::GameObject* go = shadow->gameObject();
        const std::string& own = name();
        const std::string& current = go->name();
        // Compared before renaming, so that following every frame allocates nothing.
        if (current.size() != own.size() + 6 || current.compare(0, own.size(), own) != 0 ||
            current.compare(own.size(), 6, "Shadow") != 0)
            go->SetName(own + "Shadow");
        if (_shadowTransform != nullptr && _frontTransform != nullptr)
            _shadowTransform->SetLocalPosition(_frontTransform->localPosition() + shadowOffset);
    }
};
