#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/lang/DateTime.h"

namespace Network {

/// The server clock. So far it keeps a received time and runs it on from the device's UTC clock; asking
/// the time server comes with the online services.
class ServeTimeUpdate : public engine::Behaviour {
public:
    /// The server time in whole seconds since 1970-01-01 00:00 UTC; -1 while unknown.
    int64_t _serverTime = -1;
    /// The device's UTC clock when the server time arrived.
    engine::DateTime _utcServerTime;

    /// The one in the loaded scenes, or a new object "ServeTimeUpdate" carrying one.
    static ServeTimeUpdate& Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Whether a server time is known.
    bool ServerTimeValid() const { return _serverTime != -1; }
    /// The received server time plus the UTC time passed on the device since it arrived.
    engine::DateTime ServerDateTime() const;
};

}  // namespace Network
