/*
 * Loads the save file's secret from a JSON resource and checks its form before handing it out. The
 * log tells a missing JSON object from a missing or malformed member, but the caller gets nullopt
 * for both.
 */
#include "core/store/SaveSecret.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

std::optional<std::string> SaveSecret::Load() {
    const auto json = engine::Resources::LoadJson(kResourcePath);
    if (!json || !json->is_object()) {
        engine::Debug::LogError("Save file setting " + std::string(kResourcePath) + " is missing");
        return std::nullopt;
    }
    const auto it = json->find("integritySecret");
    // The order of these tests matters: get_ref may run only on a member that exists and is a
    // string.
    if (it == json->end() || !it->is_string() || !IsWellFormed(it->get_ref<const std::string&>())) {
        engine::Debug::LogError("Save file setting " + std::string(kResourcePath) +
                                " has no integritySecret of 51 letters and digits");
        return std::nullopt;
    }
    return it->get<std::string>();
}

bool SaveSecret::IsWellFormed(std::string_view text) {
    if (text.size() != kLength) return false;
    for (char c : text) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}
