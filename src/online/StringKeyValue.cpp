/*
 * Keeps one text in step between memory, the settings store and the server. GetStringValue and
 * UploadKeyValue stamp a request with the current time and send it; its reply reaches
 * GetValueCallback or UploadCallback, which compare that stamp with the last applied one before
 * they call SetValue. SetValue goes through OnValueChange, which stores the text before it tells
 * the listener.
 */
#include "online/StringKeyValue.h"

#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Clock.h"
#include "engine/lang/TimeSpan.h"
#include "online/ServerManager.h"

namespace Network {

StringKeyValue::StringKeyValue(std::string key, std::string playerPrefsKey, std::string defaultValue)
    : _key(std::move(key)), _value(std::move(defaultValue)), _playerPrefsKey(std::move(playerPrefsKey)) {
    // The applied stamps start earlier than now, so that the first request passes the
    // strictly-newer test in the callbacks.
    const engine::DateTime before = engine::Clock::UtcNow() - engine::TimeSpan(0, 1, 0);
    lastGetCallbackTime = before;
    lastUploadCallbackTime = before;
}

bool StringKeyValue::HasStored() const {
    return PlayerPrefsDict::HasKey(_playerPrefsKey);
}

std::string StringKeyValue::Stored() const {
    return PlayerPrefsDict::GetString(_playerPrefsKey);
}

const std::string& StringKeyValue::Value() {
    return _value;
}

void StringKeyValue::SetValue(const std::string& value) {
    _value = value;
    OnValueChange();
}

void StringKeyValue::OnValueChange() {
    PlayerPrefsDict::SetString(_playerPrefsKey, _value);
    if (onValueChange) onValueChange();
}

void StringKeyValue::Synchronise(const std::string& value) {
    if (ServerManager::IsLoggedIn()) SetValue(value);
}

void StringKeyValue::GetStringValue() {
    if (!ServerManager::IsLoggedIn() || !ServerManager::IsTimeKnown()) return;
    lastGetTime = engine::Clock::UtcNow();
    // The request holds this object weakly, so a reply that comes after it is gone is dropped. The
    // object must be owned by a shared_ptr, or the weak pointer is empty and no reply is ever
    // applied.
    std::weak_ptr<StringKeyValue> self = weak_from_this();
    StringKeyValueRequest::Instance().GetStringData(
        ServerManager::CurrentUserId(), _key, lastGetTime,
        [self](int code, const VellJson::Value& payload, const StringKeyValueRequest::StringData& request) {
            if (auto value = self.lock()) value->GetValueCallback(code, payload, request);
        });
}

void StringKeyValue::GetValueCallback(int code, const VellJson::Value& payload,
                                      const StringKeyValueRequest::StringData& request) {
    if (code == 0) {
        NoDataInServer();
        return;
    }
    // Replies can overtake each other: once the request stamped 12 is applied, a late reply to the
    // one stamped 10 is ignored.
    if (code != 1 || request.time <= lastGetCallbackTime || !payload.is_object()) return;
    auto member = payload.find(request.userId);
    if (member == payload.end()) return;
    lastGetCallbackTime = request.time;
    // A string is the server's text, and false means it holds none. Another type leaves the value
    // alone, though the stamp has already moved on.
    if (member->is_string())
        SetValue(member->get<std::string>());
    else if (member->is_boolean() && !member->get<bool>())
        NoDataInServer();
}

void StringKeyValue::UploadKeyValue(const std::string& value) {
    if (!ServerManager::IsLoggedIn() || value.empty()) return;
    lastUploadTime = engine::Clock::UtcNow();
    std::weak_ptr<StringKeyValue> self = weak_from_this();
    StringKeyValueRequest::Instance().UploadStringData(
        ServerManager::CurrentUserId(), _key, value, lastUploadTime,
        [self](int code, const VellJson::Value& payload, const StringKeyValueRequest::StringData& request) {
            if (auto held = self.lock()) held->UploadCallback(code, payload, request);
        });
}

void StringKeyValue::UploadCallback(int code, const VellJson::Value& /*payload*/,
                                    const StringKeyValueRequest::StringData& request) {
    if (code != 1) return;
    if (request.time > lastUploadCallbackTime) {
        lastUploadCallbackTime = request.time;
        // The listener passes no text back with a confirmation, so the uploaded one comes from the
        // request record.
        SetValue(request.value.value_or(std::string()));
    }
    if (_inJson) ServerManager::Instance().UpdateMedals();
}

}  // namespace Network
