/*
 * Converts one outfit record to and from JSON, and colours to and from comma-separated text. Parse
 * and ToJson use the same member names, so what one writes the other reads back. Problems in the
 * input are logged or replaced by defaults rather than reported to the caller, which means Parse
 * returns the same object whether or not the text was usable.
 */
#include "core/catalogue/CharacterTheme.h"

#include <cstdint>
#include <vector>

#include "core/catalogue/JsonFields.h"
#include "core/text/Localization.h"
#include "engine/core/Debug.h"
#include "engine/lang/Format.h"
#include "engine/lang/Parse.h"

using nlohmann::ordered_json;

namespace {

// An absent or null colour leaves the field alone, and so does a value that is not an object, with
// a warning.
void ReadColor(const ordered_json& obj, const char* name, engine::Color32& field, std::string_view where) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_object()) {
        engine::Debug::LogWarning(std::string(where) + ": member \"" + name +
                                  "\" is not a colour; it is ignored");
        return;
    }
    auto channel = [&](const char* c, std::uint8_t& out) {
        // Starts from the present channel, so a channel the object lacks keeps its value.
        int value = out;
        JsonFields::ReadInt(*it, c, value, where);
        if (value < 0 || value > 255) {
            engine::Debug::LogWarning(std::string(where) + ": colour channel out of 0..255; it is clamped");
            // Clamped before the narrowing cast, which would otherwise wrap: 300 becomes 255 here
            // instead of 44, and -5 becomes 0.
            value = value < 0 ? 0 : 255;
        }
        out = static_cast<std::uint8_t>(value);
    };
    channel("r", field.r);
    channel("g", field.g);
    channel("b", field.b);
    channel("a", field.a);
}

ordered_json ColorJson(const engine::Color32& c) {
    // Every inner pair starts with a string, so the JSON library builds an object from these
    // braces, not an array.
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

}  // namespace

CharacterTheme& CharacterTheme::Parse(std::string_view json) {
    const std::string where = "Outfit record";
    std::optional<ordered_json> parsed = JsonFields::ParseText(json);
    if (!parsed || !parsed->is_object()) {
        engine::Debug::LogWarning(where + " is not a JSON object; it stays as it was");
        return *this;
    }
    const ordered_json& obj = *parsed;
    JsonFields::ReadInt(obj, "price", price, where);
    JsonFields::ReadInt(obj, "unlockType", unlockType, where);
    ReadColor(obj, "buttonBgColor", buttonBgColor, where);
    ReadColor(obj, "buttonIconColor", buttonIconColor, where);
    JsonFields::ReadString(obj, "s_title", s_title, where);
    JsonFields::ReadInt(obj, "uiPriority", uiPriority, where);
    return *this;
}

std::string CharacterTheme::ToJson() const {
    ordered_json obj;
    obj["price"] = price;
    obj["unlockType"] = unlockType;
    obj["buttonBgColor"] = ColorJson(buttonBgColor);
    obj["buttonIconColor"] = ColorJson(buttonIconColor);
    obj["s_title"] = s_title;
    obj["uiPriority"] = uiPriority;
    return JsonFields::Dump(obj);
}

std::string CharacterTheme::Color32ToString(const engine::Color32& color) {
    // Cast to int so the channels are formatted as numbers; an 8-bit type can be taken for a
    // character.
    return engine::Format("{0},{1},{2},{3}", static_cast<int>(color.r), static_cast<int>(color.g),
                          static_cast<int>(color.b), static_cast<int>(color.a));
}

engine::Color32 CharacterTheme::StringToColor32(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // The last piece has no comma after it and takes the rest of the text; "1,2,3" gives three
        // pieces.
        pieces.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Pieces beyond the fourth are ignored.
    if (text.empty() || pieces.size() < 4) return engine::Color32();
    auto channel = [&](size_t i) -> std::uint8_t {
        int value = 0;
        // An out-of-range number becomes 0 and is not clamped as in the JSON reader:
        // "255,300,0,128" gives 255, 0, 0, 128.
        if (!engine::TryParseInt(pieces[i], value) || value < 0 || value > 255) return 0;
        return static_cast<std::uint8_t>(value);
    };
    return engine::Color32(channel(0), channel(1), channel(2), channel(3));
}

std::string CharacterTheme::Title() const {
    // Looked up on each call; only the key is stored.
    return Localization::Get(s_title);
}
