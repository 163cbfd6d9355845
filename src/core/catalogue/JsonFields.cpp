/*
 * Turns JSON text into values and copies single members into typed fields, so that bad data costs
 * one member and not the whole record. The readers share one pattern: a missing or null member is
 * skipped silently, a member of the right kind is stored, and another kind goes to LogBadMember
 * with the field untouched. Defaults the caller put in the fields beforehand therefore survive.
 */
#include "core/catalogue/JsonFields.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"

using nlohmann::ordered_json;

std::optional<ordered_json> JsonFields::ParseText(std::string_view text) {
    // With exceptions turned off by the last argument, a syntax error yields a discarded value,
    // which must be tested for before use.
    ordered_json parsed = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string JsonFields::Dump(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

void JsonFields::LogBadMember(std::string_view where, const char* name, const char* problem) {
    engine::Debug::LogWarning(std::string(where) + ": member \"" + name + "\" " + problem +
                              "; it is ignored");
}

// True means only that nothing was wrong, so callers must also check `present` before using
// `value`.
bool JsonFields::ReadIntMember(const ordered_json& obj, const char* name, int& value, bool& present,
                               std::string_view where) {
    present = false;
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return true;
    present = true;
    // A number written as 3.0 is parsed as floating point and is refused here.
    if (it->is_number_integer()) {
        // Clamping keeps huge unsigned numbers from wrapping: 18446744073709551615 would become -1
        // and pass the range check below.
        const int64_t wide = it->is_number_unsigned()
                                 ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                                 : it->get<int64_t>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(wide);
            return true;
        }
        LogBadMember(where, name, "does not fit a 32-bit integer");
        return false;
    }
    LogBadMember(where, name, "is not an integer");
    return false;
}

void JsonFields::ReadInt(const ordered_json& obj, const char* name, int& field, std::string_view where) {
    int value = 0;
    bool present = false;
    if (ReadIntMember(obj, name, value, present, where) && present) field = value;
}

void JsonFields::ReadFloat(const ordered_json& obj, const char* name, float& field, std::string_view where) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    // Integers count as numbers too, so 2 is read as 2.0f.
    if (it->is_number()) {
        field = it->get<float>();
        return;
    }
    LogBadMember(where, name, "is not a number");
}

void JsonFields::ReadBool(const ordered_json& obj, const char* name, bool& field, std::string_view where) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    if (it->is_boolean()) {
        field = it->get<bool>();
        return;
    }
    LogBadMember(where, name, "is not true or false");
}

void JsonFields::ReadString(const ordered_json& obj, const char* name, std::string& field,
                            std::string_view where) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    if (it->is_string()) {
        field = it->get<std::string>();
        return;
    }
    LogBadMember(where, name, "is not a text");
}
