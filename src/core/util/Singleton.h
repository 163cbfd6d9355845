#pragma once

#include <memory>
#include <type_traits>

#include "core/util/Singletonable.h"
#include "engine/core/Singletons.h"

namespace Kro {

/// A plain single instance of T, made on first access and kept until Engine::Reset.
template <class T>
class Singleton : public Singletonable {
public:
    /// The instance, created with T's parameterless constructor on first access (OnInstanceCreate then
    /// runs once).
    static T* Instance() {
        static_assert(std::is_base_of_v<Singletonable, T>, "T must derive from Kro::Singletonable");
        if (!_instance) {
            _instance = std::make_unique<T>();
            engine::Singletons::Register([] { _instance.reset(); });
            _instance->OnInstanceCreate();
        }
        return _instance.get();
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Kro
