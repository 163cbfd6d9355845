#pragma once

#include <optional>
#include <string>

#include "online/StringKeyValue.h"

namespace Network {

/// The player's display name ("player" until one is chosen); a Facebook login's name is the
/// account's own. Every change raises the name event of ServerManager.
class PlayerName : public StringKeyValue {
public:
    /// The default name, never uploaded by the no-data rule.
    static constexpr const char* kDefault = "player";

    /// A guest's name, or (with `facebookName`) a Facebook player's.
    PlayerName(const std::string& userId, std::optional<std::string> facebookName = std::nullopt);

    void Init() override;
    void NoDataInServer() override;
    void OnValueChange() override;

private:
    std::optional<std::string> _facebookName;
};

}  // namespace Network
