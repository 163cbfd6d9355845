#include "sdk/VellSdkListener.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Singletons.h"
#include "engine/lang/Parse.h"
#include "engine/scene/ComponentRegistration.h"
#include "sdk/VellJson.h"

using engine::Debug;
using AdEventType = VellSdk::AdEventType;

namespace {

engine::Ref<VellSdkListener> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<VellSdkListener>("VellSdkListener");
    return true;
}();

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

// A decimal field; false (with the error logged) when it is not one, which drops the message.
bool Number(const std::string& callback, const std::string& field, int& value) {
    if (engine::TryParseInt(field, value)) return true;
    Debug::LogError("VellSdkListener." + callback + ": \"" + field + "\" is not a decimal integer");
    return false;
}

// A field that must be there; false (logged) when the text is too short.
const std::string* Field(const std::string& callback, const std::vector<std::string>& parts, size_t i) {
    if (i < parts.size()) return &parts[i];
    Debug::LogError("VellSdkListener." + callback + ": the message has too few fields");
    return nullptr;
}

std::string TagOf(const std::string& text) {
    return text.empty() ? std::string("Default") : Split(text)[0];
}

bool GoogleFailed(const std::string& status) {
    return status.empty() || status == "1";
}

void ClearEvents() {
    VellSdkListener::OnPaymentEvent.Clear();
    VellSdkListener::OnSNSEvent.Clear();
    VellSdkListener::OnCacheUrlResult.Clear();
    VellSdkListener::OnLeaderBoardEvent.Clear();
    VellSdkListener::OnReceiveServerResult.Clear();
    VellSdkListener::OnReceivePaymentsPrice.Clear();
    VellSdkListener::OnReceiveServerExtra.Clear();
    VellSdkListener::OnReceiveNotificationData.Clear();
    VellSdkListener::OnAdEvent.Clear();
    VellSdkListener::OnResumeAdEvent = nullptr;
    VellSdkListener::OnSilentLoginGoogleEvent.Clear();
    VellSdkListener::OnLoginGoogleEvent.Clear();
    VellSdkListener::OnLogoutGoogleEvent.Clear();
    VellSdkListener::OnUpdateLeaderBoardEvent.Clear();
    VellSdkListener::OnUpdateAchievementEvent.Clear();
    VellSdkListener::OnDeliciousIconClickEvent.Clear();
}

}  // namespace

VellSdkListener* VellSdkListener::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<VellSdkListener>(true);
    if (!registered) {
        engine::GameObject* go = engine::GameObject::Create(kObjectName);
        registered = go->AddComponent<VellSdkListener>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return registered.Get();
}

bool VellSdkListener::onResumeAd() {
    return OnResumeAdEvent ? OnResumeAdEvent() : true;
}

void VellSdkListener::Awake() {
    if (!registered) registered = this;
    // The events outlive every listener object; a fresh engine starts them without subscribers.
    engine::Singletons::Register(ClearEvents);
    VellSdk::Instance().OnStart();
}

void VellSdkListener::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void VellSdkListener::Update() {
    if (!_keptPayments.empty() && OnPaymentEvent.HasListeners()) RaiseKeptPayments();
}

void VellSdkListener::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) VellSdk::Instance().OnPause();
}

void VellSdkListener::OnApplicationFocus(bool focusStatus) {
    if (focusStatus) VellSdk::Instance().OnResume();
}

void VellSdkListener::OnApplicationQuit() {
    VellSdk::Instance().OnStop();
    VellSdk::Instance().OnDestroy();
}

