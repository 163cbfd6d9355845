#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/lang/DateTime.h"
#include "online/StringKeyValueRequest.h"
#include "sdk/VellJson.h"

namespace Network {

/// One text value of the logged-in player that the server keeps as well: in memory, in the settings
/// store under a key per user, and on the server under its own key. It changes locally only when the
/// server confirmed it; the newest request wins, not the newest reply (the stamps of both directions).
class StringKeyValue : public std::enable_shared_from_this<StringKeyValue> {
public:
    /// The server key, the settings-store key and the value while the store has none.
    StringKeyValue(std::string key, std::string playerPrefsKey, std::string defaultValue);
    virtual ~StringKeyValue() = default;
    StringKeyValue(const StringKeyValue&) = delete;
    StringKeyValue& operator=(const StringKeyValue&) = delete;

    /// The server key.
    std::string _key;
    /// The current text.
    std::string _value;
    /// The settings-store key.
    std::string _playerPrefsKey;
    /// Called after every change of the value.
    std::function<void()> onValueChange;
    /// A confirmed upload refreshes the medals record.
    bool _inJson = true;
    /// When the last read and upload went out, and the newest request whose reply was applied.
    engine::DateTime lastGetTime;
    engine::DateTime lastGetCallbackTime;
    engine::DateTime lastUploadTime;
    engine::DateTime lastUploadCallbackTime;

    /// What the value does once it is made (load the stored copy, ask the server, ...).
    virtual void Init() {}
    /// The reply to an upload: a confirmation makes the uploaded text the value.
    virtual void UploadCallback(int code, const VellJson::Value& payload,
                                const StringKeyValueRequest::StringData& request);
    /// The server has no copy (or refused the read).
    virtual void NoDataInServer() {}
    /// Writes the text to the settings store and calls onValueChange.
    virtual void OnValueChange();
    /// The current text.
    virtual const std::string& Value();
    /// Sets the text and runs OnValueChange.
    virtual void SetValue(const std::string& value);

    /// Asks the server for its copy (with a login and a known server time).
    void GetStringValue();
    /// Uploads a text (with a login; an empty one is not sent).
    void UploadKeyValue(const std::string& value);
    /// Takes a text a leaderboard showed, while logged in.
    void Synchronise(const std::string& value);
    /// The reply to a read.
    void GetValueCallback(int code, const VellJson::Value& payload,
                          const StringKeyValueRequest::StringData& request);

protected:
    /// Whether the settings store holds the value.
    bool HasStored() const;
    /// The stored text.
    std::string Stored() const;
};

}  // namespace Network
