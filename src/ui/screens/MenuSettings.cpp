/*
 * Asks for the settings JSON on each call and returns one text from it; a non-string value is
 * logged and gives an empty string, just like an absent key.
 */
#include "ui/screens/MenuSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace MenuSettings {

std::string Get(std::string_view key) {
    const auto settings = engine::Resources::LoadJson("Settings/Menus");
    if (settings && settings->is_object()) {
        auto it = settings->find(std::string(key));
        if (it != settings->end() && it->is_string()) return it->get<std::string>();
    }
    engine::Debug::LogError("Settings/Menus has no text \"" + std::string(key) + "\"");
    return {};
}

}  // namespace MenuSettings
