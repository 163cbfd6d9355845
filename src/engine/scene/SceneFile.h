#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldInfo.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class LoadContext;

/// Reads scene and template files (JSON resources). A scene file is {"objects": [entry, ...]}; a
/// template file is one entry. An entry:
///     {"name": "Button", "id": "ok", "tag": "Untagged", "layer": 5, "active": true,
///      "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
///      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
///               "anchoredPosition": [0, 0], "sizeDelta": [100, 40]},
///      "components": [{"Image": {"color": "#FF8000", "sprite": "Common/Button"}},
///                     {"Button": {"targetGraphic": {"ref": "ok", "component": "Image"}}}],
///      "children": [entry, ...]}
/// A child may be an instance of another template: {"template": "Prefabs/Coin", "name": ..., ...};
/// its own keys override the instance's root ("components" entries patch the instance's component
/// of that class, or add one), and "overrides": [{"path": "Label", "components": [...]}] patch
/// objects inside it. References name a local id or a path of names from a root of the file.
/// Unknown components, fields and keys are reported with the file's path and the place, and reading
/// goes on with defaults.
class SceneFile {
public:
    /// The resource path of the scene file of scene `sceneName`: "Scenes/<sceneName>".
    static std::string ScenePath(std::string_view sceneName);
    /// Whether scene `sceneName` has a scene file.
    static bool SceneExists(std::string_view sceneName);
    /// Reads the scene file at `path`; nullopt (logged) when it is absent, not JSON or not a JSON
    /// object, so that a load can fail before it unloads anything.
    static std::optional<SceneJson> ReadScene(std::string_view path);
    /// Builds the root objects of the scene file at `path` into the scene being built. Returns false
    /// (logged) when ReadScene fails; problems inside the file are logged and skipped.
    static bool BuildScene(std::string_view path, Scene& scene);
    /// Builds the root objects of a scene document read by ReadScene into the scene being built
    /// (SceneManager calls it for scenes without a builder); `path` names it in messages.
    static void BuildScene(const SceneJson& document, std::string_view path, Scene& scene);
    /// Builds the one object of the template file at `path` under `parent` (TemplateCache calls it);
    /// null (logged) when absent or unreadable. `from` is the file that asked (for messages).
    static GameObject* BuildTemplate(std::string_view path, Transform* parent, LoadContext* from = nullptr);
    /// Builds objects from a parsed document (a scene document or one entry) under `parent`,
    /// naming `path` in messages; returns the roots. Awake and OnEnable follow once all exist.
    static std::vector<GameObject*> Build(const SceneJson& document, std::string_view path,
                                          Transform* parent = nullptr);
};

}  // namespace engine
