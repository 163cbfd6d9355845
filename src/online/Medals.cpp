/*
 * Converts the leaderboard record between its fields and the JSON text kept on the server, using
 * the same six names in both directions.
 */
#include "online/Medals.h"

namespace Network {

void Medals::Parse(const VellJson::Value* json) {
    // Null, a non-object, a missing name or a non-string value gives an empty text, so
    // Parse(nullptr) clears all six fields.
    auto text = [json](const char* name) {
        if (json == nullptr || !json->is_object()) return std::string();
        auto it = json->find(name);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    playerName = text("playerName");
    // The JSON name differs from the member's here, as it does in ToJson.
    countryCode = text("country");
    playerLvl = text("playerLvl");
    subscription = text("subscription");
    picturlurl = text("picturlurl");
    facebookID = text("facebookID");
}

std::string Medals::ToJson() {
    VellJson::Value record = VellJson::Value::object();
    record["playerName"] = playerName;
    record["country"] = countryCode;
    record["playerLvl"] = playerLvl;
    record["subscription"] = subscription;
    record["picturlurl"] = picturlurl;
    record["facebookID"] = facebookID;
    return VellJson::Serialize(record);
}

}  // namespace Network
