#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/lang/Parse.h"

namespace engine {

/// Name table of an enum. Declare it once next to the enum (from any namespace), gaps allowed:
///     template <> struct engine::EnumTable<Lane> {
///         static constexpr std::pair<Lane, const char*> entries[] = {
///             {Lane::Left, "Left"}, {Lane::Right, "Right"}};
///     };
template <typename E>
struct EnumTable {};

/// An enum that has a name table.
template <typename E>
concept EnumNames = std::is_enum_v<E> && requires {
    { std::size(EnumTable<E>::entries) } -> std::convertible_to<std::size_t>;
};

/// The name of `value`, or its number as decimal text when the table has no name for it.
template <EnumNames E>
std::string EnumToString(E value) {
    for (const auto& entry : EnumTable<E>::entries) {
        if (entry.first == value) return entry.second;
    }
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) return std::to_string(static_cast<int64_t>(value));
    return std::to_string(static_cast<uint64_t>(value));
}

/// Parses an exact (case-sensitive) name or a decimal number fitting the underlying type, with optional
/// surrounding white space; numbers need no name, as in the original runtime. Failure sets the zero value.
template <EnumNames E>
bool TryParseEnum(std::string_view text, E& value) {
    using U = std::underlying_type_t<E>;
    value = static_cast<E>(0);
    text = TrimWhiteSpace(text);
    if (text.empty()) return false;
    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        int64_t number = 0;
        if (!TryParseInt64(text, number)) return false;
        bool fits = std::is_signed_v<U>
                        ? number >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
                              number <= static_cast<int64_t>(std::numeric_limits<U>::max())
                        : number >= 0 && static_cast<uint64_t>(number) <=
                                             static_cast<uint64_t>(std::numeric_limits<U>::max());
        if (!fits) return false;
        value = static_cast<E>(static_cast<U>(number));
        return true;
    }
    for (const auto& entry : EnumTable<E>::entries) {
        if (text == entry.second) {
            value = entry.first;
            return true;
        }
    }
    return false;
}

}  // namespace engine
