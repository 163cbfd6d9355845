#pragma once

#include <string>

#include "online/StringKeyValue.h"

namespace Network {

/// The Facebook account id of a Facebook player, kept on the server for other players' lists.
class FacebookID : public StringKeyValue {
public:
    FacebookID(const std::string& userId, const std::string& accountId);

    void Init() override;

private:
    std::string _accountId;
};

}  // namespace Network
