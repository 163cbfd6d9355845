/*
 * Turns scene values into clips, or into clip settings with ranges. The second Read hands bare
 * names and nulls to the first, and uses it for the "clip" key as well. A null value counts as
 * success and clears the clip.
 */
#include "core/sound/SoundClips.h"

#include <string>
#include <utility>

#include "core/sound/AudioClipInfo.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Debug.h"

bool SoundClips::Read(const engine::SceneJson& value, std::shared_ptr<engine::AudioClip>& clip) {
    if (value.is_null()) {
        clip = nullptr;
        return true;
    }
    if (!value.is_string()) {
        engine::Debug::LogWarning("A sound clip is named by a text");
        return false;
    }
    clip = engine::AudioClipLibrary::Find(value.get<std::string>());
    return clip != nullptr;
}

bool SoundClips::Read(const engine::SceneJson& value, AudioClipInfo& sound) {
    if (value.is_string() || value.is_null()) return Read(value, sound.Clip);
    if (!value.is_object()) {
        engine::Debug::LogWarning("A sound is a clip name or {\"clip\": .., \"minPitch\": .., ...}");
        return false;
    }
    // Entries are read into a copy, so a bad one leaves the caller's object settings untouched:
    // with a minPitch of 0.9 and a text as maxPitch, the 0.9 is dropped along with the copy.
    AudioClipInfo read = sound;
    if (auto it = value.find("clip"); it != value.end() && !Read(*it, read.Clip)) return false;
    for (auto [key, field] :
         {std::pair{"minPitch", &read.minPitch}, std::pair{"maxPitch", &read.maxPitch},
          std::pair{"minVolume", &read.minVolume}, std::pair{"maxVolume", &read.maxVolume}}) {
        auto it = value.find(key);
        if (it == value.end()) continue;
        if (!it->is_number()) {
            engine::Debug::LogWarning(std::string("The sound's \"") + key + "\" is not a number");
            return false;
        }
        *field = it->get<float>();
    }
    sound = read;
    return true;
}
