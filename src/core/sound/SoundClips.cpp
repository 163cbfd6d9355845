#include "core/sound/SoundClips.h"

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
