#pragma once

#include <string_view>

namespace Kro {

/// Editor marker: show a field under another label. No effect at run time; stores nothing.
class AliasName {
public:
    /// Marks a field with the label `aliasName`.
    explicit AliasName(std::string_view /*aliasName*/) {}
    /// Marks a field with the label `aliasName`, optionally showing the default label too.
    AliasName(std::string_view /*aliasName*/, bool /*displayDefault*/) {}
};

}  // namespace Kro
