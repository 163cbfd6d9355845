/*
 * Turns one argument into text according to the type its variant holds. Numbers go to the number
 * formatter, while dates and intervals use their own TryFormat. TryFormat only reports a format
 * that is not understood; ToString logs it and falls back.
 */
#include "engine/lang/FormatArg.h"

#include "engine/core/Debug.h"
#include "engine/lang/NumberFormat.h"

namespace engine {

bool FormatArg::TryFormat(std::string_view format, std::string& out) const {
    out.clear();
    // The width lets a 32-bit -1 show as FFFFFFFF in hexadecimal rather than as sixteen digits.
    if (const auto* v = std::get_if<int64_t>(&value_)) return TryFormatInteger(*v, width_, format, out);
    if (const auto* v = std::get_if<uint64_t>(&value_)) return TryFormatUnsigned(*v, format, out);
    if (const auto* v = std::get_if<float>(&value_)) return TryFormatReal(*v, 7, format, out);
    if (const auto* v = std::get_if<double>(&value_)) return TryFormatReal(*v, 15, format, out);
    if (const auto* v = std::get_if<DateTime>(&value_)) return v->TryFormat(format, out);
    if (const auto* v = std::get_if<TimeSpan>(&value_)) return v->TryFormat(format, out);
    // The original ignores the format of values that have no formats of their own.
    if (const auto* v = std::get_if<bool>(&value_)) {
        out = *v ? "True" : "False";
    } else if (const auto* v = std::get_if<char>(&value_)) {
        out.assign(1, *v);
    } else if (const auto* v = std::get_if<std::string_view>(&value_)) {
        out.assign(*v);
    }
    return true;
}

std::string FormatArg::ToString(std::string_view format) const {
    std::string out;
    if (TryFormat(format, out)) return out;
    Debug::LogWarning("FormatArg: unknown format \"" + std::string(format) + "\"");
    // The empty format asks for the default text; TryFormat clears `out` first, so nothing from
    // the failed attempt remains.
    TryFormat({}, out);
    return out;
}

}  // namespace engine
