/*
 * Sends text reads and uploads to the server and turns each raw reply into one of three result
 * codes for the caller's handler. Each call packs its arguments and the handler into a StringData
 * record, which travels inside the reply lambda. The matching listener reads the reply and hands
 * the record back, so the handler can see which request was answered.
 */
#include "online/StringKeyValueRequest.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"

namespace Network {

namespace {

std::unique_ptr<StringKeyValueRequest> instance;

std::string Shown(const std::string* reply) {
    return reply != nullptr ? *reply : std::string("null");
}

// The refusal's "msg", logged when there is one.
VellJson::Value Refusal(const VellJson::Value& json) {
    // A message that is not a string is logged as JSON text, but the caller gets it unchanged.
    // Without a message the caller gets a default JSON value.
    auto it = json.find("msg");
    if (it == json.end()) return VellJson::Value();
    engine::Debug::Log(it->is_string() ? it->get<std::string>() : it->dump());
    return *it;
}

}  // namespace

StringKeyValueRequest& StringKeyValueRequest::Instance() {
    if (!instance) {
        instance = std::make_unique<StringKeyValueRequest>();
        // After the registered reset has run, the next call makes a new object, so don't hold the
        // returned reference beyond that.
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

void StringKeyValueRequest::UploadStringData(const std::string& userId, const std::string& key,
                                             const std::string& value, engine::DateTime time, Handle handle) {
    // The lambda copies this record, so the key, text and handler outlive this call and the
    // caller's references.
    StringData data{userId, key, value, time, std::move(handle)};
    NetworkConnect::Form form = NetworkConnect::Instance().GetUploadStringDataDict(userId, key, value, 0);
    NetworkRequest::Instance()->Request(
        NetworkConnect::RequestCommand::UploadStringData, form,
        [data](const std::string* reply) { UploadStringDataListener(data, reply); });
}

void StringKeyValueRequest::GetStringData(const std::string& userId, const std::string& key,
                                          engine::DateTime time, Handle handle) {
    // The value stays unset here, which tells a read from an upload, even an upload of an empty
    // text.
    StringData data{userId, key, std::nullopt, time, std::move(handle)};
    NetworkConnect::Form form = NetworkConnect::Instance().GetRequestStringDataDict(userId, key);
    NetworkRequest::Instance()->Request(
        NetworkConnect::RequestCommand::GetStringData, form,
        [data](const std::string* reply) { GetStringDataListener(data, reply); });
}

void StringKeyValueRequest::UploadStringDataListener(const StringData& data, const std::string* reply) {
    engine::Debug::Log("Key:" + data.key + ", UploadStringDataListener:" + Shown(reply));
    // The reply is logged even when nobody waits for the result.
    if (!data.onRespondResult) return;
    VellJson::Value json;
    int64_t status = 0;
    // The envelope's status is not the handler's code: status 0 becomes 0 with the refusal
    // message, while any other, say 5, becomes 1 with no payload. The status counts only once
    // ReadEnvelope has succeeded.
    if (!NetworkRequest::ReadEnvelope(reply, json, status))
        data.onRespondResult(-1, "error message", data);
    else if (status != 0)
        data.onRespondResult(1, VellJson::Value(), data);
    else
        data.onRespondResult(0, Refusal(json), data);
}

void StringKeyValueRequest::GetStringDataListener(const StringData& data, const std::string* reply) {
    engine::Debug::Log("Key:" + data.key + ", GetStringDataListener:" + Shown(reply));
    if (!data.onRespondResult) return;
    VellJson::Value json;
    int64_t status = 0;
    if (!NetworkRequest::ReadEnvelope(reply, json, status)) {
        data.onRespondResult(-1, "error message", data);
        return;
    }
    if (status == 0) {
        data.onRespondResult(0, Refusal(json), data);
        return;
    }
    // A granted read without "data" is reported as -1, like an unreadable reply, so code 1 from a
    // read means that "data" was there.
    auto it = json.find("data");
    if (it == json.end())
        data.onRespondResult(-1, "error message", data);
    else
        data.onRespondResult(1, *it, data);
}

}  // namespace Network
