#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/VellJson.h"

namespace Network {

/// Stores and reads JSON records per user on the game server. A read of the key "AURun" for several
/// users at once falls back to the last good reply kept in the rank cache when the server fails.
class KeyJsonValueRequest {
public:
    /// (result code, payload): -1 no usable reply, 0 refused ("msg"), 1 fresh data, 2 cached data.
    using Handle = std::function<void(int code, const VellJson::Value& payload)>;

    /// One request's record, which its reply is read against.
    struct JsonData {
        std::string userId;
        std::string key;
        /// The uploaded text; absent for reads.
        std::optional<std::string> json;
        Handle onRespondResult;
    };

    /// The records by key (kept for callers; nothing fills it).
    std::map<std::string, JsonData> jsonKeyValueList;

    /// The single instance, made on first use.
    static KeyJsonValueRequest& Instance();

    /// Stores a record (the form carries "expire").
    void UploadJsonData(const std::string& userId, const std::string& key, const std::string& json,
                        Handle handle);
    /// Reads one member of a record.
    void GetJsonData(const std::string& userId, const std::string& key, const std::string& jsonKey,
                     Handle handle);
    /// Reads whole records; `userId` may hold several ids joined by ",".
    void GetAllJsonData(const std::string& userId, const std::string& key, Handle handle);

private:
    static void UploadDataListener(const JsonData& data, const std::string* reply);
    static void GetDataListener(const JsonData& data, const std::string* reply);
    static void Answer(const JsonData& data, const std::string* text, bool multi, bool cached);
};

}  // namespace Network
