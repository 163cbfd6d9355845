#pragma once

#include <string>

namespace Network {

/// One text value of the current user kept on the server (name, country, picture address).
class StringKeyValue {
public:
    /// The value.
    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

}  // namespace Network
