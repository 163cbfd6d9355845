/*
 * Uploads the account id only when no copy or a different one is stored, then sets it regardless.
 */
#include "online/FacebookID.h"

namespace Network {

FacebookID::FacebookID(const std::string& userId, const std::string& accountId)
    : StringKeyValue("facebookID", "Network_FacebookID_" + userId, accountId), _accountId(accountId) {}

void FacebookID::Init() {
    if (!HasStored() || Stored() != _accountId) UploadKeyValue(_accountId);
    SetValue(_accountId);
}

}  // namespace Network
