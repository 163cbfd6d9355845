#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// One argument or answer of a native SDK call: nothing, or a boxed value of a fixed width (the
/// widths native code tells apart: bool, 32-bit int, 64-bit long, float, double, text).
class NativeValue {
public:
    /// The kinds of value, each with the letter a call signature uses for it.
    enum class Type { Null, Bool, Int, Long, Float, Double, String };

    /// No value (null).
    NativeValue() = default;
    /// A boolean.
    NativeValue(bool value) : value_(value) {}
    /// A 32-bit int.
    NativeValue(int value) : value_(static_cast<int32_t>(value)) {}
    /// A 64-bit long.
    NativeValue(long value) : value_(static_cast<int64_t>(value)) {}
    /// A 64-bit long.
    NativeValue(long long value) : value_(static_cast<int64_t>(value)) {}
    /// A float.
    NativeValue(float value) : value_(value) {}
    /// A double.
    NativeValue(double value) : value_(value) {}
    /// A text (null pointers give an empty text).
    NativeValue(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
    /// A text.
    NativeValue(std::string value) : value_(std::move(value)) {}
    /// A text.
    NativeValue(std::string_view value) : value_(std::string(value)) {}

    /// The kind of value held.
    Type type() const { return static_cast<Type>(value_.index()); }
    /// Whether no value is held.
    bool isNull() const { return type() == Type::Null; }
    /// The signature letter: z bool, i int, j long, f float, d double, s text, n null.
    char code() const;

    /// The bool, or `fallback` for any other kind.
    bool AsBool(bool fallback = false) const;
    /// The int (or a long that fits), or `fallback`.
    int AsInt(int fallback = 0) const;
    /// The long or int, or `fallback`.
    int64_t AsLong(int64_t fallback = 0) const;
    /// Any number as a double, or `fallback`.
    double AsDouble(double fallback = 0.0) const;
    /// The text, or `fallback` for any other kind.
    std::string AsString(std::string fallback = {}) const;
    /// A readable form for logs: null, true, 8, 8L, 1.5f, 1.5, "text".
    std::string ToString() const;

    /// Same kind and same value.
    bool operator==(const NativeValue& other) const = default;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string> value_;
};

}  // namespace platform
