#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "sdk/VellSdk.h"

/// The component the native SDK sends its answers to: each answer names a method of this listener
/// and passes one text, which the method parses into one static event. It lives on the object named
/// "VellSdkListener" (the SDK addresses that name), survives scene loads, and forwards the
/// application's pause, focus and quit to the bridge.
///
/// A payment report that arrives while nothing listens to payments is kept and raised, once and in
/// order, on the first frame that has a payment listener: a purchase is never lost to timing.
class VellSdkListener : public engine::Behaviour {
public:
    /// The object name the SDK addresses.
    static constexpr const char* kObjectName = "VellSdkListener";

    /// (result, bill id).
    static inline engine::Event<VellSdk::PaymentResult, int> OnPaymentEvent;
    /// (type, value).
    static inline engine::Event<VellSdk::SnsEventType, int> OnSNSEvent;
    /// (success, tag, path).
    static inline engine::Event<bool, int, const std::string&> OnCacheUrlResult;
    /// (isSubmit, success, first, second).
    static inline engine::Event<bool, bool, const std::string&, const std::string&> OnLeaderBoardEvent;
    /// (code, success, data).
    static inline engine::Event<int, bool, const std::string&> OnReceiveServerResult;
    /// (data).
    static inline engine::Event<const std::string&> OnReceivePaymentsPrice;
    /// (data).
    static inline engine::Event<const std::string&> OnReceiveServerExtra;
    /// (data).
    static inline engine::Event<const std::string&> OnReceiveNotificationData;
    /// (type, reward id, tag, ad type).
    static inline engine::Event<VellSdk::AdEventType, int, const std::string&, int> OnAdEvent;
    /// The hook that may veto the back-home interstitial (nothing installs one).
    static inline std::function<bool()> OnResumeAdEvent;
    /// (type).
    static inline engine::Event<VellSdk::GoogleEventType> OnSilentLoginGoogleEvent;
    static inline engine::Event<VellSdk::GoogleEventType> OnLoginGoogleEvent;
    static inline engine::Event<VellSdk::GoogleEventType> OnLogoutGoogleEvent;
    /// (type, id).
    static inline engine::Event<VellSdk::GoogleEventType, const std::string&> OnUpdateLeaderBoardEvent;
    static inline engine::Event<VellSdk::GoogleEventType, const std::string&> OnUpdateAchievementEvent;
    /// (file path, store url).
    static inline engine::Event<const std::string&, const std::string&> OnDeliciousIconClickEvent;

    /// The listener: the known one, one found in the loaded scenes, or a new object "VellSdkListener"
    /// kept across scene loads.
    static VellSdkListener* Instance();
    /// The resume hook's answer; true when none is installed.
    static bool onResumeAd();

    /// Registers itself and tells the bridge the application started.
    void Awake() override;
    /// Raises the payment reports kept for want of a listener once one has come.
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationQuit() override;
    /// Delivers an SDK message to the callback of that name.
    bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

    // Callbacks, each taking the SDK's text.
    void onPaymentSuccess(const std::string& text);
    void onPaymentFail(const std::string& text);
    void onPaymentCanceled(const std::string& text);
    void onPaymentSystemError(const std::string& text);
    void onPaymentSystemValid(const std::string& text);
    void onReceiveBillPrices(const std::string& text);
    void onReceiveLoginResult(const std::string& text);
    void onReceiveInviteResult(const std::string& text);
    void onReceiveLikeResult(const std::string& text);
    void onReceiveChallengeResult(const std::string& text);
    void onSubmitSuccess(const std::string& text);
    void onSubmitFailure(const std::string& text);
    void onLoadSuccess(const std::string& text);
    void onLoadFailure(const std::string& text);
    void onServerResult(const std::string& text);
    void onCacheUrlResult(const std::string& text);
    void onReceiveServerExtra(const std::string& text);
    void onReceiveNotificationData(const std::string& text);
    void onReceiveReward(const std::string& text);
    void onAdShow(const std::string& text);
    void onAdClicked(const std::string& text);
    void onFullAdClosed(const std::string& text);
    void onFullAdClicked(const std::string& text);
    void onVideoAdClosed(const std::string& text);
    void onBannerAdClicked(const std::string& text);
    void onCrossAdClicked(const std::string& text);
    void onSilentLoginGoogle(const std::string& text);
    void onLoginGoogle(const std::string& text);
    void onLogoutGoogle(const std::string& text);
    void onUpdateLeaderBoard(const std::string& text);
    void onUpdateAchievement(const std::string& text);
    void onDeliciousIconClicked(const std::string& text);

    /// Payment reports waiting for a listener (callback name, text), oldest first.
    const std::vector<std::pair<std::string, std::string>>& keptPayments() const { return _keptPayments; }

private:
    using Callback = void (VellSdkListener::*)(const std::string&);
    static Callback FindCallback(std::string_view method);
    // Whether a payment report may be raised now; otherwise it is kept.
    bool PaymentHeard(const char* method, const std::string& text);
    void RaiseKeptPayments();
    void Payment(const char* method, VellSdk::PaymentResult result, const std::string& text);

    std::vector<std::pair<std::string, std::string>> _keptPayments;
};
