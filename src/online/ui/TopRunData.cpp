/*
 * Converts a medals record to and from JSON text and makes up a player name for a new record.
 * Parse reads the very keys that ToJson writes, "hasSliverMedal" included, so the two must change
 * together.
 */
#include "online/ui/TopRunData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace {

// Any T other than bool takes the string branch, so a new field type needs a branch of its own. A
// number 1 for a bool is ignored.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& into) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) into = it->get<bool>();
    } else {
        if (it->is_string()) into = it->get<std::string>();
    }
}

}  // namespace

TopRunData::TopRunData() : TopRunData(static_cast<uint32_t>(engine::Clock::UtcNow().Millisecond())) {}

TopRunData::TopRunData(uint32_t seed) {
    // The seed alone decides the name: draws of 1234 and 56 give "Player123456".
    engine::RandomStream stream(seed);
    const int first = stream.Range(1000, 9999);
    const int second = stream.Range(10, 99);
    playerName = "Player" + std::to_string(first) + std::to_string(second);
}

std::string TopRunData::ToJson() const {
    nlohmann::json json = {{"playerName", playerName},         {"country", country},
                           {"weekstring", weekstring},         {"hasGoldMedal", hasGoldMedal},
                           {"hasSliverMedal", hasSliverMedal}, {"hasBronzeMedal", hasBronzeMedal}};
    return json.dump();
}

void TopRunData::Parse(const std::string& text) {
    // The false argument turns parse exceptions off; malformed text gives a discarded value, which
    // is_object() rejects.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogWarning("a medals record that is no JSON object is ignored");
        return;
    }
    Read(json, "playerName", playerName);
    Read(json, "country", country);
    Read(json, "weekstring", weekstring);
    Read(json, "hasGoldMedal", hasGoldMedal);
    Read(json, "hasSliverMedal", hasSliverMedal);
    Read(json, "hasBronzeMedal", hasBronzeMedal);
}
