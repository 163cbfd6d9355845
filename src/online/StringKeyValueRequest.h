#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/lang/DateTime.h"
#include "sdk/VellJson.h"

namespace Network {

/// Stores and reads text values per user on the game server. Each request carries the time its caller
/// stamped it with, so that the caller can drop a reply older than one it already applied.
class StringKeyValueRequest {
public:
    struct StringData;
    /// (result code, payload, the request): -1 no usable reply, 0 refused ("msg"), 1 data.
    using Handle = std::function<void(int code, const VellJson::Value& payload, const StringData& request)>;

    /// One request's record, which its reply is read against.
    struct StringData {
        std::string userId;
        std::string key;
        /// The uploaded text; absent for reads.
        std::optional<std::string> value;
        /// When the caller sent it (UTC).
        engine::DateTime time;
        Handle onRespondResult;
    };

    /// The single instance, made on first use.
    static StringKeyValueRequest& Instance();

    /// Stores a text (the form carries "expire").
    void UploadStringData(const std::string& userId, const std::string& key, const std::string& value,
                          engine::DateTime time, Handle handle);
    /// Reads a text.
    void GetStringData(const std::string& userId, const std::string& key, engine::DateTime time,
                       Handle handle);

private:
    static void UploadStringDataListener(const StringData& data, const std::string* reply);
    static void GetStringDataListener(const StringData& data, const std::string* reply);
};

}  // namespace Network
