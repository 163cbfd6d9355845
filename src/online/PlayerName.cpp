/*
 * Chooses the display name from the account, the local store or the server, and passes each change
 * on to ServerManager.
 */
#include "online/PlayerName.h"

#include "online/ServerManager.h"

namespace Network {

PlayerName::PlayerName(const std::string& userId, std::optional<std::string> facebookName)
    : StringKeyValue("playerName", "Network_PlayerName_" + userId, facebookName.value_or(kDefault)),
      _facebookName(std::move(facebookName)) {}

void PlayerName::Init() {
    if (_facebookName) {
        if (!HasStored() || Stored() != *_facebookName) UploadKeyValue(*_facebookName);
        SetValue(*_facebookName);
        return;
    }
    if (HasStored()) {
        _value = Stored();
        // Assigning `_value` directly notifies nobody, so the change is announced by hand.
        OnValueChange();
    } else {
        GetStringValue();
    }
}

void PlayerName::NoDataInServer() {
    // The default is held back, so the server is not given a placeholder as a chosen name.
    if (_value != kDefault) UploadKeyValue(_value);
}

void PlayerName::OnValueChange() {
    StringKeyValue::OnValueChange();
    ServerManager::Instance().OnPlayerNameChange();
}

}  // namespace Network
