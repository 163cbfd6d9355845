/*
 * Formats integers and reals as text without using the locale, and rounds doubles half to even.
 * Apart from the plain integer forms D, X and G without a precision, a value first becomes a
 * Digits record, is rounded in decimal there, and is then written by AppendFixed, AppendGeneral or
 * AppendCustom. ParseStandard decides between a standard letter format and a custom picture. The
 * public TryFormat functions clear the output before they start, and the Append helpers add to
 * what is there.
 */
#include "engine/lang/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// A decimal number by its significant digits: value = 0.d1d2d3... x 10^scale.
struct Digits {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    // Position of the decimal point relative to the first digit: 1200 is "12" with scale 4, and
    // 0.05 is "5" with scale -1.
    int scale = 0;
};

// Dropping trailing zeros leaves the scale alone, because the digits count from the point
// downwards. When no digit but zero remains, the sign and scale are reset too, so zero has a
// single form.
void Normalize(Digits& d) {
    size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        d = Digits{};
        return;
    }
    d.digits.resize(last + 1);
}

Digits FromMagnitude(uint64_t magnitude, bool negative) {
    Digits d;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // The scale must be taken before Normalize strips zeros: 1200 has scale 4 although only "12"
    // is kept.
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    Normalize(d);
    return d;
}

// Trailing nines would turn into zeros, so they are removed instead: "1299" becomes "13". If
// nothing is left the carry moves the point, so "999" with scale 3 becomes "1" with scale 4, which
// is 1000.
void AddOneAtTheLastDigit(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '9')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.digits = "1";
        ++d.scale;
    } else {
        ++d.digits.back();
    }
}

// Keeps `keep` significant digits, rounding half away from zero (the digits are a magnitude).
void Round(Digits& d, int keep) {
    if (d.digits.empty()) return;
    // The cut lies more than one place above the first digit, so the value is below half a unit
    // and becomes zero. A keep of 0 must go on, since 0.7 rounded to no decimals still carries up
    // to 1.
    if (keep < 0) {
        d = Digits{};
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) AddOneAtTheLastDigit(d);
    // Older runtimes drop the sign of what rounds to zero.
    Normalize(d);
}

// Significant digits that hold a finite double's exact decimal expansion: m * 2^e with m odd has at
// most 16 digits in m, times 5^-e (0.7 digit a step) or 2^e (0.3 digit a step).
int ExactDigitCount(double magnitude) {
    if (magnitude == 0) return 1;
    int exponent = 0;
    // frexp gives a fraction from 0.5 up to 1, so scaling by 2^53 yields a whole number. Its
    // trailing zero bits are then moved into the exponent, which makes m odd. For 0.5 this gives e
    // = -1 and a bound of 18 digits.
    auto mantissa = static_cast<uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
    int e = exponent - 53 + std::countr_zero(mantissa);
    return 17 + (e < 0 ? (-e * 699 + 999) / 1000 : (e * 302 + 999) / 1000);
}

// Finite values only. The value is cut to `precision` significant digits, half away from zero on its
// exact expansion (never on a shorter, already rounded text, which could round twice).
Digits FromReal(double value, int precision) {
    precision = std::clamp(precision, 1, 17);
    double magnitude = std::fabs(value);
    char buffer[800];
    // The smallest subnormal, 2^-1074, needs a bound of 768, so the cap of 780 does not shorten an
    // expansion, and the buffer still has room for the point and the exponent.
    int exact = std::min(ExactDigitCount(magnitude), 780);
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, exact - 1);
    Digits d;
    const char* p = buffer;
    // The first digit past the cut decides alone: what follows it can only add to it.
    char next = 0;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (static_cast<int>(d.digits.size()) < precision) {
            d.digits += *p;
        } else if (next == 0) {
            next = *p;
        }
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so "e+02" is read from after the plus and
    // "e-05" from the minus.
    if (p < result.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    // Scientific text has one digit before the point and Digits has none, hence the extra one:
    // 1.5e+02 becomes "15" with scale 3.
    d.scale = exponent + 1;
    d.negative = std::signbit(value);
    // A float 0.1 widens to 0.10000000149..., whose eighth digit is 0, so at 7 digits it comes
    // back as plain "1" with scale 0.
    if (next >= '5') AddOneAtTheLastDigit(d);
    Normalize(d);
    return d;
}

