#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TemplateCache.h"

namespace engine {

/// How a field of C++ type M is read from a file value. Specialised for the value kinds files hold:
/// numbers, bools, texts, enums (by name or number), vectors, rotations (Euler degrees), colours
/// ([r, g, b(, a)] or "#RRGGBB(AA)"), rectangles ([x, y, width, height]), curves (see
/// FieldCodec<AnimationCurve>), references to objects or
/// components of the same file ({"ref": "id or path", "component": "Name"}), references to templates
/// ({"template": "Prefabs/Coin"}) and arrays of these. Read reports bad values through the context and
/// returns false, leaving the value as it was. Reference kinds set kReference and offer Remap.
template <class M, class Enable = void>
struct FieldCodec;

namespace detail {

/// Reads a JSON number (or numeric text) as a double.
inline bool ReadNumber(const SceneJson& v, double& out, LoadContext& ctx) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) {
        if (TryParseDouble(v.get<std::string>(), out)) return true;
    }
    ctx.Error("expected a number, found " + v.dump());
    return false;
}

/// Reads an array of exactly `n` numbers, or an object with the given keys.
template <size_t N>
bool ReadFloats(const SceneJson& v, float (&out)[N], const char* const (&keys)[N], LoadContext& ctx) {
    if (v.is_array()) {
        if (v.size() != N) {
            ctx.Error("expected an array of " + std::to_string(N) + " numbers, found " + v.dump());
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            double d = 0.0;
            if (!ReadNumber(v[i], d, ctx)) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    if (v.is_object()) {
        float tmp[N] = {};
        for (size_t i = 0; i < N; ++i) {
            auto it = v.find(keys[i]);
            if (it == v.end()) continue;  // a missing key keeps the value
            double d = 0.0;
            if (!ReadNumber(*it, d, ctx)) return false;
            tmp[i] = static_cast<float>(d);
        }
        for (size_t i = 0; i < N; ++i)
            if (v.contains(keys[i])) out[i] = tmp[i];
        return true;
    }
    ctx.Error("expected an array of " + std::to_string(N) + " numbers, found " + v.dump());
    return false;
}

/// Finds the component a reference names on its target object: of the named registered class when
/// given, else the first of class T.
template <class T>
T* FindReferencedComponent(GameObject* go, const std::string& componentName) {
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (componentName.empty()) return dynamic_cast<T*>(go->transform());
    }
    if (componentName.empty()) return go->GetComponent<T>();
    const ComponentInfo* info = ComponentRegistry::Find(componentName);
    if (info == nullptr || !info->isInstance) return nullptr;
    for (const auto& c : go->components()) {
        if (c->IsDestroyPending() || !info->isInstance(*c)) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

}  // namespace detail

/// Booleans: true/false (or 0/1).
template <>
struct FieldCodec<bool> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, bool& out, LoadContext& ctx) {
        if (v.is_boolean()) {
            out = v.get<bool>();
            return true;
        }
        if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1)) {
            out = v.get<int64_t>() == 1;
            return true;
        }
        ctx.Error("expected true or false, found " + v.dump());
        return false;
    }
};

/// Integers of any width: whole numbers within the type's range.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, M& out, LoadContext& ctx) {
        double d = 0.0;
        if (!detail::ReadNumber(v, d, ctx)) return false;
        if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<M>::lowest()) ||
            d > static_cast<double>(std::numeric_limits<M>::max())) {
            ctx.Error("expected a whole number in range, found " + v.dump());
            return false;
        }
        out = static_cast<M>(d);
        return true;
    }
};

/// Floating-point numbers.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, M& out, LoadContext& ctx) {
        double d = 0.0;
        if (!detail::ReadNumber(v, d, ctx)) return false;
        out = static_cast<M>(d);
        return true;
    }
};

