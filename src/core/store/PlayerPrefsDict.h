#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/collections/OrderedDictionary.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/EnumTable.h"

/// A typed front over the engine's settings store. The values stay in the settings store; every first
/// write of a key also enters the key's type in a type table, which the profile carries in its save
/// file as the text of ToSimpleJson and merges back with SimpleParse. Keys in both text forms are
/// escaped ("\u002c" for ",", "\u003a" for ":", "\u0022" for a quote, "\u005c" for a backslash), so
/// a key holding those characters survives; texts written before escaping read as they always did.
class PlayerPrefsDict {
public:
    /// The stored type of a key.
    enum class SaveType { Int = 0, Float = 1, String = 2 };

    /// Whether the settings store holds `key`.
    static bool HasKey(std::string_view key);
    /// The stored integer, or 0.
    static int GetInt(std::string_view key);
    /// The stored integer, or `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue);
    /// Enters the key as Int if new, then stores the integer.
    static void SetInt(std::string_view key, int value);
    /// Whether the stored integer is 1 (a missing key reads false).
    static bool GetBool(std::string_view key);
    /// Whether the stored integer is 1 (a missing key reads `defaultValue`).
    static bool GetBool(std::string_view key, bool defaultValue);
    /// Enters the key as Int if new, then stores 1 or 0.
    static void SetBool(std::string_view key, bool value);
    /// The stored float, or 0.
    static float GetFloat(std::string_view key);
    /// The stored float, or `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue);
    /// Enters the key as Float if new, then stores the float.
    static void SetFloat(std::string_view key, float value);
    /// The stored text, or the empty text.
    static std::string GetString(std::string_view key);
    /// The stored text, or `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    /// Enters the key as String if new, then stores the text.
    static void SetString(std::string_view key, std::string_view value);
    /// The stored date, or the current local time when it is missing or does not parse.
    static engine::DateTime GetDateTime(std::string_view key);
    /// The stored date, or `defaultValue` when it is missing or does not parse.
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue);
    /// Enters the key as String if new, then stores the date's invariant text ("06/15/2024 14:03:09").
    static void SetDateTime(std::string_view key, engine::DateTime value);
    /// Removes the key from the type table and from the settings store.
    static void DeleteKey(std::string_view key);
    /// Clears the type table, then every key of the settings store.
    static void DeleteAll();

    /// The type table as text: {"Score":0,"DeviceUid":2,"stamp":N} with N the server time stamp.
    static std::string ToSimpleJson();
    /// Merges a type-table text into the type table (known keys keep their type; "stamp" is skipped).
    /// Returns false, keeping what was entered before, when a type is not an integer.
    static bool SimpleParse(std::string_view json);
    /// The current values of the typed keys as text, in the shape of ToSimpleJson.
    static std::string ToJson();
    /// Writes the values of a ToJson text back to the settings store (typed keys only).
    static void Parse(std::string_view json);

    /// The type table, in its order.
    static const OrderedDictionary<std::string, SaveType>& dict();
    /// Where the "stamp" of ToSimpleJson comes from: the last server time stamp (0 until set, and
    /// after Engine::Reset). The online services wire it when they start.
    static void SetStampSource(std::function<int64_t()> source);

private:
    static void Enter(std::string_view key, SaveType type);
};

/// Names of the stored types.
template <>
struct engine::EnumTable<PlayerPrefsDict::SaveType> {
    using T = PlayerPrefsDict::SaveType;
    /// Type names.
    static constexpr std::pair<T, const char*> entries[] = {
        {T::Int, "Int"}, {T::Float, "Float"}, {T::String, "String"}};
};
