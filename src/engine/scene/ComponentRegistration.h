#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Builds the registry record of component class T: its fields by name. Returned by
/// ComponentRegistry::Register; each call returns the builder for chaining.
template <class T>
class ComponentRegistration {
public:
    /// A builder for `info` (null when the registration was refused: calls then do nothing).
    explicit ComponentRegistration(ComponentInfo* info) : info_(info) {}

    /// A data member of T (or of a base of T) read with its FieldCodec; reference members are also
    /// pointed into the copied tree when the component is instantiated.
    template <class B, class M>
    requires(std::is_base_of_v<B, T> && !std::is_function_v<M>) ComponentRegistration& Field(std::string name,
                                                                                             M B::*member) {
        if (info_ == nullptr) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const SceneJson& v, LoadContext& ctx) {
            return FieldCodec<M>::Read(v, static_cast<T&>(c).*member, ctx);
        };
        if constexpr (FieldCodec<M>::kReference) {
            f.remap = [member](Component& c, const CloneMap& map) {
                if (T* t = dynamic_cast<T*>(&c)) FieldCodec<M>::Remap(t->*member, map);
            };
        }
        info_->fields.push_back(std::move(f));
        return *this;
    }

    /// A value set through a setter of T (or of a base), for values whose change must be noticed.
    /// References need a data member (Field), since they are resolved after the file is read.
    template <class B, class V>
    requires std::is_base_of_v<B, T> ComponentRegistration& Property(std::string name, void (B::*setter)(V)) {
        using M = std::remove_cvref_t<V>;
        static_assert(!FieldCodec<M>::kReference, "register references with Field");
        if (info_ == nullptr) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.read = [setter](Component& c, const SceneJson& v, LoadContext& ctx) {
            M value{};
            if (!FieldCodec<M>::Read(v, value, ctx)) return false;
            (static_cast<T&>(c).*setter)(value);
            return true;
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    /// A field with its own reader (for values no codec covers, such as a sprite by name).
    ComponentRegistration& Custom(std::string name,
                                  std::function<bool(T&, const SceneJson&, LoadContext&)> read) {
        if (info_ == nullptr) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.read = [read = std::move(read)](Component& c, const SceneJson& v, LoadContext& ctx) {
            return read(static_cast<T&>(c), v, ctx);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    /// Objects with this component need the transform class registered as `transformName` (a UI
    /// component needs "RectTransform"); files then make their objects with that transform.
    ComponentRegistration& RequireTransform(std::string transformName) {
        if (info_ != nullptr) info_->requiredTransform = std::move(transformName);
        return *this;
    }

private:
    ComponentInfo* info_;
};

template <class T>
ComponentRegistration<T> ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    ComponentInfo info{std::type_index(typeid(T))};
    info.name = std::move(name);
    info.engineType = ComponentTypeOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = []() -> Component* { return new T(); };
    }
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    info.isTransform = std::is_base_of_v<Transform, T>;
    return ComponentRegistration<T>(Add(std::move(info)));
}

}  // namespace engine
