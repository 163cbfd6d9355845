#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
class Behaviour;
namespace ui {
class Image;
}
}  // namespace engine

/// Helpers for building and switching the UI's objects: children under a parent, activation,
/// destruction, hierarchy paths, and the UI click sound.
class NGUITools {
public:
    /// A new empty object under `parent` (local position zero, identity rotation, unit scale, the
    /// parent's layer).
    static engine::GameObject* AddChild(engine::GameObject* parent);
    /// A copy of `prefab` under `parent`; with `zero`, a UI rectangle's anchored position and size
    /// become (0, 0). Unit scale and the parent's layer. Null when either is missing.
    static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* prefab, bool zero);
    /// AddChild(parent) with an image showing the sprite "<altas>_<spriteName>".
    static engine::ui::Image* AddImage(engine::GameObject* parent, std::string_view altas,
                                       std::string_view spriteName);
    /// Activates or deactivates the object itself; nothing for null.
    static void SetActive(engine::GameObject* go, bool state);
    /// SetActive on every direct child.
    static void SetActiveChildren(engine::GameObject* go, bool state);
    /// Whether the object exists and is active in the hierarchy.
    static bool GetActive(const engine::GameObject* go);
    /// Whether the behaviour exists, is enabled and its object active in the hierarchy.
    static bool GetActive(const engine::Behaviour* behaviour);
    /// Destroys an object (for a transform, its object): while the game runs it is first detached,
    /// then destroyed at the end of the frame.
    static void Destroy(engine::Object* obj);
    /// The names from the root to the object, joined by backslashes; "" for null.
    static std::string GetHierarchy(const engine::GameObject* go);
    /// The component T on the object or on its nearest ancestor.
    template <class T>
    static T* FindInParents(const engine::GameObject* go) {
        return go != nullptr ? go->GetComponentInParent<T>() : nullptr;
    }
    /// Plays a UI sound once through the scene's listener; the same clip within 0.1 s of real time
    /// is skipped. Returns the source used, or null.
    static engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f,
                                          float pitch = 1.0f);
    /// The UI sound volume (the settings-store float "Sound", read once).
    static float soundVolume();
    /// Stores a changed UI sound volume.
    static void SetSoundVolume(float value);
    /// A short caption for a key; none for keys without one.
    static std::optional<std::string> KeyToCaption(engine::KeyCode key);
    /// Forgets the cached listener, volume and repeat guard (engine reset).
    static void Reset();

private:
    static inline engine::Ref<engine::AudioListener> mListener;
    static inline bool mLoaded = false;
    static inline float mGlobalVolume = 1.0f;
    static inline float mLastTimestamp = 0.0f;
    static inline std::weak_ptr<engine::AudioClip> mLastClip;
};
