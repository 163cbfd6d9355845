/*
 * Holds the parts of the mapper that need no template: parsing, dumping, logging and unwrapping.
 * Bad JSON is turned into a log line and an empty result.
 */
#include "engine/data/JsonMap.h"

#include "engine/core/Debug.h"

namespace engine {

std::optional<JsonMap::Json> JsonMap::Parse(std::string_view text, std::string_view source) {
    // With exceptions off, the parser reports bad text as a discarded value.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Debug::LogError(std::string(source) + " is not valid JSON");
        return std::nullopt;
    }
    return doc;
}

std::string JsonMap::Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const char* JsonMap::TypeName(const Json& value) {
    return value.type_name();
}

void JsonMap::LogMismatch(std::string_view where, std::string_view expected, const Json& found) {
    Debug::LogWarning("JSON " + std::string(where) + ": expected " + std::string(expected) + ", found " +
                      TypeName(found) + "; the default is kept");
}

// A parsed string lands in `scratch`, so the caller must keep that alive while using the result.
// The string "[1,2]" yields an array; values that are not strings are returned in place.
const JsonMap::Json* JsonMap::Unwrap(const Json& value, Json& scratch, std::string_view where) {
    if (!value.is_string()) return &value;
    const std::string& text = value.get_ref<const std::string&>();
    scratch = Json::parse(text.begin(), text.end(), nullptr, false);
    if (scratch.is_discarded()) {
        Debug::LogWarning("JSON " + std::string(where) +
                          ": the string does not hold JSON; the default is kept");
        return nullptr;
    }
    return &scratch;
}

}  // namespace engine