/// Texts.
template <>
struct FieldCodec<std::string> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, std::string& out, LoadContext& ctx) {
        if (!v.is_string()) {
            ctx.Error("expected a text, found " + v.dump());
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
};

/// Enums: by exact name when the enum has a name table, or by number.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, M& out, LoadContext& ctx) {
        using U = std::underlying_type_t<M>;
        if constexpr (EnumNames<M>) {
            if (v.is_string()) {
                M parsed{};
                if (TryParseEnum(v.get<std::string>(), parsed)) {
                    out = parsed;
                    return true;
                }
                ctx.Error("unknown value " + v.dump());
                return false;
            }
        }
        if (v.is_number_integer()) {
            const int64_t n = v.get<int64_t>();
            if (n >= static_cast<int64_t>(std::numeric_limits<U>::lowest()) &&
                n <= static_cast<int64_t>(std::numeric_limits<U>::max())) {
                out = static_cast<M>(static_cast<U>(n));
                return true;
            }
        }
        ctx.Error(std::string(EnumNames<M> ? "expected a name or a number" : "expected a number") +
                  ", found " + v.dump());
        return false;
    }
};

/// 2D vectors: [x, y] or {"x": .., "y": ..}.
template <>
struct FieldCodec<Vector2> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Vector2& out, LoadContext& ctx) {
        static constexpr const char* keys[2] = {"x", "y"};
        float f[2] = {out.x, out.y};
        if (!detail::ReadFloats(v, f, keys, ctx)) return false;
        out = Vector2(f[0], f[1]);
        return true;
    }
};

/// 3D vectors: [x, y, z] or an object.
template <>
struct FieldCodec<Vector3> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Vector3& out, LoadContext& ctx) {
        static constexpr const char* keys[3] = {"x", "y", "z"};
        float f[3] = {out.x, out.y, out.z};
        if (!detail::ReadFloats(v, f, keys, ctx)) return false;
        out = Vector3(f[0], f[1], f[2]);
        return true;
    }
};

/// 4D vectors: [x, y, z, w] or an object.
template <>
struct FieldCodec<Vector4> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Vector4& out, LoadContext& ctx) {
        static constexpr const char* keys[4] = {"x", "y", "z", "w"};
        float f[4] = {out.x, out.y, out.z, out.w};
        if (!detail::ReadFloats(v, f, keys, ctx)) return false;
        out = Vector4(f[0], f[1], f[2], f[3]);
        return true;
    }
};

/// Rotations: Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Quaternion& out, LoadContext& ctx) {
        Vector3 e;
        if (!FieldCodec<Vector3>::Read(v, e, ctx)) return false;
        out = Quaternion::Euler(e);
        return true;
    }
};

/// Colours: [r, g, b] or [r, g, b, a] in 0..1, or an HTML text ("#RRGGBB", "#RRGGBBAA", a name).
template <>
struct FieldCodec<Color> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Color& out, LoadContext& ctx) {
        if (v.is_string()) {
            if (ColorUtility::TryParseHtmlString(v.get<std::string>(), out)) return true;
            ctx.Error("not a colour: " + v.dump());
            return false;
        }
        if (v.is_array() && v.size() == 3) {
            static constexpr const char* keys[3] = {"r", "g", "b"};
            float f[3] = {};
            if (!detail::ReadFloats(v, f, keys, ctx)) return false;
            out = Color(f[0], f[1], f[2], 1.0f);
            return true;
        }
        static constexpr const char* keys[4] = {"r", "g", "b", "a"};
        float f[4] = {out.r, out.g, out.b, out.a};
        if (!detail::ReadFloats(v, f, keys, ctx)) return false;
        out = Color(f[0], f[1], f[2], f[3]);
        return true;
    }
};

/// 8-bit colours: [r, g, b(, a)] in 0..255, or an HTML text.
template <>
struct FieldCodec<Color32> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Color32& out, LoadContext& ctx) {
        if (v.is_string()) {
            Color c;
            if (ColorUtility::TryParseHtmlString(v.get<std::string>(), c)) {
                out = Color32(c);
                return true;
            }
            ctx.Error("not a colour: " + v.dump());
            return false;
        }
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
            ctx.Error("expected [r, g, b] or [r, g, b, a] in 0..255, found " + v.dump());
            return false;
        }
        uint8_t ch[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < v.size(); ++i) {
            int n = 0;
            if (!FieldCodec<int>::Read(v[i], n, ctx)) return false;
            if (n < 0 || n > 255) {
                ctx.Error("colour channels are 0..255, found " + v.dump());
                return false;
            }
            ch[i] = static_cast<uint8_t>(n);
        }
        out = Color32(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
};

