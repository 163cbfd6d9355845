/*
 * Gives the subscription value its keys and its default "no", and on Init loads the stored text or
 * stores the default.
 */
#include "online/Subscription.h"

#include "core/store/PlayerPrefsDict.h"

namespace Network {

Subscription::Subscription(const std::string& userId)
    : StringKeyValue("subscription", "Network_Score_" + userId, "no") {}

void Subscription::Init() {
    // Writes the field directly, so loading does not call onValueChange.
    if (HasStored())
        _value = Stored();
    else
        PlayerPrefsDict::SetString(_playerPrefsKey, _value);
}

}  // namespace Network
