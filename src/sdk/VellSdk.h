#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/EnumTable.h"

namespace engine {
class WebRequest;
}
namespace platform {
class NativeSdk;
class NativeValue;
}  // namespace platform

/// The one object through which the game talks to the publisher's native SDK: every operation is one
/// call of a static method of the SDK's entry class (its name is the setting "entryClass" of
/// "Settings/Sdk"), by a fixed method name and with its arguments in a fixed order. Until Init binds
/// the entry class every operation answers a fixed default (false, 0, "", or "{}" for JSON answers).
/// It also keeps the bookkeeping of the interstitial shown when the player comes back to the app.
class VellSdk {
public:
    class FileLRUCache;
    struct LinkedNode;

    /// The kinds of ad event the listener raises (the first value of every ad event).
    enum class AdEventType {
        FullAdLoadCompleted = 1,
        FullAdLoadFailed = 2,
        RewardAdLoadFailed = 3,
        RewardAdLoadCompleted = 4,
        RewardAdShowStart = 5,
        RewardAdShowFinished = 6,
        RewardAdShowFailed = 7,
        RewardAdClosed = 8,
        VideoAdClicked = 9,
        FullAdClosed = 10,
        FullAdShown = 11,
        FullAdClicked = 12,
        BannerAdClicked = 13,
        CrossAdClicked = 14,
        AdLoadCompleted = 15,
        AdLoadFailed = 16,
        AdShown = 17,
        AdClosed = 18,
        AdClicked = 19,
        IconAdClicked = 20,
        NativeAdClicked = 21,
    };
    /// How a payment (or the store) reported back.
    enum class PaymentResult {
        Success = 1,
        Failed = 2,
        Cancel = 3,
        PaymentSystemError = 4,
        PaymentSystemValid = 5
    };
    /// The outcomes of social actions.
    enum class SnsEventType {
        LoginSuccess = 1,
        LoginFailed = 2,
        InviteSuccess = 3,
        InviteFailed = 4,
        ChallengeSuccess = 5,
        ChallengeFailed = 6,
        LikeSuccess = 7,
        LikeFailed = 8,
        ShareSuccess = 9,
        ShareFailed = 10,
        ShareCancel = 11,
    };
    /// The outcomes of the game-services actions.
    enum class GoogleEventType {
        SilentLoginSuccess = 0,
        SilentLoginFailed = 1,
        LoginSuccess = 2,
        LoginFailed = 3,
        LogoutSuccess = 4,
        LogoutFailed = 5,
        UpdateLeaderBoardSuccess = 6,
        UpdateLeaderBoardFailed = 7,
        UpdateAchievementSuccess = 8,
        UpdateAchievementFailed = 9,
    };
    /// Repeat flags of local notifications.
    enum class LocalPushType {
        NoCycle = 0,
        YearCycle = 4,
        MonthCycle = 8,
        DayCycle = 16,
        HourCycle = 32,
        MinuteCycle = 64,
        SecondCycle = 128,
        WeekDayCycle = 512,
        WeekDayOrDinalCycle = 1024,
    };

    /// One time-limited character sale from remote configuration ("role_sale").
    struct CharacterSalesInfo {
        /// "role".
        std::string characterType;
        /// "price".
        int price = 0;
        /// "type".
        std::string unlockType;
        /// "off".
        float discount = 0.0f;
        /// "video".
        int videocount = 0;
        /// "start_date".
        engine::DateTime start_date;
        /// "end_date".
        engine::DateTime end_date;
    };

    /// What a file operation answers: the file's path and the finished request, or null on failure.
    using FileCallback =
        std::function<void(const std::string& path, std::shared_ptr<engine::WebRequest> download)>;

