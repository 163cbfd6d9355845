#pragma once

#include <cctype>
#include <string_view>

#include "engine/lang/EnumTable.h"

// Name lookups over an enum's name table that the saved text forms need. Unlike engine::TryParseEnum,
// numbers are not names here: a saved key counts only when it is a declared member name.
namespace EnumLookup {

/// The member whose declared name is exactly `name` (same letters and case).
template <engine::EnumNames E>
bool FindByName(std::string_view name, E& value) {
    for (const auto& entry : engine::EnumTable<E>::entries) {
        if (name == entry.second) {
            value = entry.first;
            return true;
        }
    }
    return false;
}

/// The member whose declared name equals `name` without regard to (ASCII) case.
template <engine::EnumNames E>
bool FindByNameIgnoringCase(std::string_view name, E& value) {
    for (const auto& entry : engine::EnumTable<E>::entries) {
        const std::string_view declared = entry.second;
        if (declared.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(declared[i]));
        }
        if (same) {
            value = entry.first;
            return true;
        }
    }
    return false;
}

/// The declared name of `value`, or null when the table does not name it.
template <engine::EnumNames E>
const char* DeclaredName(E value) {
    for (const auto& entry : engine::EnumTable<E>::entries) {
        if (entry.first == value) return entry.second;
    }
    return nullptr;
}

}  // namespace EnumLookup
