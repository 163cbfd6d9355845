#pragma once

#include <string_view>

namespace engine {

/// What a curve or clip does outside its time range.
enum class WrapMode {
    /// The owner's default (a curve clamps).
    Default = 0,
    /// Stops at the end (same value as Clamp).
    Once = 1,
    /// Holds the end value.
    Clamp = 1,
    /// Starts again from the beginning.
    Loop = 2,
    /// Runs back and forth.
    PingPong = 4,
    /// Holds the end value for ever.
    ClampForever = 8,
};

/// The text form of a wrap mode ("Once" for 1); "" for a value outside the enum.
std::string_view WrapModeName(WrapMode mode);
/// Parses a wrap mode by exact name (either of "Once" and "Clamp") or by number; false (mode
/// unchanged) for anything else.
bool TryParseWrapMode(std::string_view text, WrapMode& mode);

}  // namespace engine
