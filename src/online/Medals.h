#pragma once

#include <string>

#include "online/KeyJsonValue.h"

namespace Network {

/// The record other players' leaderboards show of the player ("AURun"): name, country, subscription,
/// picture and, for Facebook players, the account id. The member names are what other clients read.
class Medals : public KeyJsonValue {
public:
    Medals() : KeyJsonValue("AURun") {}

    std::string playerName;
    std::string countryCode;
    /// Never filled.
    std::string playerLvl;
    std::string subscription;
    std::string picturlurl;
    std::string facebookID;

    /// Asks the server for its record.
    void Init() { GetJsonData(); }
    void Parse(const VellJson::Value* json) override;
    std::string ToJson() override;
};

}  // namespace Network
