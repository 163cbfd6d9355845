/*
 * Sends the JSON record requests and turns each raw reply into a result code and payload for the
 * caller's handle. The request methods pack ids, key and handle into a JsonData that travels with
 * the reply to a static listener. Uploads are answered in their listener, while both kinds of read
 * end in Answer. Reads of "AURun" for several users also pass through the rank cache, which
 * supplies the last stored reply when the server's one cannot be read.
 */
#include "online/KeyJsonValueRequest.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "online/Cache.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"

namespace Network {

namespace {

std::unique_ptr<KeyJsonValueRequest> instance;

// Replies carry other players' names and ids: the log gets their size only.
std::string Shown(const std::string* reply) {
    return reply != nullptr ? std::to_string(reply->size()) + " bytes" : std::string("null");
}

// A message that is not a string is written as JSON text, since get<std::string> would throw on
// it.
void LogMessage(const VellJson::Value& json) {
    auto it = json.find("msg");
    if (it != json.end()) engine::Debug::Log(it->is_string() ? it->get<std::string>() : it->dump());
}

// Without a "msg" the caller receives a null value, still with code 0.
VellJson::Value Message(const VellJson::Value& json) {
    auto it = json.find("msg");
    return it != json.end() ? *it : VellJson::Value();
}

}  // namespace

KeyJsonValueRequest& KeyJsonValueRequest::Instance() {
    if (!instance) {
        instance = std::make_unique<KeyJsonValueRequest>();
        // Once the registered reset has run, the next call builds and registers a new instance.
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

void KeyJsonValueRequest::UploadJsonData(const std::string& userId, const std::string& key,
                                         const std::string& json, Handle handle) {
    // The lambda keeps its own copy of this record, so the caller's strings may go before the
    // reply comes.
    JsonData data{userId, key, json, std::move(handle)};
    // The expire argument 0 is what makes the form carry the "expire" field.
    NetworkConnect::Form form = NetworkConnect::Instance().GetUploadJsonDataDict(userId, key, json, 0);
    NetworkRequest::Instance()->Request(
        NetworkConnect::RequestCommand::UploadJsonData, form,
        [data](const std::string* reply) { UploadDataListener(data, reply); });
}

void KeyJsonValueRequest::GetJsonData(const std::string& userId, const std::string& key,
                                      const std::string& jsonKey, Handle handle) {
    JsonData data{userId, key, std::nullopt, std::move(handle)};
    NetworkConnect::Form form = NetworkConnect::Instance().GetRequestJsonDataDict(userId, key, jsonKey);
    NetworkRequest::Instance()->Request(NetworkConnect::RequestCommand::GetJsonData, form,
                                        [data](const std::string* reply) { GetDataListener(data, reply); });
}

void KeyJsonValueRequest::GetAllJsonData(const std::string& userId, const std::string& key, Handle handle) {
    JsonData data{userId, key, std::nullopt, std::move(handle)};
    NetworkConnect::Form form = NetworkConnect::Instance().GetRequestAllJsonDataDict(userId, key);
    NetworkRequest::Instance()->Request(NetworkConnect::RequestCommand::GetAllInnerJsonData, form,
                                        [data](const std::string* reply) { GetDataListener(data, reply); });
}

void KeyJsonValueRequest::UploadDataListener(const JsonData& data, const std::string* reply) {
    engine::Debug::Log("Key:" + data.key + ", UploadDataListener:" + Shown(reply));
    if (!data.onRespondResult) return;
    VellJson::Value json;
    int64_t status = 0;
    if (!NetworkRequest::ReadEnvelope(reply, json, status)) {
        data.onRespondResult(-1, "error message");
    } else if (status != 0) {
        // Success has no payload: code 1 comes with a null value.
        data.onRespondResult(1, VellJson::Value());
    } else {
        LogMessage(json);
        data.onRespondResult(0, Message(json));
    }
}

void KeyJsonValueRequest::GetDataListener(const JsonData& data, const std::string* reply) {
    engine::Debug::Log("Key:" + data.key + ", GetDataListener:" + Shown(reply));
    if (!data.onRespondResult) return;
    // A comma marks several ids: "17,42" counts as multi, "17" does not.
    const bool multi = data.key == "AURun" && data.userId.find(',') != std::string::npos;
    VellJson::Value json;
    int64_t status = 0;
    // Only an unreadable reply leads to the cache; a refusal with status 0 is readable and reaches
    // the caller as code 0.
    if (multi && !NetworkRequest::ReadEnvelope(reply, json, status)) {
        Cache::Instance()->ReadAURun([data](const std::string& text) { Answer(data, &text, true, true); });
        return;
    }
    Answer(data, reply, multi, false);
}

void KeyJsonValueRequest::Answer(const JsonData& data, const std::string* text, bool multi, bool cached) {
    VellJson::Value json;
    int64_t status = 0;
    if (!NetworkRequest::ReadEnvelope(text, json, status)) {
        data.onRespondResult(-1, "error message");
        return;
    }
    if (status == 0) {
        LogMessage(json);
        data.onRespondResult(0, Message(json));
        return;
    }
    // A readable, accepted reply without "data" still counts as unusable and gives -1.
    auto it = json.find("data");
    if (it == json.end()) {
        data.onRespondResult(-1, "Is not contains data!");
        return;
    }
    // Text that came from the cache is not written back to it.
    if (multi && !cached) Cache::Instance()->WriteAURun(*text);
    data.onRespondResult(cached ? 2 : 1, *it);
}

}  // namespace Network
