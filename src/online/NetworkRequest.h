#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "online/NetworkConnect.h"

namespace Network {

/// Sends request forms to the game servers (a multipart POST, or a GET for an empty form) and hands
/// the reply text to a callback, or null after a failure. Each exchange is a routine on the object
/// "NetworkRequest", which other online code also uses to run its downloads. An address that is not
/// configured fails at once, without a socket.
class NetworkRequest : public engine::Behaviour {
public:
    /// The reply text, or null after a failure.
    using Completed = std::function<void(const std::string* reply)>;

    /// The request runner: the one in the loaded scenes or a new object "NetworkRequest".
    static NetworkRequest* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Sends a command by the plain table.
    void Request(NetworkConnect::RequestCommand command, const NetworkConnect::Form& form,
                 Completed onCompleted);
    /// One HTTP exchange.
    engine::Routine PostRequest(std::string url, NetworkConnect::Form form, Completed onCompleted);
};

}  // namespace Network
