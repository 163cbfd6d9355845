#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Read-only game data by resource path: "Text/Characters/data" is Resources/Text/Characters/data
/// with one of the extensions json, txt, xml, csv, bytes. Lookup ignores case.
class Resources {
public:
    /// The text of a resource, or nullopt (absent).
    static std::optional<std::string> LoadText(std::string_view path);
    /// The bytes of a resource, or nullopt.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    /// A JSON resource (member order kept); nullopt when absent or unparsable (logged).
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
    /// The object template of a template file (JSON, see SceneFile), built on first use and kept:
    /// an inactive tree to copy with Object::Instantiate. Null (logged) when absent or unreadable.
    static GameObject* LoadTemplate(std::string_view path);
    /// Whether a resource exists.
    static bool Exists(std::string_view path);
    /// The file behind a resource path, or an empty text.
    static std::string ResolvePath(std::string_view path);
    /// The resource paths (without extension) under a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// The Resources folder in use (default: Application::dataPath() + "/Resources").
    static std::string Root();
    /// Uses another Resources folder (tests).
    static void SetRoot(std::string root);
    /// Asks for unused assets to be freed; headless there is nothing to free, so it only counts.
    static void UnloadUnusedAssets();
    /// How many times UnloadUnusedAssets was asked for since the last Reset.
    static int unloadUnusedAssetsCount();
    /// Forgets the file index (it is rebuilt on next use).
    static void Reset();
};

}  // namespace engine
