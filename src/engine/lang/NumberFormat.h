#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number to text as the original runtime's invariant culture does it. Floating-point values are first
// cut to 15 significant digits (double) or 7 (float), rounding the exact binary value half away from
// zero; the format's own precision then rounds those digits half away from zero again.
// A value that rounds to zero loses its minus sign ("-0" prints as "0"), as older runtimes did.

namespace engine {

/// Default text of a float: up to 7 significant digits, exponent form ("1E-05") below 1e-4 and from 1e7.
std::string FloatToString(float value);
/// Default text of a double: up to 15 significant digits, exponent form below 1e-4 and from 1e15.
std::string DoubleToString(double value);

/// Rounds to the nearest integer, ties to the even neighbour (the original's Math.Round).
double RoundHalfEven(double value);
/// Rounds to `digits` decimals (0-15, clamped with a warning) by scaling, rounding ties to even and
/// scaling back, as the original does; the scaled double decides ties (2.665 -> 2.66, 1.005 -> 1).
double RoundHalfEven(double value, int digits);

/// Formats a signed integer of `byteWidth` bytes (the width decides "X" of negatives) with a standard
/// format (D, X, N, F, P, G with optional precision) or a custom one ("00", "#,0", "0.0", "0%");
/// false when the format is not understood.
bool TryFormatInteger(int64_t value, int byteWidth, std::string_view format, std::string& out);
/// Formats an unsigned integer as TryFormatInteger does.
bool TryFormatUnsigned(uint64_t value, std::string_view format, std::string& out);
/// Formats a floating-point value taken at `precision` significant digits (15 for double, 7 for float)
/// with N, F, P, G or a custom format; false when the format is not understood. A G precision beyond
/// `precision` takes the value at 9 digits for a float, 17 for a double.
bool TryFormatReal(double value, int precision, std::string_view format, std::string& out);

}  // namespace engine
