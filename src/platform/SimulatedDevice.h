#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/DeviceConfig.h"
#include "platform/NativeSdk.h"

namespace platform {

/// The phone, played in software: network state, ads, payments, social and game-services login,
/// friends, remote configuration, the store's price list, rating and the exit dialog. It answers
/// the native SDK's calls and reports outcomes as messages to the listener object, delivered at the
/// start of the frame they are due (a report "after n frames" of a call made in frame f arrives at
/// the start of frame f + n; n is at least 1). It is configured by DeviceConfig and scripted by
/// tests: queued ad, payment and login scripts are used in order before the configured defaults.
class SimulatedDevice : public NativeSdk, public engine::EngineSystem {
public:
    /// One call as the device received it.
    struct NativeCall {
        /// The frame count when it came.
        int frame = 0;
        /// The method name.
        std::string method;
        /// The arguments in order.
        Args args;
    };

    /// The device (created on first use from DeviceConfig::Load; Engine::Reset discards it).
    static SimulatedDevice& Instance();

    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;
    /// Leaves the frame loop.
    ~SimulatedDevice() override;

    /// The entry class name from the configuration.
    std::string_view className() const override { return config_.className; }
    /// Answers one native call (see the method table in SimulatedDevice.cpp) and records it.
    NativeValue Call(std::string_view method, const Args& args) override;

    /// The settings in use (tests may change them directly).
    DeviceConfig& config() { return config_; }
    /// Replaces the settings (and applies the network state).
    void Configure(DeviceConfig config);
    /// Turns the network on or off, also for engine::Application::internetReachability().
    void SetNetwork(bool on);
    /// Sets one remote configuration text.
    void SetRemoteConfig(const std::string& key, std::string text);

    /// Queues how the next reward video ends.
    void QueueRewardAd(DeviceConfig::AdScript script) { rewardQueue_.push_back(script); }
    /// Queues how the next interstitial ends.
    void QueueInterstitial(DeviceConfig::AdScript script) { interstitialQueue_.push_back(script); }
    /// Queues how the next payment ends.
    void QueuePayment(DeviceConfig::PayScript script) { payQueue_.push_back(script); }
    /// Queues how the next social login ends.
    void QueueLogin(DeviceConfig::LoginScript script) { loginQueue_.push_back(script); }
    /// Sends any callback to the listener after `frames` frames (promotion clicks, notifications, ...).
    void Post(std::string method, std::string text, int frames = 1);

    /// How many calls the log keeps (the oldest go first).
    static constexpr size_t kMaxLoggedCalls = 4096;
    /// Every call received, in order (the last kMaxLoggedCalls).
    const std::vector<NativeCall>& calls() const { return calls_; }
    /// How many calls of `method` were received.
    int CallCount(std::string_view method) const;
    /// Forgets the call log.
    void ClearCalls() { calls_.clear(); }
    /// Reports scheduled and not yet handed to the engine.
    int PendingReports() const { return static_cast<int>(scheduled_.size()); }
    /// Whether the banner is up.
    bool bannerShowing() const { return bannerShowing_; }
    /// Whether a native ad is up.
    bool nativeAdShowing() const { return nativeShowing_; }
    /// Whether the social account is logged in (from the frame its login is reported).
    bool socialLoggedIn();

    /// Hands due reports to the engine's message queue (end of each frame).
    void OnEndOfFrame() override;

private:
    SimulatedDevice();

    /// The frame `frames` frames from now (at least the next one), held within the frame counter's
    /// range so a script's huge delay means "never" rather than a frame in the past.
    static int DueFrame(int64_t frames);

    struct Report {
        int frame = 0;
        uint64_t order = 0;
        std::string method;
        std::string text;
        std::function<void()> action;  // runs instead of a message when set
    };
    using Handler = NativeValue (SimulatedDevice::*)(const Args&);
    struct Method {
        std::vector<std::string_view> signatures;  // argument type letters, see NativeValue::code
        Handler handler;
    };
    static const Method* FindMethod(std::string_view name);

    void Schedule(int frames, std::string method, std::string text);
    void ScheduleAction(int frames, std::function<void()> action);
    void Flush(int nextFrame);
    bool Online() const { return config_.network; }
    bool LoggedIn(DeviceConfig::Account& account, int& fromFrame);

    NativeValue Nothing(const Args& args);
    NativeValue OnCreate(const Args& args);
    NativeValue ShowBanner(const Args& args);
    NativeValue HasBanner(const Args& args);
    NativeValue CloseBanner(const Args& args);
    NativeValue ShowFullAd(const Args& args);
    NativeValue HasFull(const Args& args);
    NativeValue HasRewardAd(const Args& args);
    NativeValue ShowRewardAd(const Args& args);
    NativeValue ShowNative(const Args& args);
    NativeValue ShowNativeBanner(const Args& args);
    NativeValue CloseNative(const Args& args);
    NativeValue HasNative(const Args& args);
    NativeValue HasDeliciousAd(const Args& args);
    NativeValue Pay(const Args& args);
    NativeValue GetPaymentDatas(const Args& args);
    NativeValue GetPaymentData(const Args& args);
    NativeValue IsPaymentValid(const Args& args);
    NativeValue Login(const Args& args);
    NativeValue IsLogin(const Args& args);
    NativeValue Logout(const Args& args);
    NativeValue Invite(const Args& args);
    NativeValue Challenge(const Args& args);
    NativeValue Like(const Args& args);
    NativeValue Me(const Args& args);
    NativeValue Friends(const Args& args);
    NativeValue GetExtraData(const Args& args);
    NativeValue GetConfig(const Args& args);
    NativeValue CacheUrl(const Args& args);
    NativeValue HasApp(const Args& args);
    NativeValue IsNetworkConnected(const Args& args);
    NativeValue HasGdpr(const Args& args);
    NativeValue OnQuit(const Args& args);
    NativeValue EncodeParams(const Args& args);
    NativeValue RemoteInt(const Args& args);
    NativeValue RemoteLong(const Args& args);
    NativeValue RemoteDouble(const Args& args);
    NativeValue RemoteBoolean(const Args& args);
    NativeValue RemoteString(const Args& args);
    NativeValue IsGoogleLogin(const Args& args);
    NativeValue SilentLoginGoogle(const Args& args);
    NativeValue LoginGoogle(const Args& args);
    NativeValue LogoutGoogle(const Args& args);
    NativeValue UpdateGoogleLeaderBoard(const Args& args);
    NativeValue UpdateGoogleAchievement(const Args& args);

    DeviceConfig config_;
    std::deque<DeviceConfig::AdScript> rewardQueue_;
    std::deque<DeviceConfig::AdScript> interstitialQueue_;
    std::deque<DeviceConfig::PayScript> payQueue_;
    std::deque<DeviceConfig::LoginScript> loginQueue_;
    std::vector<Report> scheduled_;
    uint64_t nextOrder_ = 0;
    std::vector<NativeCall> calls_;
    int socialLoginFrame_ = -1;  // a reported login takes effect from this frame
    int googleLoginFrame_ = -1;
    bool bannerShowing_ = false;
    bool nativeShowing_ = false;
};

}  // namespace platform
