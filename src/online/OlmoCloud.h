#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

/// The game's own analytics: each event is one GET to the publisher's endpoint with the event in its
/// query, sent without waiting, retrying or storing anything. The endpoint is the setting
/// "analyticsServer" of "Settings/Online" with the path "/api/Dot/OnEventVer"; without that setting
/// nothing is built or sent.
class OlmoCloud {
public:
    /// The endpoint's path below the configured server.
    static constexpr const char* kEventPath = "/api/Dot/OnEventVer";

    /// The single sender, made on first use (it reads the endpoint then).
    static OlmoCloud& Instance();
    OlmoCloud();

    /// The endpoint's address ("" when no analytics server is configured).
    std::string url;
    /// Kept for the endpoint's other uses; nothing reads them.
    std::string trackEventUrl;
    std::string uid;

    /// Fired with each event's name (`event3`) as it is handed over, sent or not.
    engine::Event<const std::string&> OnStatistics;

    /// Sends one event: "appid", "uid", the non-empty event fields, "num_count" when `number` is above
    /// 0 and the SDK's version name. `version` is not sent. The listener, when given, gets the reply
    /// text or null.
    void Statistics(const std::string& event1, const std::string& event2, const std::string& event3,
                    int version, int number, std::function<void(const std::string*)> listener);
    /// Sends a redeem code with "appid" and "uid".
    void Recode(const std::string& recode, std::function<void(const std::string*)> listener);
    /// The endpoint's address, whatever the command.
    std::string GetUrl(int command) const;
};