VellSdkListener::Callback VellSdkListener::FindCallback(std::string_view method) {
    using L = VellSdkListener;
    static const std::unordered_map<std::string_view, Callback> callbacks = {
        {"onPaymentSuccess", &L::onPaymentSuccess},
        {"onPaymentFail", &L::onPaymentFail},
        {"onPaymentCanceled", &L::onPaymentCanceled},
        {"onPaymentSystemError", &L::onPaymentSystemError},
        {"onPaymentSystemValid", &L::onPaymentSystemValid},
        {"onReceiveBillPrices", &L::onReceiveBillPrices},
        {"onReceiveLoginResult", &L::onReceiveLoginResult},
        {"onReceiveInviteResult", &L::onReceiveInviteResult},
        {"onReceiveLikeResult", &L::onReceiveLikeResult},
        {"onReceiveChallengeResult", &L::onReceiveChallengeResult},
        {"onSubmitSuccess", &L::onSubmitSuccess},
        {"onSubmitFailure", &L::onSubmitFailure},
        {"onLoadSuccess", &L::onLoadSuccess},
        {"onLoadFailure", &L::onLoadFailure},
        {"onServerResult", &L::onServerResult},
        {"onCacheUrlResult", &L::onCacheUrlResult},
        {"onReceiveServerExtra", &L::onReceiveServerExtra},
        {"onReceiveNotificationData", &L::onReceiveNotificationData},
        {"onReceiveReward", &L::onReceiveReward},
        {"onAdShow", &L::onAdShow},
        {"onAdClicked", &L::onAdClicked},
        {"onFullAdClosed", &L::onFullAdClosed},
        {"onFullAdClicked", &L::onFullAdClicked},
        {"onVideoAdClosed", &L::onVideoAdClosed},
        {"onBannerAdClicked", &L::onBannerAdClicked},
        {"onCrossAdClicked", &L::onCrossAdClicked},
        {"onSilentLoginGoogle", &L::onSilentLoginGoogle},
        {"onLoginGoogle", &L::onLoginGoogle},
        {"onLogoutGoogle", &L::onLogoutGoogle},
        {"onUpdateLeaderBoard", &L::onUpdateLeaderBoard},
        {"onUpdateAchievement", &L::onUpdateAchievement},
        {"onDeliciousIconClicked", &L::onDeliciousIconClicked},
    };
    auto it = callbacks.find(method);
    return it == callbacks.end() ? nullptr : it->second;
}

bool VellSdkListener::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
    const Callback callback = FindCallback(method);
    if (callback == nullptr) return false;
    const std::string* text = std::get_if<std::string>(&arg);
    (this->*callback)(text != nullptr ? *text : std::string());
    return true;
}

// ---- Payments -------------------------------------------------------------------------------------

bool VellSdkListener::PaymentHeard(const char* method, const std::string& text) {
    // Reports kept earlier go first, so that a listener hears them in the order they came.
    if (!_keptPayments.empty() && OnPaymentEvent.HasListeners()) RaiseKeptPayments();
    if (OnPaymentEvent.HasListeners()) return true;
    Debug::Log(std::string("VellSdkListener: ") + method + " kept until a payment listener comes");
    _keptPayments.emplace_back(method, text);
    return false;
}

void VellSdkListener::RaiseKeptPayments() {
    std::vector<std::pair<std::string, std::string>> kept;
    kept.swap(_keptPayments);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!OnPaymentEvent.HasListeners()) {
            // The last listener left while hearing one: the rest wait again, still in order.
            _keptPayments.insert(_keptPayments.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                                 kept.end());
            return;
        }
        if (Callback callback = FindCallback(kept[i].first)) (this->*callback)(kept[i].second);
    }
}

void VellSdkListener::Payment(const char* method, VellSdk::PaymentResult result, const std::string& text) {
    if (!PaymentHeard(method, text)) return;
    int billId = 0;
    if (!Number(method, text, billId)) return;
    OnPaymentEvent.Invoke(result, billId);
}

void VellSdkListener::onPaymentSuccess(const std::string& text) {
    Payment("onPaymentSuccess", VellSdk::PaymentResult::Success, text);
}

void VellSdkListener::onPaymentFail(const std::string& text) {
    Payment("onPaymentFail", VellSdk::PaymentResult::Failed, text);
}

void VellSdkListener::onPaymentCanceled(const std::string& text) {
    Payment("onPaymentCanceled", VellSdk::PaymentResult::Cancel, text);
}

void VellSdkListener::onPaymentSystemError(const std::string& text) {
    if (!PaymentHeard("onPaymentSystemError", text)) return;
    VellSdk::Instance().paymentSystemValid = false;
    OnPaymentEvent.Invoke(VellSdk::PaymentResult::PaymentSystemError, -1);
}

