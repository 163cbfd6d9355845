#pragma once

#include <type_traits>

#include "core/util/SingletonableMono.h"
#include "core/util/TypeName.h"
#include "engine/core/GameObject.h"

namespace Kro {

/// A single-instance scene component T on its own object that survives scene loads.
template <class T>
class SingletonMono : public SingletonableMono {
public:
    /// The instance; when there is none (or its object was destroyed) makes a new object named after T
    /// with a T on it, calls OnInstanceCreate once and keeps the object across scene loads. It does not
    /// look for a T already in the scene.
    static T* Instance() {
        static_assert(std::is_base_of_v<SingletonableMono, T>, "T must derive from Kro::SingletonableMono");
        if (!_instance) {
            engine::GameObject* go = engine::GameObject::Create(TypeName<T>());
            T* component = go->AddComponent<T>();
            _instance = component;
            component->OnInstanceCreate();
            engine::Object::DontDestroyOnLoad(go);
        }
        return _instance.Get();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Kro
