#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"

namespace engine {

/// Integer types that format as numbers; char formats as a character and bool as "True"/"False".
template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

/// One argument of Format: an integer, float, double, bool, char, text, DateTime or TimeSpan.
/// Text is viewed, not copied: build arguments in the expression that formats them.
class FormatArg {
public:
    /// An integer of any width; the width decides the hexadecimal form of negatives.
    template <FormatInteger T>
    FormatArg(T value) : width_(static_cast<uint8_t>(sizeof(T))) {
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }
    /// A bool, shown as "True" or "False" whatever the format.
    FormatArg(bool value) : value_(value) {}
    /// A character, shown as itself whatever the format.
    FormatArg(char value) : value_(value) {}
    /// A float, taken at 7 significant digits.
    FormatArg(float value) : value_(value) {}
    /// A double, taken at 15 significant digits.
    FormatArg(double value) : value_(value) {}
    /// Text; null shows as empty, as a null string does in the original.
    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    /// Text, shown as itself whatever the format.
    FormatArg(std::string_view text) : value_(text) {}
    /// Text, shown as itself whatever the format.
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    /// A date, formatted with DateTime formats.
    FormatArg(DateTime value) : value_(value) {}
    /// An interval, formatted with TimeSpan formats.
    FormatArg(TimeSpan value) : value_(value) {}
    /// Other pointers are refused rather than silently shown as a bool.
    template <typename T>
    requires(!std::same_as<std::remove_cv_t<T>, char>) FormatArg(T*)
    = delete;

    /// The argument's text in `format` ("" for the default); false when the format is not understood.
    bool TryFormat(std::string_view format, std::string& out) const;
    /// The argument's text in `format`; a format that is not understood logs and gives the default text.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<int64_t, uint64_t, float, double, bool, char, std::string_view, DateTime, TimeSpan> value_;
    uint8_t width_ = 8;
};

}  // namespace engine
