#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/OrderedDictionary.h"
#include "core/util/EnumLookup.h"
#include "engine/lang/EnumTable.h"

/// Converters between tables and the one-line texts the profile saves them as ("3,10,7,0",
/// "Name-1,2,3;Other-0"). Pure functions. Readers never fail: they drop what does not parse. There
/// is no quoting: a text holding "," (or ";" and "-" in the array form) does not survive a round trip.
/// Writers take any table whose entries are (key, value) pairs and walk it in its own order.
class Globals {
public:
    /// The folder of the save file (the persistent data folder).
    static std::string GetUserDataPath();

    /// Integer-to-integer table as "key,value,key,value".
    template <class Map>
    static std::string ConvertIntAndIntDictToString(const Map& sourceDict);
    /// Reads "key,value,..." pairs whose pieces both parse as integers.
    static OrderedDictionary<int, int> ConvertStringToIntToIntOfDict(std::string_view sourceString);
    /// Integer-to-flag table as "key,True,key,False".
    template <class Map>
    static std::string ConvertIntBoolDictionaryToString(const Map& sourceDict);
    /// Reads "key,flag,..." pairs (flags in any case, white space allowed).
    static OrderedDictionary<int, bool> ConvertStringToIntBoolDictionary(std::string_view sourceString);
    /// Text-to-text table as "key,value,...".
    template <class Map>
    static std::string ConvertStringStringDictionaryToString(const Map& sourceDict);
    /// Reads "key,value,..." pairs as they stand.
    static OrderedDictionary<std::string, std::string> ConvertStringToStringStringDictionary(
        std::string_view sourceString);

    /// Enum-to-integer table as "Name,value,...".
    template <class Map>
    static std::string ConvertEnumAndIntDictToString(const Map& sourceDict);
    /// Reads "Name,value,..." pairs whose name K declares and whose value is an integer.
    template <engine::EnumNames K>
    static OrderedDictionary<K, int> ConvertStringToEnumToIntOfDict(std::string_view sourceString);
    /// Enum-to-flag table as "Name,True,...".
    template <class Map>
    static std::string ConvertEnumAndBoolDictToString(const Map& sourceDict);
    /// Reads "Name,flag,..." pairs whose name K declares and whose flag parses.
    template <engine::EnumNames K>
    static OrderedDictionary<K, bool> ConvertStringToEnumToBoolOfDict(std::string_view sourceString);
    /// Enum-to-integer-array table as "Name-1,2,3;Other-0".
    template <class Map>
    static std::string ConvertEnumAndIntArrayOfDictToString(const Map& sourceDict);
    /// Reads "Name-1,2;Other-0"; a number that does not parse leaves 0 in its place.
    template <engine::EnumNames K>
    static OrderedDictionary<K, std::vector<int>> ConvertStringToEnumToIntArrayOfDict(
        std::string_view sourceString);
    /// Reads "4-1,2;9-0" (integer keys).
    static OrderedDictionary<int, std::vector<int>> ConvertStringToIntToIntArrayOfDict(
        std::string_view sourceString);

    /// Each integer in decimal.
    static std::vector<std::string> convertAllIntToString(const std::vector<int>& array);
    /// Each flag as "True" or "False".
    static std::vector<std::string> convertAllBoolToString(const std::vector<bool>& array);
    /// Each piece as an integer; nullopt (a format error) when any piece does not parse.
    static std::optional<std::vector<int>> convertAllStringToInt(const std::vector<std::string>& array);
    /// Each piece as a flag; nullopt (a format error) when any piece does not parse.
    static std::optional<std::vector<bool>> convertAllStringToBool(const std::vector<std::string>& array);

private:
    static const char* FlagText(bool value) { return value ? "True" : "False"; }
    // `text` split at every `separator`, empty pieces kept.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    template <class Map, class KeyText, class ValueText>
    static std::string JoinPairs(const Map& sourceDict, KeyText keyText, ValueText valueText);
    template <class Map, class KeyText>
    static std::string JoinArrays(const Map& sourceDict, KeyText keyText);
    template <engine::EnumNames K>
    static std::string EnumText(K key);
    static bool TryInt(std::string_view text, int& value);
    static bool TryFlag(std::string_view text, bool& value);
    static std::vector<int> ReadNumberList(std::string_view text);
};

