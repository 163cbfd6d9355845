#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/EnumTable.h"

namespace engine {

/// Maps JSON objects (member order kept: nlohmann::ordered_json) onto plain records by member name.
/// A missing member keeps the field's default; a member of the wrong type keeps it too and logs a
/// warning; a record, list or map given as a JSON text inside a string is decoded. Declare a
/// record's fields once:
///     struct Sale {
///         std::string role;
///         int price = 0;
///         void MapJson(engine::JsonMap::Reader& json) { json("role", role); json("price", price); }
///     };
/// then `JsonMap::ReadValue(value, sale)`, `JsonMap::Read(object, "sale", sale)` or
/// `JsonMap::ReadText(text, sale)`. Fields may be bool, integers, floating numbers, std::string,
/// enums with an EnumTable (by name or number), std::vector, std::map keyed by text, records, or
/// nlohmann::ordered_json (taken as it stands). Nothing here throws.
class JsonMap {
public:
    /// JSON with member order kept.
    using Json = nlohmann::ordered_json;

    /// Reads the declared fields of a record from one JSON object.
    class Reader {
    public:
        /// A reader over `object`; `path` names it in log lines.
        Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}
        /// Reads member `name` into `field` when present and of a fitting type.
        template <class T>
        void operator()(std::string_view name, T& field) {
            if (JsonMap::ReadMember(object_, name, field, path_)) ++read_;
        }
        /// How many fields were set.
        int read() const { return read_; }

    private:
        const Json& object_;
        std::string path_;
        int read_ = 0;
    };

    /// Parses a JSON text; nullopt (with an error naming `source`) when it is not JSON.
    static std::optional<Json> Parse(std::string_view text, std::string_view source = "JSON text");
    /// Compact text of a value; bytes that are not UTF-8 are replaced, never thrown on.
    static std::string Dump(const Json& value);
    /// The JSON type's name for log lines ("string", "number", ...).
    static const char* TypeName(const Json& value);

    /// Reads member `name` of `object` into `field`; false (field kept) when absent, not an object,
    /// or of the wrong type (logged).
    template <class T>
    static bool Read(const Json& object, std::string_view name, T& field) {
        return ReadMember(object, name, field, "");
    }
    /// Reads a whole value into `field`; `where` names it in log lines.
    template <class T>
    static bool ReadValue(const Json& value, T& field, std::string_view where = "value");
    /// Parses `text` and reads it into `field`; false (field kept, logged) on bad JSON or types.
    template <class T>
    static bool ReadText(std::string_view text, T& field, std::string_view source = "text") {
        auto doc = Parse(text, source);
        return doc && ReadValue(*doc, field, source);
    }

private:
    template <class T>
    static bool ReadMember(const Json& object, std::string_view name, T& field, const std::string& path) {
        if (!object.is_object()) return false;
        auto it = object.find(name);
        if (it == object.end()) return false;
        const std::string where = path.empty() ? std::string(name) : path + "." + std::string(name);
        return ReadValue(*it, field, where);
    }

    static void LogMismatch(std::string_view where, std::string_view expected, const Json& found);
    /// A value, or the JSON it holds as text when `value` is a string.
    static const Json* Unwrap(const Json& value, Json& scratch, std::string_view where);

    template <class T>
    static bool ReadInteger(const Json& value, T& field, std::string_view where);
};

template <class T>
bool JsonMap::ReadInteger(const Json& value, T& field, std::string_view where) {
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            field = static_cast<T>(v);
            return true;
        }
    } else if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        const bool fits =
            std::is_signed_v<T>
                ? v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                      v <= static_cast<int64_t>(std::numeric_limits<T>::max())
                : v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (fits) {
            field = static_cast<T>(v);
            return true;
        }
    } else if (value.is_number_float()) {
        const double v = value.get<double>();
        // 3.0 is an integer written loosely; 2.5 is not.
        if (std::isfinite(v) && std::floor(v) == v &&
            v >= static_cast<double>(std::numeric_limits<T>::min()) &&
            v <= static_cast<double>(std::numeric_limits<T>::max())) {
            field = static_cast<T>(v);
            return true;
        }
    }
    LogMismatch(where, "an integer in range", value);
    return false;
}

template <class T>
bool JsonMap::ReadValue(const Json& value, T& field, std::string_view where) {
    if constexpr (std::is_same_v<T, Json>) {
        field = value;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            LogMismatch(where, "a boolean", value);
            return false;
        }
        field = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(value, field, where);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            LogMismatch(where, "a number", value);
            return false;
        }
        field = static_cast<T>(value.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            LogMismatch(where, "a string", value);
            return false;
        }
        field = value.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(EnumNames<T>, "an enum field needs an engine::EnumTable");
        T parsed{};
        bool ok = false;
        if (value.is_string())
            ok = TryParseEnum(value.get<std::string>(), parsed);
        else if (value.is_number_integer())
            ok = TryParseEnum(std::to_string(value.get<int64_t>()), parsed);
        if (!ok) {
            LogMismatch(where, "an enum name or number", value);
            return false;
        }
        field = parsed;
        return true;
    } else {
        Json scratch;
        const Json* v = Unwrap(value, scratch, where);
        if (v == nullptr) return false;
        if constexpr (requires(T & t, Reader & r) { t.MapJson(r); }) {
            if (!v->is_object()) {
                LogMismatch(where, "an object", *v);
                return false;
            }
            Reader reader(*v, std::string(where));
            field.MapJson(reader);
            return true;
        } else if constexpr (requires { typename T::value_type; } &&
                             std::is_same_v<T, std::vector<typename T::value_type>>) {
            if (!v->is_array()) {
                LogMismatch(where, "an array", *v);
                return false;
            }
            T items;
            items.reserve(v->size());
            for (size_t i = 0; i < v->size(); ++i) {
                typename T::value_type item{};
                if (!ReadValue((*v)[i], item, std::string(where) + "[" + std::to_string(i) + "]"))
                    return false;
                items.push_back(std::move(item));
            }
            field = std::move(items);
            return true;
        } else if constexpr (requires { typename T::mapped_type; } &&
                             std::is_same_v<T, std::map<std::string, typename T::mapped_type>>) {
            if (!v->is_object()) {
                LogMismatch(where, "an object", *v);
                return false;
            }
            T items;
            for (auto it = v->begin(); it != v->end(); ++it) {
                typename T::mapped_type item{};
                if (!ReadValue(it.value(), item, std::string(where) + "." + it.key())) return false;
                items[it.key()] = std::move(item);
            }
            field = std::move(items);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "JsonMap cannot read this field type");
            return false;
        }
    }
}

}  // namespace engine
