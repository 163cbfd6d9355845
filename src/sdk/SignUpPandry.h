#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/collections/OrderedDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

/// Registers the game's analytics event names with the analytics service: when created it sends its
/// 104 event triples one GET after the other, each only after the previous one succeeded, and stops
/// for good at the first failure. No scene holds it.
class SignUpPandry : public engine::Behaviour {
public:
    /// The event endpoint's path on the service (its address is the setting "signUpServer").
    static constexpr const char* kPath = "/api/Dot/OnEventVer";

    /// The game's id at the service.
    std::string appId = "2419";
    /// The sender id.
    std::string uid = "1201";
    /// The request version.
    std::string version = "1";
    /// The service's event endpoint.
    std::string url;
    /// The query of the current request, in order.
    OrderedDictionary<std::string, std::string> dict;
    /// The events to register (event1, event2, event3).
    std::vector<std::array<std::string, 3>> list;
    /// The triple being sent; -1 before the first.
    int current = -1;

    SignUpPandry();
    /// Builds the list.
    void Awake() override;
    /// Sends the first triple.
    void Start() override;

    /// The 104 triples in their order.
    static std::vector<std::array<std::string, 3>> BuildList();

private:
    void SendNext();
    engine::Routine Get();
    void OnReply(const std::string& reply);
};
