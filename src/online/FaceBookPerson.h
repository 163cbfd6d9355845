#pragma once

#include <string>

namespace Network {

/// One Facebook user.
class FaceBookPerson {
public:
    std::string id;
    std::string name;
    /// The picture's address.
    std::string picture;
};

}  // namespace Network
