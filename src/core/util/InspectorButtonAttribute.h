#pragma once

#include <string>
#include <utility>

namespace Kro {

/// Editor marker: show a button that calls the named method. No effect at run time.
class InspectorButtonAttribute {
public:
    /// Marks a field with a button calling `MethodName`.
    explicit InspectorButtonAttribute(std::string MethodName) : MethodName(std::move(MethodName)) {}
    /// The method the button calls.
    std::string MethodName;
};

}  // namespace Kro
