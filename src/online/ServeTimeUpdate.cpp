/*
 * Obtains the server time once and then derives the current moment and week string from it. Start
 * sends the first request and Update repeats it while IsActive is true; the first accepted reply
 * stores the time with two local stamps and ends the polling. If ServerManager asked for player
 * data too early, that reply also starts the postponed request.
 */
#include "online/ServeTimeUpdate.h"

#include "core/util/RealTimeTracker.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/lang/Parse.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/DateManager.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"
#include "online/SecondManager.h"
#include "online/ServerManager.h"
#include "sdk/VellSdk.h"

namespace Network {

namespace {

engine::Ref<ServeTimeUpdate> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<ServeTimeUpdate>("ServeTimeUpdate");
    return true;
}();

// The last second the calendar can hold (9999-12-31 23:59:59 UTC).
constexpr int64_t kLatestTime = 253402300799;

}  // namespace

ServeTimeUpdate* ServeTimeUpdate::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<ServeTimeUpdate>(true);
    if (!registered)
        registered = engine::GameObject::Create("ServeTimeUpdate")->AddComponent<ServeTimeUpdate>();
    return registered.Get();
}

int64_t ServeTimeUpdate::KnownServerTime() {
    // Reads the registered pointer directly, because going through Instance() would create a
    // clock.
    const ServeTimeUpdate* clock = registered.Get();
    return clock != nullptr ? clock->_serverTime : -1;
}

void ServeTimeUpdate::Awake() {
    if (!registered) registered = this;
    DontDestroyOnLoad(gameObject());
}

void ServeTimeUpdate::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void ServeTimeUpdate::Start() {
    // Without a URL IsActive stays false, so Update returns at once on every frame.
    if (NetworkConnect::Instance().Url(NetworkConnect::RequestCommand::GetServerTime).empty()) {
        engine::Debug::Log("No time server: the server clock stays unknown");
        return;
    }
    IsActive = true;
    RequestServerTime();
}

void ServeTimeUpdate::Update() {
    if (!IsActive) return;
    if (_factor < _interval) {
        ++_factor;
        return;
    }
    _factor = 0;
    // The pause doubles from 60 to 120 to 240 frames while no answer is accepted.
    _interval = _interval < _max_interval ? _interval * 2 : _max_interval;
    RequestServerTime();
}

void ServeTimeUpdate::RequestServerTime() {
    engine::Ref<ServeTimeUpdate> self(this);
    NetworkRequest::Instance()->Request(NetworkConnect::RequestCommand::GetServerTime, {},
                                        [self](const std::string* reply) {
                                            if (self) self->GetServerTimeListener(reply);
                                        });
}

void ServeTimeUpdate::GetServerTimeListener(const std::string* reply) {
    engine::Debug::Log("GetServerTimeListener:" + (reply != nullptr ? *reply : std::string("null")));
    if (reply == nullptr || reply->empty()) return;
    int64_t value = 0;
    // A reply refused here or below leaves IsActive true, so the request is repeated.
    if (!engine::TryParseInt64(engine::TrimWhiteSpace(*reply), value)) return;
    // With -1 for unknown, this refuses negative values at first, and later any time that is not
    // newer than the stored one.
    if (value <= _serverTime) return;
    // 253402300799 is still accepted and 253402300800 is not; the check comes before the value
    // reaches the DateManager conversions.
    if (value > kLatestTime) {
        engine::Debug::LogWarning("the time server answered a time past the calendar's end: ignored");
        return;
    }
    IsActive = false;
    // Must be set before the postponed request below, which asks ChechCanRequestDatas again and
    // would otherwise be put off once more.
    _serverTime = value;
    _utcServerTime = engine::Clock::UtcNow();
    _time = RealTimeTracker::time();
    _deltaTime = DateManager::CalcDeltaTime(value);
    _interval *= 3;
    if (_requestDatasAfter) {
        SecondManager* login = SecondManager::Instance();
        ServerManager::Instance().RequestUserInformation(login->platType, login->userId());
    }
}

engine::DateTime ServeTimeUpdate::ServerDateTime() const {
    // Adds the device time elapsed since arrival: a reply of 1000 read 90 seconds later gives
    // 1090. Callers check ServerTimeValid first, since -1 would be converted like a real time.
    return DateManager::TranslateServeTimeStampToDateTime(_serverTime) +
           (engine::Clock::UtcNow() - _utcServerTime);
}

std::string ServeTimeUpdate::Date() const {
    if (!ServerTimeValid()) return {};
    return DateManager::CalcWeekRankString(DateManager::TranslateDateTimeToTimeStamp(ServerDateTime()));
}

std::string ServeTimeUpdate::RankWeekString() const {
    // Checked here as well as in Date(), whose empty result would leave just the application id
    // and "_".
    if (!ServerTimeValid()) return {};
    return VellSdk::Instance().GetConfig(VellSdk::CONFIG_KEY_APP_ID) + "_" + Date();
}

bool ServeTimeUpdate::CheckForNewCalc() const {
    // A reply at real time 100 with 3600 seconds to midnight makes this true once real time passes
    // 3700.
    return _time + _deltaTime < RealTimeTracker::time();
}

bool ServeTimeUpdate::ChechCanRequestDatas() {
    // The flag is what makes GetServerTimeListener repeat the request; ServerManager clears it
    // when it goes ahead.
    if (!ServerTimeValid()) _requestDatasAfter = true;
    return ServerTimeValid();
}

}  // namespace Network