/// Rectangles: [x, y, width, height] or an object with those keys.
template <>
struct FieldCodec<Rect> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, Rect& out, LoadContext& ctx) {
        static constexpr const char* keys[4] = {"x", "y", "width", "height"};
        float f[4] = {out.x, out.y, out.width, out.height};
        if (!detail::ReadFloats(v, f, keys, ctx)) return false;
        out = Rect(f[0], f[1], f[2], f[3]);
        return true;
    }
};

/// Authored curves: a list of keys, or {"keys": [...], "preWrapMode": "Loop", "postWrapMode": "Clamp"}.
/// A key is [time, value], [time, value, inTangent, outTangent] or an object with those names
/// (missing tangents are flat). Keys are sorted by time; of two keys at one time the first is kept.
template <>
struct FieldCodec<AnimationCurve> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, AnimationCurve& out, LoadContext& ctx) {
        const SceneJson* keys = &v;
        WrapMode pre = out.preWrapMode;
        WrapMode post = out.postWrapMode;
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (it.key() != "keys" && it.key() != "preWrapMode" && it.key() != "postWrapMode") {
                    ctx.Error("a curve takes \"keys\", \"preWrapMode\" and \"postWrapMode\", found \"" +
                              it.key() + "\"");
                    return false;
                }
            }
            if (!v.contains("keys")) {
                ctx.Error("a curve needs \"keys\"");
                return false;
            }
            keys = &v["keys"];
            if (!ReadWrap(v, "preWrapMode", pre, ctx) || !ReadWrap(v, "postWrapMode", post, ctx))
                return false;
        }
        if (!keys->is_array()) {
            ctx.Error("expected a list of curve keys, found " + keys->dump());
            return false;
        }
        std::vector<Keyframe> frames;
        frames.reserve(keys->size());
        for (const SceneJson& k : *keys) {
            Keyframe key;
            if (!ReadKey(k, key, ctx)) return false;
            frames.push_back(key);
        }
        AnimationCurve curve(std::move(frames));
        curve.preWrapMode = pre;
        curve.postWrapMode = post;
        out = std::move(curve);
        return true;
    }

private:
    static bool ReadWrap(const SceneJson& v, const char* name, WrapMode& mode, LoadContext& ctx) {
        auto it = v.find(name);
        if (it == v.end()) return true;
        if (it->is_string() && TryParseWrapMode(it->get<std::string>(), mode)) return true;
        ctx.Error(std::string("unknown ") + name + " " + it->dump());
        return false;
    }
    static bool ReadKey(const SceneJson& k, Keyframe& key, LoadContext& ctx) {
        float f[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
            for (size_t i = 0; i < k.size(); ++i) {
                double d = 0.0;
                if (!detail::ReadNumber(k[i], d, ctx)) return false;
                f[i] = static_cast<float>(d);
            }
        } else if (k.is_object() && k.contains("time") && k.contains("value")) {
            static constexpr const char* names[4] = {"time", "value", "inTangent", "outTangent"};
            for (auto it = k.begin(); it != k.end(); ++it) {
                int index = -1;
                for (int i = 0; i < 4; ++i)
                    if (it.key() == names[i]) index = i;
                if (index < 0) {
                    ctx.Error("a curve key takes time, value, inTangent and outTangent, found \"" + it.key() +
                              "\"");
                    return false;
                }
                double d = 0.0;
                if (!detail::ReadNumber(*it, d, ctx)) return false;
                f[index] = static_cast<float>(d);
            }
        } else {
            ctx.Error(
                "a curve key is [time, value], [time, value, in, out] or {\"time\", \"value\"}, found " +
                k.dump());
            return false;
        }
        if (!std::isfinite(f[0]) || !std::isfinite(f[1])) {
            ctx.Error("a curve key's time and value must be finite, found " + k.dump());
            return false;
        }
        key = Keyframe(f[0], f[1], f[2], f[3]);
        return true;
    }
};