// Digits before the point, padded with zeros up to it: "12" with scale 4 gives "1200". Values
// below 1 give an empty string, and the caller decides whether to show a zero.
std::string IntegerDigits(const Digits& d) {
    if (d.scale <= 0) return {};
    int length = static_cast<int>(d.digits.size());
    std::string out = d.digits.substr(0, std::min(d.scale, length));
    if (d.scale > length) out.append(d.scale - length, '0');
    return out;
}

// Index 0 is the tenths place. Places outside the stored digits read as zero, so 0.05 ("5", scale
// -1) gives '0' and then '5'.
char FractionDigit(const Digits& d, int index) {
    int at = d.scale + index;
    return at < 0 || at >= static_cast<int>(d.digits.size()) ? '0' : d.digits[at];
}

void AppendGrouped(std::string& out, const std::string& integer) {
    for (size_t i = 0; i < integer.size(); ++i) {
        out += integer[i];
        // The comma depends on how many digits follow, so 1234567 gets one after the 1 and one
        // after the 4.
        size_t remaining = integer.size() - i - 1;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
}

void AppendFixed(Digits d, int decimals, bool group, std::string& out) {
    // Scale plus decimals is the number of significant digits to keep: 1234.567 with two decimals
    // keeps 6 and gives 1234.57. Rounding comes before the sign and the integer part are read,
    // because 9.996 can carry to 10.00 and -0.001 must print as 0.00 without a minus.
    Round(d, d.scale + decimals);
    if (d.negative) out += '-';
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    if (group) {
        AppendGrouped(out, integer);
    } else {
        out += integer;
    }
    if (decimals > 0) {
        out += '.';
        for (int j = 0; j < decimals; ++j)
            out += FractionDigit(d, j);
    }
}

// Fixed notation while the exponent is in -5 < x < precision, else d[.ddd]E+xx.
void AppendGeneral(const Digits& d, int precision, char exponentChar, std::string& out) {
    if (d.digits.empty()) {
        out += '0';
        return;
    }
    if (d.negative) out += '-';
    int length = static_cast<int>(d.digits.size());
    int exponent = d.scale - 1;
    // 0.0001 has exponent -4 and stays fixed, while 0.00001 becomes 1E-05. With precision 7, ten
    // million has exponent 7 and becomes 1E+07.
    if (exponent > -5 && exponent < precision) {
        if (d.scale <= 0) {
            out += "0.";
            out.append(-d.scale, '0');
            out += d.digits;
        } else {
            out += IntegerDigits(d);
            if (length > d.scale) {
                out += '.';
                out.append(d.digits, d.scale);
            }
        }
        return;
    }
    out += d.digits[0];
    if (length > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

// A letter with at most two digits of precision is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    letter = 'G';
    precision = -1;
    // An empty format means general notation at the default precision.
    if (format.empty()) return true;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) return false;
    int value = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        value = value * 10 + (format[i] - '0');
    }
    letter = c;
    // -1 marks a letter without digits, so that "N" can fall back to two decimals while "N0" asks
    // for none.
    precision = format.size() > 1 ? value : -1;
    return true;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Custom formats: '0' and '#' placeholders, the first '.', ',' for grouping (between placeholders) or
// scaling by 1000 (before the point), '%', quoted or escaped literals; sections and exponents are not
// offered.
bool AppendCustom(Digits d, std::string_view format, std::string& out) {
    int intPlaceholders = 0;
    int firstZero = -1;
    int fracPlaceholders = 0;
    int lastFracZero = -1;
    bool point = false;
    bool grouping = false;
    int pendingCommas = 0;
    int scaleCommas = 0;
    int percents = 0;
    size_t n = format.size();
    for (size_t i = 0; i < n; ++i) {
        char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (!point) {
                    // A comma counts as grouping only once another integer placeholder follows it,
                    // as in "#,##0". Commas still pending at the point or at the end scale
                    // instead: "0,," shows 12345678 as 12.
                    if (pendingCommas > 0) grouping = true;
                    pendingCommas = 0;
                    // Every integer place from the first '0' rightwards is forced, so "#00#" shows
                    // at least three digits.
                    if (c == '0' && firstZero < 0) firstZero = intPlaceholders;
                    ++intPlaceholders;
                } else {
                    if (c == '0') lastFracZero = fracPlaceholders;
                    ++fracPlaceholders;
                }
                break;
            case '.':
                if (!point) {
                    point = true;
                    scaleCommas = pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case ',':
                if (!point && intPlaceholders > 0) ++pendingCommas;
                break;
            case '%':
                ++percents;
                break;
            case '\\':
                if (++i >= n) return false;
                break;
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) return false;
                i = end;
                break;
            }
            case ';':
                return false;
            case 'E':
            case 'e':
                // An E is refused only where it would start an exponent, as in "0E0" or "0E+0";
                // elsewhere it is a literal.
                if (i + 1 < n && (format[i + 1] == '0' || ((format[i + 1] == '+' || format[i + 1] == '-') &&
                                                           i + 2 < n && format[i + 2] == '0'))) {
                    return false;
                }
                break;
            default:
                break;
        }
    }
    if (!point) scaleCommas = pendingCommas;

    // Zero keeps scale 0, because a raised scale with no digits would make IntegerDigits return
    // "00".
    if (!d.digits.empty()) d.scale += 2 * percents - 3 * scaleCommas;
    Round(d, d.scale + fracPlaceholders);

    std::string integer = IntegerDigits(d);
    int forced = firstZero >= 0 ? intPlaceholders - firstZero : 0;
    if (static_cast<int>(integer.size()) < forced) integer.insert(0, forced - integer.size(), '0');
    // Places up to the last '0' are forced, and a '#' beyond it counts only if a nonzero digit
    // stands there or further right: 1.5 in "0.0##" prints 1.5.
    int fracLength = lastFracZero + 1;
    for (int j = fracLength; j < fracPlaceholders; ++j) {
        if (FractionDigit(d, j) != '0') fracLength = j + 1;
    }

    int length = static_cast<int>(integer.size());
    // Position counts from the units digit, so a separator follows positions 3, 6 and so on, even
    // when literals sit between placeholders.
    auto emitInteger = [&](int position) {
        out += integer[length - 1 - position];
        if (grouping && position > 0 && position % 3 == 0) out += ',';
    };
    // The sign goes before any leading literal, and it is read after rounding, so a value that
    // rounded to zero has none.
    if (d.negative) out += '-';
    int k = 0;
    int j = 0;
    bool inFraction = false;
    for (size_t i = 0; i < n; ++i) {
        char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (!inFraction) {
                    // Integer digits map right to left onto the placeholders; extra ones go to the first.
                    int position = intPlaceholders - 1 - k;
                    // With "##0", 12345 writes 123 at the first placeholder, then 4 and 5. A 5
                    // writes nothing until the last one, because its length is below the earlier
                    // positions.
                    if (k == 0) {
                        for (int q = length - 1; q >= position; --q)
                            emitInteger(q);
                    } else if (position < length) {
                        emitInteger(position);
                    }
                    ++k;
                } else {
                    if (j < fracLength) out += FractionDigit(d, j);
                    ++j;
                }
                break;
            case '.':
                if (!inFraction) {
                    inFraction = true;
                    // With no integer placeholder to carry them, integer digits are written at the
                    // point: ".00" shows 12.5 as 12.50 and 0.5 as .50.
                    if (intPlaceholders == 0) {
                        for (int q = length - 1; q >= 0; --q)
                            emitInteger(q);
                    }
                    // The point is left out when no fraction digit will follow, so "0.##" shows 3
                    // as "3".
                    if (fracLength > 0) out += '.';
                }
                break;
            case ',':
                break;
            case '%':
                out += '%';
                break;
            case '\\':
                out += format[++i];
                break;
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                out.append(format.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                out += c;
                break;
        }
    }
    return true;
}

