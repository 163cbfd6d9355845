#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

/// The bridge to the publisher's native SDK. So far it holds the back-home ad switch and the analytics
/// call the profile makes; binding to the native SDK comes with the platform layer.
class VellSdk {
public:
    /// Whether the back-home ad bookkeeping runs.
    bool BACK_HOME_AD_ENABLE = false;

    /// The single bridge, made on first use.
    static VellSdk& Instance();

    /// Brings the native SDK up; the first step of start-up.
    static void Init();
    /// Whether the device has a network connection.
    static bool IsNetworkConnected();
    /// Sends one event to the native SDK's analytics.
    static void TrackEvent(const std::string& category, const std::string& keyValueData);
    /// Whether Init has run.
    bool initialized = false;

    /// Sends one analytics event through the native SDK; nothing while the SDK is not bound.
    void TrackEventToFirebase(const std::string& category, const std::string& keyValueData);
    /// Asks the native SDK for its exit dialog; counted while the SDK is not bound.
    void OnExit();
    /// How many exit dialogs were asked for.
    int exitRequests = 0;

    /// Remote configuration by key, as JSON text (filled by the native SDK once bound).
    std::map<std::string, std::string> adConfig;
    /// Whether the device has a network, and whether a reward video is ready (from the native SDK).
    bool networkAvailable = true;
    bool rewardVideoReady = false;
    /// The reward ids of the videos asked for.
    std::vector<int> shownRewardAds;

    /// The integer fields `names` of the remote JSON object `key`, each with its default when the key,
    /// the field or its number is missing or malformed.
    std::vector<int> getAdConfigJson(const std::string& key, const std::vector<std::string>& names,
                                     const std::vector<int>& defaults) const;
    /// Asks the native SDK to show a reward video for `tag` and reward id `id`.
    void ShowRewardAd(const std::string& tag, int id);
    /// Opens the store's rating page; counted while the SDK is not bound.
    void Rate();
    /// How many rating pages were asked for.
    int rateRequests = 0;
    /// Opens the support mail to `mailAddress` with the text `content`; kept while the SDK is not bound.
    void Suport(const std::string& mailAddress, const std::string& content);
    /// The support mails asked for, as address and text.
    std::vector<std::pair<std::string, std::string>> supportMails;
};
