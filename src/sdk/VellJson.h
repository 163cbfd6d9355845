#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// The small JSON reader and writer of the SDK bridge, the server replies and the request bodies.
/// Reading is lenient (a stray comma is skipped, a string may end at the end of the text, text after
/// the first value is ignored); what it cannot read gives null, never an error.
class VellJson {
public:
    /// A read value: objects keep their members in the order read.
    using Value = nlohmann::ordered_json;

    /// The deepest nesting of objects and arrays a text may have; deeper text reads as null whole.
    static constexpr int kMaxDepth = 512;

    /// The value of a JSON text; null for a text that does not start with a value. Numbers with a
    /// decimal point or an exponent read as doubles, other numbers as 64-bit integers (0 when they do
    /// not parse); \u escapes are UTF-16 code units and come out as UTF-8.
    static Value Deserialize(std::string_view json);
    /// Compact JSON text of a value; characters outside 32..126 are written as \u escapes of their
    /// UTF-16 code units (é gives \u00e9), doubles in the runtime's default text form.
    static std::string Serialize(const Value& obj);
};
