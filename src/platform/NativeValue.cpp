/*
 * Reads the boxed value back out by the kind the variant holds. The conversions accept a wider or
 * fitting number but do not parse text or turn a bool into a number; a kind they do not accept
 * gives the fallback.
 */
#include "platform/NativeValue.h"

#include <limits>

namespace platform {

char NativeValue::code() const {
    // type() casts the variant's index, so Type and the variant's alternatives must stay in the
    // same order. The simulated device joins these letters into a signature: a text and an int
    // give "si".
    switch (type()) {
        case Type::Null:
            return 'n';
        case Type::Bool:
            return 'z';
        case Type::Int:
            return 'i';
        case Type::Long:
            return 'j';
        case Type::Float:
            return 'f';
        case Type::Double:
            return 'd';
        case Type::String:
            return 's';
    }
    return 'n';
}

bool NativeValue::AsBool(bool fallback) const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

int NativeValue::AsInt(int fallback) const {
    if (const int32_t* i = std::get_if<int32_t>(&value_)) return *i;
    if (const int64_t* l = std::get_if<int64_t>(&value_)) {
        // The range test keeps the narrowing from changing the value: 2147483647 is returned,
        // 2147483648 gives the fallback.
        if (*l >= std::numeric_limits<int32_t>::min() && *l <= std::numeric_limits<int32_t>::max())
            return static_cast<int>(*l);
    }
    return fallback;
}

int64_t NativeValue::AsLong(int64_t fallback) const {
    if (const int32_t* i = std::get_if<int32_t>(&value_)) return *i;
    if (const int64_t* l = std::get_if<int64_t>(&value_)) return *l;
    return fallback;
}

double NativeValue::AsDouble(double fallback) const {
    switch (type()) {
        case Type::Int:
            return std::get<int32_t>(value_);
        case Type::Long:
            // A double holds whole numbers exactly up to 2^53; a larger long may be rounded.
            return static_cast<double>(std::get<int64_t>(value_));
        case Type::Float:
            return std::get<float>(value_);
        case Type::Double:
            return std::get<double>(value_);
        default:
            return fallback;
    }
}

std::string NativeValue::AsString(std::string fallback) const {
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    return fallback;
}

std::string NativeValue::ToString() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return std::get<bool>(value_) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<int32_t>(value_));
        case Type::Long:
            // The suffix tells a long from an int in the log of a refused call, where 8 and 8L
            // have different signatures.
            return std::to_string(std::get<int64_t>(value_)) + "L";
        case Type::Float:
            return std::to_string(std::get<float>(value_)) + "f";
        case Type::Double:
            return std::to_string(std::get<double>(value_));
        case Type::String:
            return "\"" + std::get<std::string>(value_) + "\"";
    }
    return "null";
}

}  // namespace platform
