#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/TypeName.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/Format.h"
#include "engine/math/Color.h"

/// Scene lookups and text helpers shared by many classes.
class Utils {
public:
    /// The single active component of type T in the loaded scenes; warns when there is none (and returns
    /// null) or more than one (and returns the first).
    template <class T>
    static T* FindObject();
    /// An active component of type T; warns, naming the caller's object, when there is none.
    template <class T>
    static T* FindObject(const engine::Component* obj);
    /// `value` parsed as a date (invariant form first, then the device's), or `defaultValue` when it is
    /// empty or does not parse.
    static engine::DateTime StringToDateTime(std::string_view value, engine::DateTime defaultValue);
    /// The names of the transform's objects from the root down, joined by "/".
    static std::string GetLongName(const engine::Transform* transform);
    /// The long names of several components, joined by ", ".
    template <class Range>
    static std::string GetLongNameList(const Range& components);
    /// The 32 bits of `n`, highest first, as "0" and "1".
    static std::string GetIntBinaryString(int n);
    /// Each word with its first letter upper case and the rest lower case; words written wholly in
    /// upper case (acronyms) are kept.
    static std::string toTitleCase(std::string_view value);
    /// A debug bar on the developer overlay: a button with the text, in the colour, at x 10, row
    /// `offset` from the bottom of the screen, (screen width - 20) x `ratio` wide and 20 high. Player
    /// builds carry no overlay and draw nothing.
    static void Bar(std::string_view text, float ratio, int offset, const engine::Color& color);
};

template <class T>
T* Utils::FindObject() {
    const std::vector<T*> found = engine::Object::FindObjectsOfType<T>(false);
    if (found.empty()) {
        engine::Debug::LogWarning(engine::Format("Could not find object of type {0}.", TypeName<T>()));
        return nullptr;
    }
    if (found.size() > 1) {
        engine::Debug::LogWarning(engine::Format("More than one instance found of type {0}.", TypeName<T>()));
    }
    return found.front();
}

template <class T>
T* Utils::FindObject(const engine::Component* obj) {
    T* found = engine::Object::FindObjectOfType<T>(false);
    if (found == nullptr) {
        const std::string caller = obj != nullptr ? obj->gameObject()->name() : std::string("null");
        engine::Debug::LogWarning(
            engine::Format("Game object '{0}' could not find object of type {1}.", caller, TypeName<T>()));
    }
    return found;
}

template <class Range>
std::string Utils::GetLongNameList(const Range& components) {
    std::string out;
    for (const auto* component : components) {
        if (!out.empty()) out += ", ";
        out += component != nullptr ? GetLongName(component->transform()) : std::string("null");
    }
    return out;
}