void VellSdkListener::onPaymentSystemValid(const std::string& text) {
    if (!PaymentHeard("onPaymentSystemValid", text)) return;
    VellSdk::Instance().paymentSystemValid = true;
    OnPaymentEvent.Invoke(VellSdk::PaymentResult::PaymentSystemValid, -1);
}

void VellSdkListener::onReceiveBillPrices(const std::string& text) {
    if (OnReceivePaymentsPrice.HasListeners()) OnReceivePaymentsPrice.Invoke(text);
}

// ---- Social ---------------------------------------------------------------------------------------

void VellSdkListener::onReceiveLoginResult(const std::string& text) {
    if (!OnSNSEvent.HasListeners()) return;
    int result = 0;
    if (!Number("onReceiveLoginResult", text, result)) return;
    OnSNSEvent.Invoke(result == 0 ? VellSdk::SnsEventType::LoginSuccess : VellSdk::SnsEventType::LoginFailed,
                      0);
}

void VellSdkListener::onReceiveInviteResult(const std::string& text) {
    if (!OnSNSEvent.HasListeners()) return;
    int result = 0;
    if (!Number("onReceiveInviteResult", text, result)) return;
    OnSNSEvent.Invoke(
        result == 0 ? VellSdk::SnsEventType::InviteSuccess : VellSdk::SnsEventType::InviteFailed, 0);
}

void VellSdkListener::onReceiveLikeResult(const std::string& text) {
    if (!OnSNSEvent.HasListeners()) return;
    int result = 0;
    if (!Number("onReceiveLikeResult", text, result)) return;
    OnSNSEvent.Invoke(result == 0 ? VellSdk::SnsEventType::LikeSuccess : VellSdk::SnsEventType::LikeFailed,
                      0);
}

void VellSdkListener::onReceiveChallengeResult(const std::string& text) {
    if (!OnSNSEvent.HasListeners()) return;
    int count = 0;
    if (!Number("onReceiveChallengeResult", text, count)) return;
    OnSNSEvent.Invoke(
        count > 0 ? VellSdk::SnsEventType::ChallengeSuccess : VellSdk::SnsEventType::ChallengeFailed, count);
}

// ---- Leaderboards and server ----------------------------------------------------------------------

void VellSdkListener::onSubmitSuccess(const std::string& text) {
    if (OnLeaderBoardEvent.HasListeners()) OnLeaderBoardEvent.Invoke(true, true, text, "");
}

void VellSdkListener::onSubmitFailure(const std::string& text) {
    if (OnLeaderBoardEvent.HasListeners()) OnLeaderBoardEvent.Invoke(true, false, text, "");
}

void VellSdkListener::onLoadSuccess(const std::string& text) {
    if (!OnLeaderBoardEvent.HasListeners()) return;
    if (text.empty()) {
        OnLeaderBoardEvent.Invoke(false, true, "", "");
        return;
    }
    const std::vector<std::string> parts = Split(text);
    const std::string* second = Field("onLoadSuccess", parts, 1);
    if (second == nullptr) return;
    OnLeaderBoardEvent.Invoke(false, true, parts[0], *second);
}

void VellSdkListener::onLoadFailure(const std::string& text) {
    if (OnLeaderBoardEvent.HasListeners()) OnLeaderBoardEvent.Invoke(false, false, text, "");
}

void VellSdkListener::onServerResult(const std::string& text) {
    if (!OnReceiveServerResult.HasListeners()) return;
    if (text.empty()) {
        OnReceiveServerResult.Invoke(0, false, "");
        return;
    }
    const std::vector<std::string> parts = Split(text);
    const std::string* data = Field("onServerResult", parts, 2);
    int code = 0;
    int status = 0;
    if (data == nullptr || !Number("onServerResult", parts[0], code) ||
        !Number("onServerResult", parts[1], status))
        return;
    OnReceiveServerResult.Invoke(code, status == 0, *data);
}

