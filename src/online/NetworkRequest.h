#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "online/NetworkConnect.h"
#include "sdk/VellJson.h"

namespace Network {

/// Sends request forms to the game servers (a multipart POST, or a GET for an empty form) and hands
/// the reply text to a callback, or null after a failure. Each exchange is a routine on the object
/// "NetworkRequest", which other online code also uses to run its downloads. An address that is not
/// configured fails at once, without a socket; a server that does not answer within the request
/// timeout fails the same way, and no frame ever waits for one.
class NetworkRequest : public engine::Behaviour {
public:
    /// The reply text, or null after a failure.
    using Completed = std::function<void(const std::string* reply)>;
    /// The body text of a look-up that succeeded.
    using TextListener = std::function<void(const std::string& body)>;

    /// A command with its address and form (kept for callers; the transport does not use it).
    struct RequestData {
        NetworkConnect::RequestCommand command = NetworkConnect::RequestCommand::GetServerTime;
        std::string url;
        NetworkConnect::Form dataDic;
    };

    /// The request runner: the one in the loaded scenes or a new object "NetworkRequest".
    static NetworkRequest* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Sends a command by the plain table.
    void Request(NetworkConnect::RequestCommand command, const NetworkConnect::Form& form,
                 Completed onCompleted);
    /// Sends a command by the encrypted table.
    void Request_AES(NetworkConnect::RequestCommand command, const NetworkConnect::Form& form,
                     Completed onCompleted);
    /// One HTTP exchange.
    engine::Routine PostRequest(std::string url, NetworkConnect::Form form, Completed onCompleted);
    /// Asks the geolocation service about `ip` (empty: the caller's own address); the listener hears
    /// only of a success.
    engine::Routine RequestCountryCode(std::string ip, TextListener listener);
    /// Asks the what-is-my-IP service for the caller's public address (null when the body is unreadable).
    engine::Routine RequestIpAddress(Completed listener);

    /// Reads a server reply's envelope: false (an absent reply) when the text is missing or empty, lacks
    /// "status", is not a JSON object or its "status" is not a JSON integer.
    static bool ReadEnvelope(const std::string* reply, VellJson::Value& json, int64_t& status);

private:
    void Send(NetworkConnect::RequestCommand command, const std::string& url,
              const NetworkConnect::Form& form, Completed onCompleted);
};

}  // namespace Network
