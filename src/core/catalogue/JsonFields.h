#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lang/EnumTable.h"

/// Reads and writes the members of the catalogue records' JSON objects without ever throwing: a member
/// of the wrong kind is logged (with `where` naming the record) and leaves the field as it was.
class JsonFields {
public:
    /// Parses a JSON text; nullopt (without logging) when it does not parse.
    static std::optional<nlohmann::ordered_json> ParseText(std::string_view text);
    /// One-line text of a JSON value; invalid UTF-8 is replaced rather than failing.
    static std::string Dump(const nlohmann::ordered_json& value);

    /// Reads an integer member that fits 32 bits.
    static void ReadInt(const nlohmann::ordered_json& obj, const char* name, int& field,
                        std::string_view where);
    /// Reads a number member as a float.
    static void ReadFloat(const nlohmann::ordered_json& obj, const char* name, float& field,
                          std::string_view where);
    /// Reads a true/false member.
    static void ReadBool(const nlohmann::ordered_json& obj, const char* name, bool& field,
                         std::string_view where);
    /// Reads a text member.
    static void ReadString(const nlohmann::ordered_json& obj, const char* name, std::string& field,
                           std::string_view where);

    /// Reads an enum written as its number; only numbers of named members are taken.
    template <engine::EnumNames E>
    static void ReadEnum(const nlohmann::ordered_json& obj, const char* name, E& field,
                         std::string_view where) {
        int number = 0;
        bool present = false;
        if (!ReadIntMember(obj, name, number, present, where) || !present) return;
        for (const auto& entry : engine::EnumTable<E>::entries) {
            if (static_cast<int>(entry.first) == number) {
                field = entry.first;
                return;
            }
        }
        LogBadMember(where, name, "is not a known value");
    }

    /// Finds an enum member by its exact declared name (numbers are not accepted).
    template <engine::EnumNames E>
    static bool TryGetByName(std::string_view text, E& value) {
        for (const auto& entry : engine::EnumTable<E>::entries) {
            if (text == entry.second) {
                value = entry.first;
                return true;
            }
        }
        return false;
    }

private:
    static bool ReadIntMember(const nlohmann::ordered_json& obj, const char* name, int& value, bool& present,
                              std::string_view where);
    static void LogBadMember(std::string_view where, const char* name, const char* problem);
};
