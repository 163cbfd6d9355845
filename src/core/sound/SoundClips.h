#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldInfo.h"

struct AudioClipInfo;

/// Clip fields of the sound components in scene files: a clip is named by its entry in the clip table.
namespace SoundClips {

/// The clip named by a scene value (a text), or null when it is no text or no clip of that name (logged).
bool Read(const engine::SceneJson& value, std::shared_ptr<engine::AudioClip>& clip);
/// A sound with its ranges: {"clip": "name", "minPitch": .., "maxPitch": .., "minVolume": ..,
/// "maxVolume": ..} (a missing range keeps its value), or the clip's name alone. False, with a warning,
/// for anything else; the sound is then left as it was.
bool Read(const engine::SceneJson& value, AudioClipInfo& sound);

}  // namespace SoundClips
