/*
 * Fetches and uploads one JSON record of the logged-in player. GetJsonData asks the server for the
 * record and, when none exists, resets the fields through Parse and starts a medal update.
 * UploadJson passes the server's reply to UploadCallback. Both hold only a weak reference while
 * waiting.
 */
#include "online/KeyJsonValue.h"

#include "online/KeyJsonValueRequest.h"
#include "online/ServerManager.h"

namespace Network {

void KeyJsonValue::GetJsonData() {
    if (!ServerManager::IsLoggedIn() || !ServerManager::IsTimeKnown()) return;
    const std::string userId = ServerManager::CurrentUserId();
    // A reply arriving after the record is gone is dropped; the object must be owned by a
    // shared_ptr, or the lock fails for every reply.
    std::weak_ptr<KeyJsonValue> self = weak_from_this();
    KeyJsonValueRequest::Instance().GetAllJsonData(
        userId, _key, [self, userId](int code, const VellJson::Value& payload) {
            auto held = self.lock();
            if (!held || (code != 1 && code != 2) || !payload.is_object()) return;
            // The payload is looked up by user id; the value false there means no record.
            auto member = payload.find(userId);
            // A record the server holds stays as it is; only a missing one is built and sent.
            if (member == payload.end() || !member->is_boolean() || member->get<bool>()) return;
            held->Parse(nullptr);
            ServerManager::Instance().UpdateMedals();
        });
}

void KeyJsonValue::UploadJson(const std::string& json) {
    if (!ServerManager::IsLoggedIn()) return;
    std::weak_ptr<KeyJsonValue> self = weak_from_this();
    KeyJsonValueRequest::Instance().UploadJsonData(ServerManager::CurrentUserId(), _key, json,
                                                   [self](int code, const VellJson::Value& payload) {
                                                       if (auto held = self.lock())
                                                           held->UploadCallback(code, payload);
                                                   });
}

}  // namespace Network
