#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

/// The game's own analytics: one request to the publisher's endpoint per event. So far events are
/// accepted and dropped; the request comes with the web requests of the online services.
class OlmoCloud {
public:
    /// The single sender, made on first use.
    static OlmoCloud& Instance();

    /// Fired with each event's name (`event3`) as it is handed over, sent or not.
    engine::Event<const std::string&> OnStatistics;

    /// Sends one event (`event3` is the event name; callers pass empty first and second fields).
    void Statistics(const std::string& event1, const std::string& event2, const std::string& event3,
                    int version, int number, std::function<void(const std::string*)> listener);
};