    // Banner positions (note: not in reading order).
    static constexpr int POS_BANNER_LEFT_TOP = 1;
    static constexpr int POS_BANNER_LEFT_BOTTOM = 2;
    static constexpr int POS_BANNER_MIDDLE_TOP = 3;
    static constexpr int POS_BANNER_MIDDLE_BOTTOM = 4;
    static constexpr int POS_BANNER_MIDDLE_MIDDLE = 5;
    static constexpr int POS_BANNER_RIGHT_TOP = 6;
    static constexpr int POS_BANNER_RIGHT_BOTTOM = 7;
    static constexpr int POS_BANNER_LEFT_MIDDLE = 8;
    static constexpr int POS_BANNER_RIGHT_MIDDLE = 9;
    // Banner animations (bit values).
    static constexpr int ANIMATE_BANNER_NONE = 0;
    static constexpr int ANIMATE_BANNER_TOP = 1;
    static constexpr int ANIMATE_BANNER_BOTTOM = 2;
    static constexpr int ANIMATE_BANNER_LEFT = 4;
    static constexpr int ANIMATE_BANNER_RIGHT = 8;
    static constexpr int ANIMATE_BANNER_ROTATION = 16;
    // Interstitial placement tags.
    static constexpr const char* M_START = "start";
    static constexpr const char* M_PAUSE = "pause";
    static constexpr const char* M_PASSLEVEL = "passlevel";
    static constexpr const char* M_CUSTOM = "custom";
    // Payment results.
    static constexpr int PAYMENT_RESULT_SUCCESS = 1;
    static constexpr int PAYMENT_RESULT_FAILS = 2;
    static constexpr int PAYMENT_RESULT_CANCEL = 3;
    // Configuration ids of GetConfig.
    static constexpr int CONFIG_KEY_APP_ID = 1;
    static constexpr int CONFIG_KEY_LEADER_BOARD_URL = 2;
    static constexpr int CONFIG_KEY_API_VERSION = 3;
    static constexpr int CONFIG_KEY_SCREEN_WIDTH = 4;
    static constexpr int CONFIG_KEY_SCREEN_HEIGHT = 5;
    static constexpr int CONFIG_KEY_LANGUAGE = 6;
    static constexpr int CONFIG_KEY_COUNTRY = 7;
    static constexpr int CONFIG_KEY_VERSION_CODE = 8;
    static constexpr int CONFIG_KEY_VERSION_NAME = 9;
    static constexpr int CONFIG_KEY_PACKAGE_NAME = 10;
    static constexpr int CONFIG_KEY_UUID = 11;
    // Ad types (the fourth value of every ad event).
    static constexpr int ADTYPE_OTHER = -1;
    static constexpr int ADTYPE_INTERTITIAL = 1;
    static constexpr int ADTYPE_VIDEO = 2;
    static constexpr int ADTYPE_BANNER = 3;
    static constexpr int ADTYPE_ICON = 4;
    static constexpr int ADTYPE_NATIVE = 5;

    /// The resource holding the entry class and the support address.
    static constexpr const char* kSettingsResource = "Settings/Sdk";

    /// The bound entry class of the SDK; null while unbound.
    platform::NativeSdk* _class = nullptr;
    /// Whether the store's payment system is usable.
    bool paymentSystemValid = false;
    /// Placement of the back-home interstitial.
    std::string BACK_HOME_ADPOS = "custom";
    /// Whether the back-home bookkeeping runs.
    bool BACK_HOME_AD_ENABLE = false;
    /// Milliseconds of the last outgoing action; 0 after a pause that may show the back-home ad.
    double BACK_HOME_AD_TIME = 0.0;
    /// Decided at pause: the coming resume may show the back-home ad.
    bool canShowBackHomeAd = false;
    /// The shortest pause, in milliseconds, after which the back-home ad may show.
    int homeAdMinPauseMillisecond = 1000;
    /// Milliseconds of the last pause.
    double pauseTime = 0.0;
    /// The file cache (made by Init).
    std::unique_ptr<FileLRUCache> lruCache;

    VellSdk();
    ~VellSdk();
    VellSdk(const VellSdk&) = delete;
    VellSdk& operator=(const VellSdk&) = delete;

    /// The single bridge, made on first use.
    static VellSdk& Instance();
    /// Binds the entry class (once; a failure leaves the bridge unbound for the process), creates the
    /// listener object and the file cache. The first step of start-up.
    void Init();