// The magnitude and sign serve the decimal forms, and `bits` serves only hexadecimal, where a
// negative is shown by its bit pattern.
bool FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, std::string_view format,
                   std::string& out) {
    out.clear();
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision))
        return AppendCustom(FromMagnitude(magnitude, negative), format, out);
    switch (Upper(letter)) {
        case 'D': {
            std::string digits = std::to_string(magnitude);
            if (negative) out += '-';
            // The precision counts digits and not the sign, so -5 in "D3" is -005.
            if (static_cast<int>(digits.size()) < precision) out.append(precision - digits.size(), '0');
            out += digits;
            return true;
        }
        case 'X': {
            const char* alphabet = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            std::string hex;
            // Runs at least once so that zero gives "0". Digits come out lowest first, so the
            // padding is appended at the end and the reversal puts it in front: 255 in "X4" gives
            // 00FF.
            do {
                hex += alphabet[bits & 15];
                bits >>= 4;
            } while (bits != 0);
            if (static_cast<int>(hex.size()) < precision) hex.append(precision - hex.size(), '0');
            out.assign(hex.rbegin(), hex.rend());
            return true;
        }
        case 'N':
            AppendFixed(FromMagnitude(magnitude, negative), precision < 0 ? 2 : precision, true, out);
            return true;
        case 'F':
            AppendFixed(FromMagnitude(magnitude, negative), precision < 0 ? 2 : precision, false, out);
            return true;
        case 'P': {
            Digits d = FromMagnitude(magnitude, negative);
            if (!d.digits.empty()) d.scale += 2;
            AppendFixed(d, precision < 0 ? 2 : precision, true, out);
            out += " %";
            return true;
        }
        case 'G':
            // Without a positive precision all digits are written and no exponent is used. With
            // one, 12345 in "G2" gives 1.2E+04.
            if (precision <= 0) {
                if (negative) out += '-';
                out += std::to_string(magnitude);
            } else {
                Digits d = FromMagnitude(magnitude, negative);
                Round(d, precision);
                AppendGeneral(d, precision, letter == 'g' ? 'e' : 'E', out);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string FloatToString(float value) {
    std::string out;
    TryFormatReal(value, 7, {}, out);
    return out;
}

std::string DoubleToString(double value) {
    std::string out;
    TryFormatReal(value, 15, {}, out);
    return out;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double below = std::floor(value);
    double fraction = value - below;
    double result = below;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, which
    // is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) result += 1;
    // Restores the sign of a zero result: -0.3 gives negative zero.
    return std::copysign(result, value);
}

double RoundHalfEven(double value, int digits) {
    static constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15) {
        Debug::LogWarning("RoundHalfEven: " + std::to_string(digits) + " digits is outside 0-15, clamped");
        // The clamp also keeps the index inside kPowers.
        digits = std::clamp(digits, 0, 15);
    }
    // Past 1e16 a double has no fractional digits left to round.
    if (std::fabs(value) < 1e16) {
        double power = kPowers[digits];
        value = RoundHalfEven(value * power) / power;
    }
    return value;
}

bool TryFormatInteger(int64_t value, int byteWidth, std::string_view format, std::string& out) {
    // Negating in unsigned arithmetic keeps the lowest int64_t valid, since its magnitude,
    // 9223372036854775808, does not fit the signed type.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    uint64_t bits = static_cast<uint64_t>(value);
    // Hex shows a negative in the two's complement of its own width.
    if (byteWidth > 0 && byteWidth < 8) bits &= (uint64_t{1} << (8 * byteWidth)) - 1;
    return FormatInteger(value < 0, magnitude, bits, format, out);
}

bool TryFormatUnsigned(uint64_t value, std::string_view format, std::string& out) {
    return FormatInteger(false, value, value, format, out);
}

bool TryFormatReal(double value, int precision, std::string_view format, std::string& out) {
    out.clear();
    char letter = 0;
    int requested = -1;
    bool standard = ParseStandard(format, letter, requested);
    if (standard) {
        char upper = Upper(letter);
        if (upper != 'N' && upper != 'F' && upper != 'P' && upper != 'G') return false;
    } else {
        std::string scratch;
        // A trial run with zero checks the format before NaN and infinity are handled, so a bad
        // format fails whatever the value.
        if (!AppendCustom(Digits{}, format, scratch)) return false;
    }
    if (std::isnan(value)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    if (!standard) return AppendCustom(FromReal(value, precision), format, out);
    switch (Upper(letter)) {
        case 'N':
            AppendFixed(FromReal(value, precision), requested < 0 ? 2 : requested, true, out);
            break;
        case 'F':
            AppendFixed(FromReal(value, precision), requested < 0 ? 2 : requested, false, out);
            break;
        case 'P': {
            Digits d = FromReal(value, precision);
            if (!d.digits.empty()) d.scale += 2;
            AppendFixed(d, requested < 0 ? 2 : requested, true, out);
            out += " %";
            break;
        }
        default: {
            // Past the type's own precision the value is cut at its round-trip length instead (9 digits
            // for a float, 17 for a double); either way the requested precision then rounds once more.
            int digits = requested > 0 ? requested : precision;
            int cut = digits > precision ? (precision <= 7 ? 9 : 17) : precision;
            // For a float, "G3" cuts at 7 digits and then rounds to 3, while "G9" cuts at 9. The
            // same count sets the switch to an exponent, so 1234.5 in "G3" gives 1.23E+03.
            Digits d = FromReal(value, cut);
            Round(d, digits);
            AppendGeneral(d, digits, letter == 'g' ? 'e' : 'E', out);
            break;
        }
    }
    return true;
}

}  // namespace engine
