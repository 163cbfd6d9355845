/*
 * Converts one upgrade record between its JSON text and typed fields, and answers questions about
 * price, currency and duration for a given tier. Parse lays the members it finds over the current
 * values, so a partial record leaves the rest as they were; ToJson writes the same member names
 * back. The tier getters share AtTier, which clamps the tier into the list, so they differ only in
 * what they give for an empty list. Name and description are held as localisation keys and looked
 * up at each call.
 */
#include "track/Upgrade.h"

#include <algorithm>
#include <type_traits>

#include "core/catalogue/JsonFields.h"
#include "core/text/Localization.h"
#include "engine/core/Debug.h"

using engine::Debug;
using nlohmann::ordered_json;

namespace {

// The entry a tier reads: tiers come from the profile and may run past an authored list.
template <class T>
const T* AtTier(const std::vector<T>& values, int tier) {
    // An empty list must leave here, because size() - 1 is unsigned and would wrap round to a huge
    // index.
    if (values.empty()) return nullptr;
    // With three values, tier -2 reads index 0, tier 1 reads index 1 and tier 7 reads index 2. The
    // lower bound is applied before the cast, since a negative int would turn into a huge size_t.
    const size_t index = std::min(static_cast<size_t>(std::max(tier, 0)), values.size() - 1);
    return &values[index];
}

// Reads a numeric array member; a wrong member is logged and leaves the field unchanged.
template <class T>
bool ReadNumbers(const ordered_json& obj, const char* name, std::vector<T>& field, const std::string& where) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return false;
    if (!it->is_array()) {
        Debug::LogWarning(where + ": member \"" + name + "\" is not an array; it is ignored");
        return false;
    }
    // Built aside and then moved over the field as a whole: an array of two replaces a list of
    // five, with no merging by index.
    std::vector<T> values;
    for (const ordered_json& element : *it) {
        // The JsonFields readers look a member up by name, so each bare element is wrapped in an
        // object with the single member "v". The value is pushed whatever the reader made of it,
        // so the elements after it keep their tier index.
        ordered_json holder = {{"v", element}};
        T value{};
        if constexpr (std::is_same_v<T, float>) {
            JsonFields::ReadFloat(holder, "v", value, where + " " + name);
        } else {
            JsonFields::ReadInt(holder, "v", value, where + " " + name);
        }
        values.push_back(value);
    }
    field = std::move(values);
    return true;
}

}  // namespace

int Upgrade::getPrice(int tier) const {
    if (!pricesLadder || pricesLadder->empty()) {
        Debug::LogWarning("Prices is not initialized");
        return -1;
    }
    // The check above rules out an empty list, so AtTier cannot return null here.
    return *AtTier(*pricesLadder, tier);
}

int Upgrade::getPriceType(int tier) const {
    if (!pricesLadder || pricesLadder->empty()) {
        Debug::LogWarning("Prices is not initialized");
        return -1;
    }
    // The currency list has its own length and is clamped on its own: with prices {100, 200, 300}
    // and types {0, 1}, tier 2 costs 300 in currency 1.
    const int* type = AtTier(priceTypes, tier);
    // A ladder without currencies is an authoring slip; coins is the cheaper reading for the player.
    return type == nullptr ? 0 : *type;
}

float Upgrade::GetDuration(int tier) const {
    const float* duration = AtTier(durations, tier);
    return duration == nullptr ? 0.0f : *duration;
}

std::string Upgrade::Description() const {
    return Localization::Get(s_description);
}

std::string Upgrade::GetNameUpper() const {
    std::string name = Localization::Get(s_name);
    // Upper case for the letters a-z; other scripts keep their own forms.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return name;
}

Upgrade& Upgrade::Parse(std::string_view json) {
    const std::string where = "Upgrade record";
    std::optional<ordered_json> parsed = JsonFields::ParseText(json);
    if (!parsed || !parsed->is_object()) {
        Debug::LogWarning(where + " is not a JSON object; it keeps its values");
        return *this;
    }
    const ordered_json& obj = *parsed;
    JsonFields::ReadString(obj, "s_name", s_name, where);
    JsonFields::ReadString(obj, "s_description", s_description, where);
    JsonFields::ReadInt(obj, "numberOfTiers", numberOfTiers, where);
    ReadNumbers(obj, "durations", durations, where);
    JsonFields::ReadFloat(obj, "speed", speed, where);
    JsonFields::ReadFloat(obj, "landSpeed", landSpeed, where);
    JsonFields::ReadInt(obj, "spawnProbability", spawnProbability, where);
    JsonFields::ReadInt(obj, "minMeters", minMeters, where);
    std::vector<int> ladder;
    // Read into a local so that a missing or malformed member leaves the optional as it was. An
    // empty array does set it, and the getters treat that like no ladder.
    if (ReadNumbers(obj, "pricesLadder", ladder, where)) pricesLadder = std::move(ladder);
    ReadNumbers(obj, "priceTypes", priceTypes, where);
    JsonFields::ReadString(obj, "iconName", iconName, where);
    return *this;
}

std::string Upgrade::ToJson() const {
    ordered_json obj;
    obj["s_name"] = s_name;
    obj["s_description"] = s_description;
    obj["numberOfTiers"] = numberOfTiers;
    obj["durations"] = durations;
    obj["speed"] = speed;
    obj["landSpeed"] = landSpeed;
    obj["spawnProbability"] = spawnProbability;
    obj["minMeters"] = minMeters;
    if (pricesLadder) obj["pricesLadder"] = *pricesLadder;
    obj["priceTypes"] = priceTypes;
    obj["iconName"] = iconName;
    return obj.dump();
}