/// Game objects: a reference to an object of the same file, or a template by resource path.
template <>
struct FieldCodec<GameObject*> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, GameObject*& out, LoadContext& ctx) {
        if (v.is_object() && v.contains("template")) {
            if (!v["template"].is_string() || v.size() != 1) {
                ctx.Error("a template reference is {\"template\": \"resource path\"}");
                return false;
            }
            out = TemplateCache::Load(v["template"].get<std::string>(), &ctx);
            return out != nullptr;
        }
        GameObject** slot = &out;
        return ctx.AddReference(v, [slot](GameObject* target, const std::string& component) -> std::string {
            if (!component.empty()) return "a reference to a game object takes no \"component\"";
            *slot = target;
            return {};
        });
    }
    static void Remap(GameObject*& value, const CloneMap& map) { map.Remap(value); }
};

/// Components: a reference to a component on an object of the same file (the first of the field's
/// class, or of the class named by "component").
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, T*& out, LoadContext& ctx) {
        T** slot = &out;
        return ctx.AddReference(v, [slot](GameObject* target, const std::string& component) -> std::string {
            T* found = detail::FindReferencedComponent<T>(target, component);
            if (found == nullptr) {
                return "object '" + target->name() + "' has no " +
                       (component.empty() ? std::string("component of the field's type")
                                          : "'" + component + "'");
            }
            *slot = found;
            return {};
        });
    }
    static void Remap(T*& value, const CloneMap& map) { map.Remap(value); }
};

/// Weak handles: read and remapped as the pointer they hold.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, Ref<T>& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, GameObject>) {
            if (v.is_object() && v.contains("template")) {
                GameObject* go = nullptr;
                if (!FieldCodec<GameObject*>::Read(v, go, ctx)) return false;
                out = go;
                return true;
            }
        }
        Ref<T>* slot = &out;
        return ctx.AddReference(v, [slot](GameObject* target, const std::string& component) -> std::string {
            if constexpr (std::is_same_v<T, GameObject>) {
                if (!component.empty()) return "a reference to a game object takes no \"component\"";
                *slot = target;
            } else {
                T* found = detail::FindReferencedComponent<T>(target, component);
                if (found == nullptr)
                    return "object '" + target->name() + "' has no component of the field's type";
                *slot = found;
            }
            return {};
        });
    }
    static void Remap(Ref<T>& value, const CloneMap& map) {
        T* p = value.Get();
        map.Remap(p);
        value = p;
    }
};

/// Arrays of any of the above: a JSON array (null gives an empty array).
template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr bool kReference = FieldCodec<E>::kReference;
    static bool Read(const SceneJson& v, std::vector<E>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out.clear();
            return true;
        }
        if (!v.is_array()) {
            ctx.Error("expected an array, found " + v.dump());
            return false;
        }
        // Sized first: references keep pointers to the elements until the file is read.
        out.assign(v.size(), E{});
        bool ok = true;
        for (size_t i = 0; i < v.size(); ++i) {
            if constexpr (kReference) {
                ok = FieldCodec<E>::Read(v[i], out[i], ctx) && ok;
            } else {
                E element{};  // also serves std::vector<bool>, whose elements are not addressable
                if (FieldCodec<E>::Read(v[i], element, ctx)) {
                    out[i] = element;
                } else {
                    ok = false;
                }
            }
        }
        return ok;
    }
    static void Remap(std::vector<E>& value, const CloneMap& map) {
        if constexpr (FieldCodec<E>::kReference) {
            for (E& e : value)
                FieldCodec<E>::Remap(e, map);
        }
    }
};

}  // namespace engine