void VellSdkListener::onCacheUrlResult(const std::string& text) {
    if (!OnCacheUrlResult.HasListeners()) return;
    if (text.empty()) {
        OnCacheUrlResult.Invoke(false, 0, "");
        return;
    }
    const std::vector<std::string> parts = Split(text);
    const std::string* path = Field("onCacheUrlResult", parts, 2);
    int tag = 0;
    int status = 0;
    if (path == nullptr || !Number("onCacheUrlResult", parts[0], tag) ||
        !Number("onCacheUrlResult", parts[1], status))
        return;
    if (status == 0) {
        OnCacheUrlResult.Invoke(true, tag, *path);
    } else {
        OnCacheUrlResult.Invoke(false, tag, "");
    }
}

void VellSdkListener::onReceiveServerExtra(const std::string& text) {
    if (OnReceiveServerExtra.HasListeners()) OnReceiveServerExtra.Invoke(text);
}

void VellSdkListener::onReceiveNotificationData(const std::string& text) {
    if (OnReceiveNotificationData.HasListeners()) OnReceiveNotificationData.Invoke(text);
}

// ---- Ads ------------------------------------------------------------------------------------------

void VellSdkListener::onReceiveReward(const std::string& text) {
    if (!OnAdEvent.HasListeners()) return;
    std::string tag = "Default";
    bool success = false;
    int rewardId = -1;
    if (!text.empty()) {
        const std::vector<std::string> parts = Split(text);
        if (parts.size() >= 2) {
            int status = 0;
            if (!Number("onReceiveReward", parts[0], status) ||
                !Number("onReceiveReward", parts[1], rewardId))
                return;
            success = status == 0;
            if (parts.size() >= 3) tag = parts[2];
        }
    }
    OnAdEvent.Invoke(success ? AdEventType::RewardAdShowFinished : AdEventType::RewardAdShowFailed, rewardId,
                     tag, VellSdk::ADTYPE_VIDEO);
}

void VellSdkListener::onAdShow(const std::string& text) {
    if (!OnAdEvent.HasListeners()) return;
    std::string tag = "Default";
    int adType = VellSdk::ADTYPE_INTERTITIAL;
    const std::vector<std::string> parts = Split(text);
    if (parts.size() >= 2) {
        // A kind that is not a number reads as 0.
        if (!engine::TryParseInt(parts[0], adType)) adType = 0;
        tag = parts[1];
    }
    AdEventType type = AdEventType::AdShown;
    if (adType == VellSdk::ADTYPE_INTERTITIAL)
        type = AdEventType::FullAdShown;
    else if (adType == VellSdk::ADTYPE_VIDEO)
        type = AdEventType::RewardAdShowStart;
    OnAdEvent.Invoke(type, -1, tag, adType);
}

void VellSdkListener::onAdClicked(const std::string& text) {
    if (!OnAdEvent.HasListeners()) return;
    std::string tag = "Default";
    int adType = VellSdk::ADTYPE_INTERTITIAL;
    const std::vector<std::string> parts = Split(text);
    if (parts.size() >= 2) {
        if (!engine::TryParseInt(parts[0], adType)) adType = 0;
        tag = parts[1];
    }
    AdEventType type = AdEventType::FullAdClicked;
    switch (adType) {
        case VellSdk::ADTYPE_VIDEO:
            type = AdEventType::VideoAdClicked;
            break;
        case VellSdk::ADTYPE_BANNER:
            type = AdEventType::BannerAdClicked;
            break;
        case VellSdk::ADTYPE_ICON:
            type = AdEventType::IconAdClicked;
            break;
        case VellSdk::ADTYPE_NATIVE:
            type = AdEventType::NativeAdClicked;
            break;
        default:
            break;
    }
    OnAdEvent.Invoke(type, -1, tag, adType);
}

void VellSdkListener::onFullAdClosed(const std::string& text) {
    if (OnAdEvent.HasListeners())
        OnAdEvent.Invoke(AdEventType::FullAdClosed, -1, TagOf(text), VellSdk::ADTYPE_INTERTITIAL);
}

void VellSdkListener::onFullAdClicked(const std::string& text) {
    if (OnAdEvent.HasListeners())
        OnAdEvent.Invoke(AdEventType::FullAdClicked, -1, TagOf(text), VellSdk::ADTYPE_INTERTITIAL);
}

