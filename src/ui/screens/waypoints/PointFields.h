#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldInfo.h"

namespace engine {
class AnimationClip;
class LoadContext;
}  // namespace engine

struct AudioClipInfo;

/// Scene-file readers of the waypoint nodes' clip and sound fields, and the registration of a node kind
/// with the fields every node has.
namespace PointFields {

/// A clip named "<table>/<clip>" (null for a JSON null).
bool ReadClip(const engine::SceneJson& value, std::shared_ptr<engine::AnimationClip>& clip,
              engine::LoadContext& ctx);
/// An array of clips named as for ReadClip.
bool ReadClips(const engine::SceneJson& value, std::vector<std::shared_ptr<engine::AnimationClip>>& clips,
               engine::LoadContext& ctx);
/// A sound: the clip's name, or {"clip": name, "minPitch", "maxPitch", "minVolume", "maxVolume"}.
bool ReadSound(const engine::SceneJson& value, AudioClipInfo& info, engine::LoadContext& ctx);

/// Registers a node kind with the fields of every node: "move", "rotate" and "group".
template <class T>
engine::ComponentRegistration<T> RegisterPoint(const char* name) {
    auto r = engine::ComponentRegistry::Register<T>(name);
    r.Field("move", &T::move).Field("rotate", &T::rotate).Field("group", &T::group);
    return r;
}

}  // namespace PointFields