template <class Map, class KeyText, class ValueText>
std::string Globals::JoinPairs(const Map& sourceDict, KeyText keyText, ValueText valueText) {
    std::string out;
    for (const auto& [key, value] : sourceDict) {
        out += keyText(key);
        out += ',';
        out += valueText(value);
        out += ',';
    }
    if (!out.empty()) out.pop_back();
    return out;
}

template <class Map, class KeyText>
std::string Globals::JoinArrays(const Map& sourceDict, KeyText keyText) {
    std::string out;
    for (const auto& [key, numbers] : sourceDict) {
        std::string list;
        for (int n : numbers) {
            list += std::to_string(n);
            list += ',';
        }
        if (!list.empty()) list.pop_back();
        out += keyText(key);
        out += '-';
        out += list;
        out += ';';
    }
    if (!out.empty()) out.pop_back();
    return out;
}

template <engine::EnumNames K>
std::string Globals::EnumText(K key) {
    // A value without a name is written as its number, which no reader takes back.
    return engine::EnumToString(key);
}

template <class Map>
std::string Globals::ConvertIntAndIntDictToString(const Map& sourceDict) {
    return JoinPairs(
        sourceDict, [](int k) { return std::to_string(k); }, [](int v) { return std::to_string(v); });
}

template <class Map>
std::string Globals::ConvertIntBoolDictionaryToString(const Map& sourceDict) {
    return JoinPairs(
        sourceDict, [](int k) { return std::to_string(k); }, [](bool v) { return FlagText(v); });
}

template <class Map>
std::string Globals::ConvertStringStringDictionaryToString(const Map& sourceDict) {
    return JoinPairs(
        sourceDict, [](const std::string& k) { return k; }, [](const std::string& v) { return v; });
}

template <class Map>
std::string Globals::ConvertEnumAndIntDictToString(const Map& sourceDict) {
    return JoinPairs(
        sourceDict, [](auto k) { return EnumText(k); }, [](int v) { return std::to_string(v); });
}

template <class Map>
std::string Globals::ConvertEnumAndBoolDictToString(const Map& sourceDict) {
    return JoinPairs(
        sourceDict, [](auto k) { return EnumText(k); }, [](bool v) { return FlagText(v); });
}

template <class Map>
std::string Globals::ConvertEnumAndIntArrayOfDictToString(const Map& sourceDict) {
    return JoinArrays(sourceDict, [](auto k) { return EnumText(k); });
}

template <engine::EnumNames K>
OrderedDictionary<K, int> Globals::ConvertStringToEnumToIntOfDict(std::string_view sourceString) {
    OrderedDictionary<K, int> dict;
    if (sourceString.empty()) return dict;
    const std::vector<std::string_view> pieces = Split(sourceString, ',');
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        K key{};
        int value = 0;
        if (EnumLookup::FindByName(pieces[i], key) && TryInt(pieces[i + 1], value)) dict[key] = value;
    }
    return dict;
}

template <engine::EnumNames K>
OrderedDictionary<K, bool> Globals::ConvertStringToEnumToBoolOfDict(std::string_view sourceString) {
    OrderedDictionary<K, bool> dict;
    if (sourceString.empty()) return dict;
    const std::vector<std::string_view> pieces = Split(sourceString, ',');
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        K key{};
        bool value = false;
        if (EnumLookup::FindByName(pieces[i], key) && TryFlag(pieces[i + 1], value)) dict[key] = value;
    }
    return dict;
}

template <engine::EnumNames K>
OrderedDictionary<K, std::vector<int>> Globals::ConvertStringToEnumToIntArrayOfDict(
    std::string_view sourceString) {
    OrderedDictionary<K, std::vector<int>> dict;
    if (sourceString.empty()) return dict;
    for (std::string_view entry : Split(sourceString, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> parts = Split(entry, '-');
        K key{};
        if (parts.size() != 2 || parts[1].empty() || !EnumLookup::FindByName(parts[0], key)) continue;
        dict[key] = ReadNumberList(parts[1]);
    }
    return dict;
}