void VellSdkListener::onVideoAdClosed(const std::string& text) {
    if (OnAdEvent.HasListeners())
        OnAdEvent.Invoke(AdEventType::RewardAdClosed, -1, TagOf(text), VellSdk::ADTYPE_VIDEO);
}

void VellSdkListener::onBannerAdClicked(const std::string& text) {
    if (OnAdEvent.HasListeners())
        OnAdEvent.Invoke(AdEventType::BannerAdClicked, -1, TagOf(text), VellSdk::ADTYPE_BANNER);
}

void VellSdkListener::onCrossAdClicked(const std::string& text) {
    if (OnAdEvent.HasListeners())
        OnAdEvent.Invoke(AdEventType::CrossAdClicked, -1, TagOf(text), VellSdk::ADTYPE_OTHER);
}

// ---- Game services --------------------------------------------------------------------------------

void VellSdkListener::onSilentLoginGoogle(const std::string& text) {
    if (!OnSilentLoginGoogleEvent.HasListeners()) return;
    OnSilentLoginGoogleEvent.Invoke(GoogleFailed(text) ? VellSdk::GoogleEventType::SilentLoginFailed
                                                       : VellSdk::GoogleEventType::SilentLoginSuccess);
}

void VellSdkListener::onLoginGoogle(const std::string& text) {
    if (!OnLoginGoogleEvent.HasListeners()) return;
    Debug::Log("onLoginGoogle:" + text);
    OnLoginGoogleEvent.Invoke(GoogleFailed(text) ? VellSdk::GoogleEventType::LoginFailed
                                                 : VellSdk::GoogleEventType::LoginSuccess);
}

void VellSdkListener::onLogoutGoogle(const std::string& text) {
    if (!OnLogoutGoogleEvent.HasListeners()) return;
    OnLogoutGoogleEvent.Invoke(GoogleFailed(text) ? VellSdk::GoogleEventType::LogoutFailed
                                                  : VellSdk::GoogleEventType::LogoutSuccess);
}

void VellSdkListener::onUpdateLeaderBoard(const std::string& text) {
    if (!OnUpdateLeaderBoardEvent.HasListeners()) return;
    const std::vector<std::string> parts = Split(text);
    if (parts.size() < 2) {
        OnUpdateLeaderBoardEvent.Invoke(VellSdk::GoogleEventType::UpdateLeaderBoardFailed, "-1");
        return;
    }
    OnUpdateLeaderBoardEvent.Invoke(GoogleFailed(parts[1])
                                        ? VellSdk::GoogleEventType::UpdateLeaderBoardFailed
                                        : VellSdk::GoogleEventType::UpdateLeaderBoardSuccess,
                                    parts[0]);
}

void VellSdkListener::onUpdateAchievement(const std::string& text) {
    if (!OnUpdateAchievementEvent.HasListeners()) return;
    const std::vector<std::string> parts = Split(text);
    if (parts.size() < 2) {
        OnUpdateAchievementEvent.Invoke(VellSdk::GoogleEventType::UpdateAchievementFailed, "-1");
        return;
    }
    OnUpdateAchievementEvent.Invoke(GoogleFailed(parts[1])
                                        ? VellSdk::GoogleEventType::UpdateAchievementFailed
                                        : VellSdk::GoogleEventType::UpdateAchievementSuccess,
                                    parts[0]);
}

void VellSdkListener::onDeliciousIconClicked(const std::string& text) {
    if (!OnDeliciousIconClickEvent.HasListeners() || text.empty()) return;
    Debug::Log("onDeliciousIconClicked:" + text);
    const VellJson::Value click = VellJson::Deserialize(text);
    if (!click.is_object() || click.empty()) return;
    auto textOf = [&](const char* key) {
        auto it = click.find(key);
        return it != click.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string filePath = textOf("filePath");
    const std::string storeUrl = textOf("storeUrl");
    if (!filePath.empty() && !storeUrl.empty()) OnDeliciousIconClickEvent.Invoke(filePath, storeUrl);
}
