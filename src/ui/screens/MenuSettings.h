#pragma once

#include <string>
#include <string_view>

/// The menus' settings file "Settings/Menus": addresses the game opens (the support mail, the social page).
namespace MenuSettings {

/// The text setting `key`, or "" (logged) when the file or the key is missing.
std::string Get(std::string_view key);

}  // namespace MenuSettings
