/*
 * Settles the player's country code on top of the storing and uploading of StringKeyValue. Init
 * takes the stored code or asks the server; when the server has none, NoDataInServer uploads a
 * known code or else requests one, and that reply is uploaded in turn.
 */
#include "online/CountryCode.h"

#include "engine/core/Debug.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"
#include "online/ServerManager.h"

namespace Network {

CountryCode::CountryCode(const std::string& userId)
    : StringKeyValue("countryCode", "Network_CountryCode_" + userId, kNotSet) {}

void CountryCode::Init() {
    if (HasStored())
        _value = Stored();
    else
        GetStringValue();
}

const std::string& CountryCode::Value() {
    if (_value == kNotSet) GetStringValue();
    return _value;
}

void CountryCode::OnValueChange() {
    StringKeyValue::OnValueChange();
    ServerManager::Instance().OnCountryCodeChange();
}

void CountryCode::NoDataInServer() {
    if (_value != kNotSet) {
        UploadKeyValue(_value);
        return;
    }
    // The request may outlive this object: the weak pointer does not keep it alive, and a reply
    // that comes too late is dropped.
    std::weak_ptr<StringKeyValue> self = weak_from_this();
    NetworkRequest::Instance()->Request(
        NetworkConnect::RequestCommand::GetCountryCode, {}, [self](const std::string* reply) {
            if (auto held = self.lock()) static_cast<CountryCode*>(held.get())->GetCountryCodeListener(reply);
        });
}

void CountryCode::GetCountryCodeListener(const std::string* reply) {
    // The answer tells where the player is: only its size goes to the log.
    engine::Debug::Log("GetCountryCodeListener:" + std::to_string(reply != nullptr ? reply->size() : 0) +
                       " bytes");
    // Without a reply that is an object with a text "countryCode" nothing is uploaded, and the
    // value stays as it was.
    if (reply == nullptr) return;
    const VellJson::Value json = VellJson::Deserialize(*reply);
    if (!json.is_object()) return;
    auto code = json.find("countryCode");
    if (code != json.end() && code->is_string()) UploadKeyValue(code->get<std::string>());
}

}  // namespace Network
