#pragma once

#include <cstdint>
#include <string_view>

// Text to value conversions with the original runtime's invariant-culture rules. The Try forms fail
// quietly (value set to zero/false); the Parse forms log a warning and return the caller's default.

namespace engine {

/// Whether `c` is white space to the number and bool parsers (space, tab, line feed, vertical tab, form feed,
/// CR).
bool IsWhiteSpace(char c);
/// `text` without leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);

/// Parses a decimal int with optional surrounding white space and one leading sign; overflow fails.
bool TryParseInt(std::string_view text, int& value);
/// Parses an int as TryParseInt does; on failure logs and returns `fallback`.
int ParseInt(std::string_view text, int fallback = 0);
/// Parses a decimal 64-bit integer with optional surrounding white space and one leading sign.
bool TryParseInt64(std::string_view text, int64_t& value);
/// Parses a 64-bit integer as TryParseInt64 does; on failure logs and returns `fallback`.
int64_t ParseInt64(std::string_view text, int64_t fallback = 0);

/// Parses a float: sign, digits with ',' group separators, '.', exponent, "Infinity", "-Infinity", "NaN".
bool TryParseFloat(std::string_view text, float& value);
/// Parses a double like TryParseFloat; a finite text beyond the double range fails, a tiny one gives zero.
bool TryParseDouble(std::string_view text, double& value);

/// Parses "true" or "false" in any letter case, with surrounding white space.
bool TryParseBool(std::string_view text, bool& value);

}  // namespace engine