    // Banner, interstitial and reward video.
    void ShowBanner(int pos);
    void ShowBanner(const std::string& tag, int pos);
    void ShowBanner(const std::string& tag, int pos, int animate);
    bool HasBanner(const std::string& tag);
    void CloseBanner();
    void ShowAd(const std::string& tag);
    bool HasInterstitial(const std::string& tag);
    void ShowMore();
    bool HasRewardAd();
    bool HasRewardAd(const std::string& tag);
    void ShowRewardAd(int rewardId);
    /// Shows a reward video; the SDK reports the outcome with the same reward id.
    void ShowRewardAd(const std::string& tag, int rewardId);

    // Native and promotion ads.
    void ShowNativeAd(const std::string& tag, int yPercent);
    bool ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson);
    bool ShowNativeAdWithFrame(const std::string& tag, float xPixel, float yPixel, float width, float height,
                               const std::string& configJson);
    void CloseNativeAd(const std::string& tag);
    void HideNativeAd(const std::string& tag);
    bool HasNativeAd(const std::string& tag);
    void ShowDeliciousIconAd(float x, float y, float w, float h, const std::string& configJson);
    void CloseDeliciousIconAd();
    void ShowDeliciousBannerAd(float x, float y, float w, float h, const std::string& configJson);
    void CloseDeliciousBannerAd();
    void ShowDeliciousVideoAd(const std::string& configJson);
    bool HasDeliciousAd();

    // Payments, login and friends.
    /// Starts the store purchase of a bill; the result arrives as a payment event.
    void Pay(int billingId);
    std::string GetPaymentDatas();
    std::string GetPaymentData(int billingId);
    bool IsPaymentValid();
    bool IsPayEnabled() const { return paymentSystemValid; }
    void SetPaymentSystemValid(bool valid) { paymentSystemValid = valid; }
    void Login();
    bool IsLogin();
    void Logout();
    void Invite();
    void Challenge(const std::string& title, const std::string& message);
    void Like();
    std::string Me();
    std::string GetFriends();
    /// The "picture" of the logged-in user's record, or "".
    std::string GetMePictureURL();
    std::string GetMeFirstName() const { return "FirstName"; }
    std::string GetMeLastName() const { return "LastName"; }
    std::string GetMeId() const { return "MeId"; }
    std::string GetMeName() const { return "MeName"; }

    // App, device and remote configuration.
    void Rate();
    void Share();
    /// The SDK's extra data, or nothing while unbound.
    std::optional<std::string> GetExtraData();
    /// A configuration value by id ("0" while unbound).
    std::string GetConfig(int configId);
    /// A configuration value of another package ("" while unbound).
    std::string GetConfig(const std::string& packageName, int configId);
    std::string CacheUrl(const std::string& url);
    void CacheUrl(int tag, const std::string& url);
    bool HasApp(const std::string& packageName);
    void LaunchApp(const std::string& packageName);
    /// Opens the app's store page.
    void GetApp(const std::string& packageName);
    void Alert(const std::string& title, const std::string& message);
    void Toast(const std::string& message);
    bool IsNetworkConnected();
    bool HasGDPR();
    void ResetGDPR();
    /// Opens the support mail screen.
    void Suport(const std::string& email, const std::string& data);
    /// The support address players write to (a setting).
    static std::string SupportAddress();
    /// The SDK's exit dialog (the back key).
    void OnExit();
    int GetScreenWidth() const;
    int GetScreenHeight() const;
    std::string GetPushData() const { return "{}"; }
    void PushNotification(const std::string& key, const std::string& title, const std::string& content,
                          int pushTime, bool localTimeZone, const std::string& fbIds,
                          const std::string& uuids, const std::string& topics, int iosBadge, bool useSound,
                          const std::string& soundName, const std::string& userInfo);
    void PushLocalNotification(const std::string& key, const std::string& title, const std::string& content,
                               int pushTime, int interval, bool useSound, const std::string& soundName,
                               const std::string& userInfo);
    /// The SDK's encoding of a request body.
    std::string EncodeParams(const std::string& dataStr);
    int GetRemoteConfigInt(const std::string& remoteKey);
    int64_t GetRemoteConfigLong(const std::string& remoteKey);
    double GetRemoteConfigDouble(const std::string& remoteKey);
    bool GetRemoteConfigBoolean(const std::string& remoteKey);
    std::string GetRemoteConfigString(const std::string& remoteKey);
    /// The integers `jsonKeys` of the remote JSON object `remoteKey`; `defvalues` when the text is not
    /// an object, the lengths differ or a value does not parse; a missing key takes its default.
    std::vector<int> getAdConfigJson(const std::string& remoteKey, const std::vector<std::string>& jsonKeys,
                                     const std::vector<int>& defvalues);
    /// The remote character sale, or nothing when it is empty, not an object or has a bad date.
    std::optional<CharacterSalesInfo> getCharacterSpecialsConfigJson(const std::string& remoteKey);
    void SetUserTag(const std::string& tag);
    void SetUserProperty(const std::string& key, const std::string& value);

    // Analytics and game services.
    void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                    int value);
    /// Empty: the game's own analytics carry these events.
    void TrackEvent(const std::string& category, const std::string& keyValueData);
    /// Sends one analytics event through the native SDK.
    void TrackEventToFirebase(const std::string& category, const std::string& keyValueData);
    void TrackFinishLevel(const std::string& level);
    void TrackFinishAchievement(const std::string& achievement);
    void TrackFinishTutorial(const std::string& tutorial);
    void UM_setPlayerLevel(int level);
    void UM_onEvent(const std::string& eventId);
    void UM_onEvent(const std::string& eventId, const std::string& eventLabel);
    void UM_onPageStart(const std::string& pageName);
    void UM_onPageEnd(const std::string& pageName);
    void UM_startLevel(const std::string& level);
    void UM_failLevel(const std::string& level);
    void UM_finishLevel(const std::string& level);
    void UM_pay(double money, const std::string& itemName, int number, double price);
    void UM_buy(const std::string& itemName, int count, double price);
    void UM_use(const std::string& itemName, int number, double price);
    void UM_bonus(const std::string& itemName, int number, double price, int trigger);
    bool IsGoogleLogin();
    void SilentLoginGoogle();
    void LoginGoogle();
    void LogoutGoogle();
    void UpdateGoogleLeaderBoard(const std::string& leaderBoardId, int64_t value);
    void ShowGoogleLeaderBoards();
    void ShowGoogleLeaderBoards(const std::string& leaderBoardId);
    void UpdateGoogleAchievement(const std::string& achievementId, int step);
    void ShowGoogleAchievements();

    // Empty operations.
    void RestorePayments() {}
    void FetchFriends(bool /*invitable*/) {}
    void FetchScores() {}
    void Share(const std::string& /*contentURL*/, const std::string& /*tag*/, const std::string& /*quote*/) {}
    void SdkLog(const std::string& /*message*/) {}
    void LoadAd(const std::string& /*tag*/) {}
    void ShowPopupIconAd() {}

    // Application lifecycle (called by the listener object).
    void OnStart();
    /// Calls the SDK, then notes whether the coming resume may bring the back-home ad.
    void OnPause();
    /// Calls the SDK, then shows the back-home ad when the pause qualifies.
    void OnResume();
    void OnStop();
    void OnDestroy();

    /// Sets the back-home placement and its minimum pause.
    void InitBackHomeAd(const std::string& adPos, int minPauseMillisecond);
    /// Switches the back-home bookkeeping.
    void enableBackHomeAd(bool enabled) { BACK_HOME_AD_ENABLE = enabled; }

    // Files (through the cache).
    void DownloadFile(const std::string& url, FileCallback callback);
    void LoadLocalFile(const std::string& filePath, FileCallback callback);

    /// Milliseconds from 1970-01-01 00:00 to the local wall-clock time now.
    static double GetCurrentTimeInMills();
    /// The lower-case hexadecimal MD5 of the text's UTF-8 bytes.
    static std::string CalculateMD5Hash(std::string_view input);

