#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/VellJson.h"

namespace Network {

/// A JSON record of the logged-in player that the server keeps under a key (the base of the medals).
class KeyJsonValue : public std::enable_shared_from_this<KeyJsonValue> {
public:
    explicit KeyJsonValue(std::string key) : _key(std::move(key)) {}
    virtual ~KeyJsonValue() = default;
    KeyJsonValue(const KeyJsonValue&) = delete;
    KeyJsonValue& operator=(const KeyJsonValue&) = delete;

    /// The server key.
    std::string _key;
    /// Called after a change.
    std::function<void()> onValueChange;

    /// Takes the fields of a record (null: the server has none).
    virtual void Parse(const VellJson::Value* json) { (void)json; }
    /// The record's text.
    virtual std::string ToJson() { return {}; }
    /// The reply to an upload.
    virtual void UploadCallback(int code, const VellJson::Value& payload) {
        (void)code;
        (void)payload;
    }
    /// Calls onValueChange.
    virtual void OnValueChange() {
        if (onValueChange) onValueChange();
    }

    /// Reads the record (with a login and a known server time); with none on the server, builds and
    /// uploads one.
    void GetJsonData();
    /// Uploads the record's text.
    void UploadJsonData() { UploadJson(ToJson()); }
    /// Uploads a text (with a login).
    void UploadJson(const std::string& json);
};

}  // namespace Network
