#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/lang/DateTime.h"

namespace Network {

/// The server clock. It asks the time server once at start, retrying with a growing pause until an
/// answer comes, then runs the received time on the device's UTC clock. The week string that names
/// the current leaderboard week follows that running clock, so a game left open over Monday 00:00
/// UTC submits to the new week. It lives for the whole process.
class ServeTimeUpdate : public engine::Behaviour {
public:
    /// The server time in whole seconds since 1970-01-01 00:00 UTC; -1 while unknown.
    int64_t _serverTime = -1;
    /// The device's UTC clock when the server time arrived.
    engine::DateTime _utcServerTime;
    /// Real time since start when the server time arrived, in seconds.
    float _time = -1.0f;
    /// Seconds from the server time to the next UTC midnight.
    double _deltaTime = 60.0;
    /// The current retry pause, in frames.
    int _interval = 60;
    /// The cap of the retry pause, in frames.
    int _max_interval = 60000;
    /// Frames counted since the last request.
    int _factor = 0;
    /// Set when the player data waited for the clock.
    bool _requestDatasAfter = false;
    /// True while the clock is still being requested.
    bool IsActive = false;

    /// The clock: the one in the loaded scenes or a new object "ServeTimeUpdate".
    static ServeTimeUpdate* Instance();
    /// The server time of the existing clock (without making one); -1 while none is known.
    static int64_t KnownServerTime();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Whether a server time is known.
    bool ServerTimeValid() const { return _serverTime != -1; }
    /// The received server time plus the UTC time passed on the device since it arrived.
    engine::DateTime ServerDateTime() const;
    /// The received server time in seconds, or -1.
    int64_t ServerTime() const { return _serverTime; }
    /// The real-time stamp of its arrival.
    float time() const { return _time; }
    /// The week string of the current server moment (for example 202652); empty while unknown.
    std::string Date() const;
    /// The application id, "_" and the week string; empty while unknown.
    std::string RankWeekString() const;
    /// Whether a UTC midnight has passed since the server time arrived.
    bool CheckForNewCalc() const;
    /// Notes that the player data waits for the clock when it is unknown; whether it is known.
    bool ChechCanRequestDatas();
    /// Reads a time server's answer: a decimal count of seconds larger than the known one.
    void GetServerTimeListener(const std::string* reply);

private:
    void RequestServerTime();
};

}  // namespace Network
