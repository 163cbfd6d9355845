/*
 * Keeps one table of 32 layer names and translates between names and numbers. The table is built
 * on first use, with the built-in names first and the project's layers after them. Lookups read
 * the table that SetLayerName writes, so a new name shows in the next lookup.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// The project's own layers (its project settings) come from "Settings/Layers": {"<number>": "<name>"}.
void LoadProjectLayers(std::array<std::string, 32>& n) {
    const std::optional<nlohmann::ordered_json> table = Resources::LoadJson("Settings/Layers");
    if (!table.has_value()) return;
    if (!table->is_object()) {
        Debug::LogError("Settings/Layers is not an object of layer numbers and names; it is ignored");
        return;
    }
    for (auto it = table->begin(); it != table->end(); ++it) {
        int layer = -1;
        try {
            layer = std::stoi(it.key());
        } catch (...) {
        }
        // A key that does not parse leaves layer at -1 and is refused here too. Numbers 0 to 7 are
        // refused, so the settings cannot rename a built-in layer.
        if (layer < 8 || layer >= 32 || !it.value().is_string()) {
            Debug::LogError("Settings/Layers: \"" + it.key() +
                            "\" is not a user layer with a name; it is ignored");
            continue;
        }
        n[static_cast<size_t>(layer)] = it.value().get<std::string>();
    }
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        LoadProjectLayers(n);
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, which an empty name would otherwise match.
    if (name.empty()) return -1;
    const auto& n = Names();
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return std::string();
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= 32) return;
    Names()[static_cast<size_t>(layer)] = std::string(name);
}

}  // namespace engine