private:
    platform::NativeValue Call(std::string_view method, std::vector<platform::NativeValue> args);
    void Stamp();
};

template <>
struct engine::EnumTable<VellSdk::AdEventType> {
    using E = VellSdk::AdEventType;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::FullAdLoadCompleted, "FullAdLoadCompleted"},
        {E::FullAdLoadFailed, "FullAdLoadFailed"},
        {E::RewardAdLoadFailed, "RewardAdLoadFailed"},
        {E::RewardAdLoadCompleted, "RewardAdLoadCompleted"},
        {E::RewardAdShowStart, "RewardAdShowStart"},
        {E::RewardAdShowFinished, "RewardAdShowFinished"},
        {E::RewardAdShowFailed, "RewardAdShowFailed"},
        {E::RewardAdClosed, "RewardAdClosed"},
        {E::VideoAdClicked, "VideoAdClicked"},
        {E::FullAdClosed, "FullAdClosed"},
        {E::FullAdShown, "FullAdShown"},
        {E::FullAdClicked, "FullAdClicked"},
        {E::BannerAdClicked, "BannerAdClicked"},
        {E::CrossAdClicked, "CrossAdClicked"},
        {E::AdLoadCompleted, "AdLoadCompleted"},
        {E::AdLoadFailed, "AdLoadFailed"},
        {E::AdShown, "AdShown"},
        {E::AdClosed, "AdClosed"},
        {E::AdClicked, "AdClicked"},
        {E::IconAdClicked, "IconAdClicked"},
        {E::NativeAdClicked, "NativeAdClicked"}};
};

