/*
 * Turns separated text into lists and tables, and converts lists of numbers and flags to and from
 * text. The parsers cut the text with Split and convert the pieces through TryInt and TryFlag.
 * They differ in how they treat a bad piece: the table parsers skip the entry, ReadNumberList
 * keeps a 0 in its place, and the convertAllStringTo methods reject the whole list. No state is
 * kept between calls.
 */
#include "core/store/Globals.h"

#include "engine/io/Application.h"
#include "engine/lang/Parse.h"

std::string Globals::GetUserDataPath() {
    return engine::Application::persistentDataPath();
}

// The pieces are views into `text`, which must outlive them. There is always one more piece than
// separators: "1,,2" gives three, the middle one empty, and an empty text gives one empty piece.
std::vector<std::string_view> Globals::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool Globals::TryInt(std::string_view text, int& value) {
    return engine::TryParseInt(text, value);
}

bool Globals::TryFlag(std::string_view text, bool& value) {
    return engine::TryParseBool(text, value);
}

std::vector<int> Globals::ReadNumberList(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, ',');
    std::vector<int> numbers(pieces.size(), 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        int n = 0;
        // A piece that does not parse keeps its 0, so later numbers hold their positions: "1,x,3"
        // gives {1, 0, 3}.
        if (TryInt(pieces[i], n)) numbers[i] = n;
    }
    return numbers;
}

OrderedDictionary<int, int> Globals::ConvertStringToIntToIntOfDict(std::string_view sourceString) {
    OrderedDictionary<int, int> dict;
    if (sourceString.empty()) return dict;
    const std::vector<std::string_view> pieces = Split(sourceString, ',');
    // Keys and values alternate, so "1,10,2,20" gives 1 to 10 and 2 to 20. A last key without a
    // value is ignored, a pair that does not parse is skipped without shifting the later ones, and
    // a repeated key takes the later value.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        int key = 0;
        int value = 0;
        if (TryInt(pieces[i], key) && TryInt(pieces[i + 1], value)) dict[key] = value;
    }
    return dict;
}

OrderedDictionary<int, bool> Globals::ConvertStringToIntBoolDictionary(std::string_view sourceString) {
    OrderedDictionary<int, bool> dict;
    if (sourceString.empty()) return dict;
    const std::vector<std::string_view> pieces = Split(sourceString, ',');
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        int key = 0;
        bool value = false;
        if (TryInt(pieces[i], key) && TryFlag(pieces[i + 1], value)) dict[key] = value;
    }
    return dict;
}

OrderedDictionary<std::string, std::string> Globals::ConvertStringToStringStringDictionary(
    std::string_view sourceString) {
    OrderedDictionary<std::string, std::string> dict;
    if (sourceString.empty()) return dict;
    const std::vector<std::string_view> pieces = Split(sourceString, ',');
    // Pieces are taken as they are, with no trimming or escaping, so a key or value cannot contain
    // a comma.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        dict[std::string(pieces[i])] = std::string(pieces[i + 1]);
    return dict;
}

OrderedDictionary<int, std::vector<int>> Globals::ConvertStringToIntToIntArrayOfDict(
    std::string_view sourceString) {
    OrderedDictionary<int, std::vector<int>> dict;
    if (sourceString.empty()) return dict;
    for (std::string_view entry : Split(sourceString, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> parts = Split(entry, '-');
        int key = 0;
        // "3-1,2;4-7" gives 3 to {1, 2} and 4 to {7}. An entry needs exactly one '-', so one with
        // a negative number is dropped, as is one with nothing after the dash.
        if (parts.size() != 2 || parts[1].empty() || !TryInt(parts[0], key)) continue;
        dict[key] = ReadNumberList(parts[1]);
    }
    return dict;
}

std::vector<std::string> Globals::convertAllIntToString(const std::vector<int>& array) {
    std::vector<std::string> out;
    out.reserve(array.size());
    for (int n : array)
        out.push_back(std::to_string(n));
    return out;
}

std::vector<std::string> Globals::convertAllBoolToString(const std::vector<bool>& array) {
    std::vector<std::string> out;
    out.reserve(array.size());
    for (bool b : array)
        out.push_back(FlagText(b));
    return out;
}

// All or nothing: one bad piece gives nullopt, while an empty input gives an empty list, so
// callers can tell the two apart.
std::optional<std::vector<int>> Globals::convertAllStringToInt(const std::vector<std::string>& array) {
    std::vector<int> out;
    out.reserve(array.size());
    for (const std::string& piece : array) {
        int n = 0;
        if (!TryInt(piece, n)) return std::nullopt;
        out.push_back(n);
    }
    return out;
}

// Follows the same all-or-nothing rule as convertAllStringToInt.
std::optional<std::vector<bool>> Globals::convertAllStringToBool(const std::vector<std::string>& array) {
    std::vector<bool> out;
    out.reserve(array.size());
    for (const std::string& piece : array) {
        bool b = false;
        if (!TryFlag(piece, b)) return std::nullopt;
        out.push_back(b);
    }
    return out;
}
