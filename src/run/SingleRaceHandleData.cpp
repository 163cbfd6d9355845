/*
 * Converts a recorded race run to and from JSON text. Parsing goes key by key through small
 * readers that check type and range and write their output only on success, so a bad value leaves
 * the field as it was and is logged through Bad. Nodes inside the list are stricter: one that
 * fails either check is left out and counted. No input order is enforced here, so nodes keep the
 * order of the file or of the insertions.
 */
#include "run/SingleRaceHandleData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

bool IsInt(const Json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}

// A whole number that fits a 32-bit field.
bool ReadInt(const Json& v, int& out) {
    if (!IsInt(v)) return false;
    // This test must come before the signed conversion: an unsigned value above the int64 range
    // would wrap, so 18446744073709551615 would turn into -1 and pass the range check below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
    const int64_t n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = static_cast<int>(n);
    return true;
}

// "race recording" and, when known, the quoted name of its file.
std::string Where(std::string_view source) {
    std::string where = "race recording";
    if (!source.empty()) where.append(" \"").append(source).append("\"");
    return where;
}

void Bad(std::string_view source, const char* key) {
    Debug::LogWarning(Where(source) + ": \"" + key + "\" is not readable; kept");
}

// A node's time must be seconds of the race: a finite number from 0 on.
bool ReadTime(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double t = v.get<double>();
    // Times above 1e9 are refused as well as negative and non-finite ones.
    if (!std::isfinite(t) || t < 0.0 || t > 1e9) return false;
    out = static_cast<float>(t);
    return true;
}

bool ReadType(const Json& v, SingleRaceHandleData::Type& out) {
    if (!IsInt(v)) return false;
    const int64_t type = v.get<int64_t>();
    // OnHalo has the highest number, so 0 to 10 are accepted; a kind added after it must also move
    // this bound. Huge unsigned values wrap to negative numbers and fail the first test.
    if (type < 0 || type > static_cast<int>(SingleRaceHandleData::Type::OnHalo)) return false;
    out = static_cast<SingleRaceHandleData::Type>(type);
    return true;
}

}  // namespace

std::string SingleRaceHandleData::Node::ToJson() const {
    return Json{{"time", time}, {"type", static_cast<int>(type)}}.dump();
}

SingleRaceHandleData::Node& SingleRaceHandleData::Node::Parse(std::string_view json) {
    // With exceptions switched off, malformed text gives a discarded value, which the object test
    // below rejects.
    const Json o = Json::parse(json, nullptr, false);
    if (!o.is_object()) {
        Debug::LogWarning("race recording node: not a JSON object; nothing read");
        return *this;
    }
    // The contains test has to come first, because operator[] on a const object requires the key
    // to exist. A missing key keeps its field without a log line.
    if (o.contains("time") && !ReadTime(o["time"], time)) Bad({}, "time");
    if (o.contains("type") && !ReadType(o["type"], type)) Bad({}, "type");
    return *this;
}

void SingleRaceHandleData::InsertNode(int id, const Node& node) {
    // With three nodes, id -2 becomes 0 and id 9 becomes 3, which is the end. Nothing is sorted,
    // so the caller must pick a position that keeps the times in order.
    const size_t at = static_cast<size_t>(std::clamp<int64_t>(id, 0, static_cast<int64_t>(nodes.size())));
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(at), node);
}

// The ordered JSON type writes the keys in the order they are assigned here. They must match the
// keys in Parse letter for letter, "coutryCode" included. Both strings must be valid UTF-8, or
// dump throws.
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

SingleRaceHandleData& SingleRaceHandleData::Parse(std::string_view json, std::string_view source) {
    const Json o = Json::parse(json, nullptr, false);
    if (!o.is_object()) {
        Debug::LogWarning(Where(source) + ": not a JSON object; nothing read");
        return *this;
    }
    if (o.contains("character")) {
        int n = 0;
        if (ReadInt(o["character"], n))
            character = static_cast<Characters::CharacterType>(n);
        else
            Bad(source, "character");
    }
    if (o.contains("themeId") && !ReadInt(o["themeId"], themeId)) Bad(source, "themeId");
    if (o.contains("nodes")) {
        if (o["nodes"].is_array()) {
            // The old inputs go only once the new value is known to be an array. An empty array
            // therefore empties the list, while a value of another type keeps it.
            nodes.clear();
            int dropped = 0;
            for (const Json& n : o["nodes"]) {
                Node node;
                // Both keys are required here, unlike in Node::Parse, since a new node has no
                // earlier value worth keeping. The order of the tests ensures that a key is looked
                // up only when it exists.
                if (!n.is_object() || !n.contains("time") || !n.contains("type") ||
                    !ReadTime(n["time"], node.time) || !ReadType(n["type"], node.type)) {
                    ++dropped;
                    continue;
                }
                nodes.push_back(node);
            }
            if (dropped > 0)
                Debug::LogWarning(Where(source) + ": " + std::to_string(dropped) +
                                  " unreadable nodes (a time that is not a finite number from 0 on, or an "
                                  "unknown type) dropped");
        } else {
            Bad(source, "nodes");
        }
    }
    if (o.contains("playerName")) {
        if (o["playerName"].is_string())
            playerName = o["playerName"].get<std::string>();
        else
            Bad(source, "playerName");
    }
    if (o.contains("coutryCode")) {
        if (o["coutryCode"].is_string())
            coutryCode = o["coutryCode"].get<std::string>();
        else
            Bad(source, "coutryCode");
    }
    if (o.contains("time") && !ReadInt(o["time"], time)) Bad(source, "time");
    return *this;
}