template <>
struct engine::EnumTable<VellSdk::PaymentResult> {
    using E = VellSdk::PaymentResult;
    static constexpr std::pair<E, const char*> entries[] = {{E::Success, "Success"},
                                                            {E::Failed, "Failed"},
                                                            {E::Cancel, "Cancel"},
                                                            {E::PaymentSystemError, "PaymentSystemError"},
                                                            {E::PaymentSystemValid, "PaymentSystemValid"}};
};

template <>
struct engine::EnumTable<VellSdk::SnsEventType> {
    using E = VellSdk::SnsEventType;
    static constexpr std::pair<E, const char*> entries[] = {{E::LoginSuccess, "LoginSuccess"},
                                                            {E::LoginFailed, "LoginFailed"},
                                                            {E::InviteSuccess, "InviteSuccess"},
                                                            {E::InviteFailed, "InviteFailed"},
                                                            {E::ChallengeSuccess, "ChallengeSuccess"},
                                                            {E::ChallengeFailed, "ChallengeFailed"},
                                                            {E::LikeSuccess, "LikeSuccess"},
                                                            {E::LikeFailed, "LikeFailed"},
                                                            {E::ShareSuccess, "ShareSuccess"},
                                                            {E::ShareFailed, "ShareFailed"},
                                                            {E::ShareCancel, "ShareCancel"}};
};

template <>
struct engine::EnumTable<VellSdk::GoogleEventType> {
    using E = VellSdk::GoogleEventType;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::SilentLoginSuccess, "SilentLoginSuccess"},
        {E::SilentLoginFailed, "SilentLoginFailed"},
        {E::LoginSuccess, "LoginSuccess"},
        {E::LoginFailed, "LoginFailed"},
        {E::LogoutSuccess, "LogoutSuccess"},
        {E::LogoutFailed, "LogoutFailed"},
        {E::UpdateLeaderBoardSuccess, "UpdateLeaderBoardSuccess"},
        {E::UpdateLeaderBoardFailed, "UpdateLeaderBoardFailed"},
        {E::UpdateAchievementSuccess, "UpdateAchievementSuccess"},
        {E::UpdateAchievementFailed, "UpdateAchievementFailed"}};
};

template <>
struct engine::EnumTable<VellSdk::LocalPushType> {
    using E = VellSdk::LocalPushType;
    static constexpr std::pair<E, const char*> entries[] = {{E::NoCycle, "NoCycle"},
                                                            {E::YearCycle, "YearCycle"},
                                                            {E::MonthCycle, "MonthCycle"},
                                                            {E::DayCycle, "DayCycle"},
                                                            {E::HourCycle, "HourCycle"},
                                                            {E::MinuteCycle, "MinuteCycle"},
                                                            {E::SecondCycle, "SecondCycle"},
                                                            {E::WeekDayCycle, "WeekDayCycle"},
                                                            {E::WeekDayOrDinalCycle, "WeekDayOrDinalCycle"}};
};
