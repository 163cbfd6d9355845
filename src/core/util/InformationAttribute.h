#pragma once

#include <string_view>
#include <utility>

#include "engine/lang/EnumTable.h"

namespace Kro {

/// Editor marker: show a message box before or after a field. No effect at run time; stores nothing.
class InformationAttribute {
public:
    /// The kind of message box.
    enum class InformationType { Error = 0, Info = 1, None = 2, Warning = 3 };
    /// Marks a field with a message of `type`, shown after the field when messageAfterProperty.
    InformationAttribute(std::string_view /*message*/, InformationType /*type*/,
                         bool /*messageAfterProperty*/) {}
};

}  // namespace Kro

/// Names of the message kinds.
template <>
struct engine::EnumTable<Kro::InformationAttribute::InformationType> {
    using T = Kro::InformationAttribute::InformationType;
    /// Kind names.
    static constexpr std::pair<T, const char*> entries[] = {
        {T::Error, "Error"}, {T::Info, "Info"}, {T::None, "None"}, {T::Warning, "Warning"}};
};
