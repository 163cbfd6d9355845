#pragma once

#include <string>
#include <string_view>

/// The menus' settings file "Settings/Menus": the addresses the menus open (the social page).
namespace MenuSettings {

/// The text setting `key`, or "" (logged) when the file or the key is missing.
std::string Get(std::string_view key);

}  // namespace MenuSettings
