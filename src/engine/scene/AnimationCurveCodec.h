/*
 * Reads an animation curve from JSON in two stages: everything is parsed into locals first, and
 * the curve is changed only once the last check has passed. Read takes a bare key list or an
 * object around one, gets wrap modes through ReadWrap and numbers through detail::ReadNumber, and
 * reports failures through the load context.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Curves: an array of keys, each [time, value] or [time, value, inTangent, outTangent], or an object
/// {"keys": [...], "preWrapMode": "Loop", "postWrapMode": "Clamp"}. A bad key leaves the curve as it
/// was.
template <>
struct FieldCodec<AnimationCurve> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, AnimationCurve& out, LoadContext& ctx) {
        const SceneJson* keys = &v;
        // Starts from the curve's present modes, so a bare key list, or an object that leaves a
        // mode out, keeps them.
        WrapMode pre = out.preWrapMode;
        WrapMode post = out.postWrapMode;
        if (v.is_object()) {
            auto it = v.find("keys");
            if (it == v.end()) {
                ctx.Error("a curve object needs \"keys\"");
                return false;
            }
            keys = &*it;
            if (!ReadWrap(v, "preWrapMode", pre, ctx) || !ReadWrap(v, "postWrapMode", post, ctx))
                return false;
        }
        if (!keys->is_array()) {
            ctx.Error("expected a list of curve keys, found " + keys->dump());
            return false;
        }
        std::vector<Keyframe> read;
        read.reserve(keys->size());
        for (const SceneJson& k : *keys) {
            if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
                ctx.Error("a curve key is [time, value] or [time, value, inTangent, outTangent], not " +
                          k.dump());
                return false;
            }
            // A two-number key leaves both tangents at 0: [1, 5] becomes time 1, value 5, flat on
            // either side.
            double f[4] = {0.0, 0.0, 0.0, 0.0};
            for (size_t i = 0; i < k.size(); ++i)
                if (!detail::ReadNumber(k[i], f[i], ctx)) return false;
            read.emplace_back(static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                              static_cast<float>(f[3]));
        }
        // No failure is reported from here on, so a refused value cannot leave new keys with old
        // modes.
        out.SetKeys(std::move(read));
        out.preWrapMode = pre;
        out.postWrapMode = post;
        return true;
    }

private:
    // A missing key counts as success and leaves the mode untouched.
    static bool ReadWrap(const SceneJson& v, const char* key, WrapMode& mode, LoadContext& ctx) {
        auto it = v.find(key);
        if (it == v.end()) return true;
        if (it->is_string() && TryParseWrapMode(it->get<std::string>(), mode)) return true;
        ctx.Error(std::string("\"") + key + "\" is a wrap mode by name, not " + it->dump());
        return false;
    }
};

}  // namespace engine
