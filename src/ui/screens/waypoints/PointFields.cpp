/*
 * Turns JSON values from scene files into clips and sound settings. Each reader returns false on
 * bad input and writes its output only once its own checks have passed, so a failed read leaves
 * the caller's old value in place. ReadClips applies ReadClip to each element.
 */
#include "ui/screens/waypoints/PointFields.h"

#include <string>

#include "core/sound/AudioClipInfo.h"
#include "core/sound/SoundClips.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/scene/LoadContext.h"

namespace PointFields {

bool ReadClip(const engine::SceneJson& value, std::shared_ptr<engine::AnimationClip>& clip,
              engine::LoadContext& ctx) {
    // A JSON null is a valid value that clears the clip, unlike a wrong type or an unknown name,
    // which fail.
    if (value.is_null()) {
        clip = nullptr;
        return true;
    }
    if (!value.is_string()) {
        ctx.Error("expected a clip named \"<table>/<clip>\"");
        return false;
    }
    const std::string path = value.get<std::string>();
    const size_t slash = path.find('/');
    // The split is at the first slash: "a/b/c" gives table "a" and clip "b/c", while "/b", "a/"
    // and "a" are refused.
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
        ctx.Error("expected \"<table>/<clip>\", found \"" + path + "\"");
        return false;
    }
    auto found = engine::AnimationClipLibrary::Find(path.substr(0, slash), path.substr(slash + 1));
    if (!found) {
        ctx.Error("no clip \"" + path + "\"");
        return false;
    }
    clip = std::move(found);
    return true;
}

bool ReadClips(const engine::SceneJson& value, std::vector<std::shared_ptr<engine::AnimationClip>>& clips,
               engine::LoadContext& ctx) {
    if (!value.is_array()) {
        ctx.Error("expected an array of clips");
        return false;
    }
    // Collected apart, so one bad element discards the whole array. Null elements are kept as null
    // pointers, and users of the list must check for them.
    std::vector<std::shared_ptr<engine::AnimationClip>> read;
    for (const auto& item : value) {
        std::shared_ptr<engine::AnimationClip> clip;
        if (!ReadClip(item, clip, ctx)) return false;
        read.push_back(std::move(clip));
    }
    clips = std::move(read);
    return true;
}

bool ReadSound(const engine::SceneJson& value, AudioClipInfo& info, engine::LoadContext& ctx) {
    if (!value.is_object()) return SoundClips::Read(value, info.Clip);
    // Starts from the present settings, so keys that are absent keep their values: {"minPitch":
    // 0.9} changes that one field.
    AudioClipInfo read = info;
    if (auto it = value.find("clip"); it != value.end() && !SoundClips::Read(*it, read.Clip)) return false;
    for (auto [key, field] :
         {std::pair{"minPitch", &read.minPitch}, std::pair{"maxPitch", &read.maxPitch},
          std::pair{"minVolume", &read.minVolume}, std::pair{"maxVolume", &read.maxVolume}}) {
        auto it = value.find(key);
        if (it == value.end()) continue;
        if (!it->is_number()) {
            ctx.Error(std::string("expected a number for \"") + key + "\"");
            return false;
        }
        *field = it->get<float>();
    }
    info = read;
    return true;
}

}  // namespace PointFields
