/*
 * Lets component fields hold shared audio and animation clips that files give by name. Both codecs
 * take the same path: null clears the field, a well-formed name is looked up in its clip library,
 * and a malformed or unknown one is reported with the field left as it was. Clips are found at
 * once rather than after the file is read, and are not remapped when a component is copied, hence
 * kReference is false.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Audio clips: the name of a clip of the audio clip table (null for none).
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, std::shared_ptr<AudioClip>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return true;
        }
        if (!v.is_string()) {
            ctx.Error("an audio clip is named by a text, found " + v.dump());
            return false;
        }
        auto clip = AudioClipLibrary::Find(v.get<std::string>());
        if (!clip) {
            ctx.Error("no audio clip " + v.dump());
            return false;
        }
        out = std::move(clip);
        return true;
    }
};

/// Animation clips: "<set>/<clip>" of the clip tables in Resources/Animation (null for none).
template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, std::shared_ptr<AnimationClip>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return true;
        }
        // A value that is not a text becomes an empty path, which has no slash and so fails the
        // check below.
        const std::string path = v.is_string() ? v.get<std::string>() : std::string();
        // Splits at the last slash, so a set name may hold slashes itself: "a/b/run" is clip "run"
        // of set "a/b".
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
            ctx.Error("an animation clip is \"<set>/<clip>\", found " + v.dump());
            return false;
        }
        auto clip = AnimationClipLibrary::Find(path.substr(0, slash), path.substr(slash + 1));
        if (!clip) {
            ctx.Error("no animation clip " + v.dump());
            return false;
        }
        out = std::move(clip);
        return true;
    }
};

}  // namespace engine
