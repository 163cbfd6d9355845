#include "run/SingleRaceHandleData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

bool IsInt(const Json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}

void Bad(const char* key) {
    Debug::LogWarning(std::string("race recording: \"") + key + "\" is not readable; kept");
}

}  // namespace

std::string SingleRaceHandleData::ToJson() const {
    Json nodeList = Json::array();
    for (const Node& n : nodes)
        nodeList.push_back(Json{{"time", n.time}, {"type", static_cast<int>(n.type)}});
    Json o;
    o["character"] = static_cast<int>(character);
    o["themeId"] = themeId;
    o["nodes"] = std::move(nodeList);
    o["playerName"] = playerName;
    o["coutryCode"] = coutryCode;
    o["time"] = time;
    return o.dump();
}

SingleRaceHandleData& SingleRaceHandleData::Parse(std::string_view json) {
    const Json o = Json::parse(json, nullptr, false);
    if (!o.is_object()) {
        Debug::LogWarning("race recording: not a JSON object; nothing read");
        return *this;
    }
    if (o.contains("character")) {
        if (IsInt(o["character"]))
            character = static_cast<Characters::CharacterType>(o["character"].get<int>());
        else
            Bad("character");
    }
    if (o.contains("themeId")) {
        if (IsInt(o["themeId"]))
            themeId = o["themeId"].get<int>();
        else
            Bad("themeId");
    }
    if (o.contains("nodes")) {
        if (o["nodes"].is_array()) {
            nodes.clear();
            for (const Json& n : o["nodes"]) {
                if (!n.is_object() || !n.contains("time") || !n["time"].is_number() || !n.contains("type") ||
                    !IsInt(n["type"])) {
                    Bad("nodes");
                    continue;
                }
                const int type = n["type"].get<int>();
                if (type < 0 || type > static_cast<int>(Type::OnHalo)) {
                    Bad("nodes");
                    continue;
                }
                nodes.push_back(Node{n["time"].get<float>(), static_cast<Type>(type)});
            }
        } else {
            Bad("nodes");
        }
    }
    if (o.contains("playerName")) {
        if (o["playerName"].is_string())
            playerName = o["playerName"].get<std::string>();
        else
            Bad("playerName");
    }
    if (o.contains("coutryCode")) {
        if (o["coutryCode"].is_string())
            coutryCode = o["coutryCode"].get<std::string>();
        else
            Bad("coutryCode");
    }
    if (o.contains("time")) {
        if (IsInt(o["time"]))
            time = o["time"].get<int>();
        else
            Bad("time");
    }
    return *this;
}
