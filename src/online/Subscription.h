#pragma once

#include <string>

#include "online/StringKeyValue.h"

namespace Network {

/// Whether the player subscribes ("yes" or "no"); the purchase flow uploads "yes". It asks the server
/// nothing. Its settings-store key shares the score's prefix.
class Subscription : public StringKeyValue {
public:
    explicit Subscription(const std::string& userId);

    void Init() override;
};

}  // namespace Network
