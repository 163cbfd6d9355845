#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/EnumTable.h"

/// When the game shows interstitials (on the first return to the main menu after launch, between menu
/// screens and after a run), the banner and the native ad; it also sets up the bridge's back-home
/// interstitial and takes clicks on the SDK's promotion icon. Nothing but the banner shows while the
/// profile says ads are removed.
class AdStrategy : public engine::Behaviour {
public:
    /// The kinds of spaced interstitial.
    enum class AdType { startAd = 0, gameOverAd = 1, changeScreenAd = 2, lockedAd = 3, None = 4 };

    static constexpr const char* gameOverAdRemoteKey = "Show_inter_endless_config";
    static constexpr const char* adIntervalCheckRemoteKey = "Show_inter_between_3_position_config";

    /// The kind of the last spaced interstitial.
    AdType lastAdType = AdType::None;
    /// Not read by any decision.
    engine::DateTime startTime;
    /// When the last spaced interstitial was shown (UTC).
    engine::DateTime lastShowAdTime;
    /// Seconds in ad-bearing screens before a between-screens interstitial.
    float adSeconds = 60.0f;
    /// Game time when the current ad-bearing screen was entered.
    float adStartTime = 0.0f;
    /// The screen shown before the current change.
    std::string lastScreenChangeName;
    /// Screens from which the return to the main menu may bring the start interstitial.
    std::vector<std::string> screenNamesWithOutAd{"ChestScreen", "HelmScreen", "CharacterScreen"};
    /// Screens whose time counts toward the between-screens interstitial.
    std::vector<std::string> _screenNamesWithAd{"ChestScreen", "HelmScreen", "CharacterScreen"};
    /// Set when a popup is queued on its own; no decision reads it.
    bool autoShowPopup = false;
    /// The start interstitial was shown while this component lives.
    bool hasShowStartAd = false;
    /// The promotion icon may show.
    bool canShowDeliciousIconAd = false;

    /// The strategy: the registered one, else the one in the loaded scenes (null, logged, when none).
    static AdStrategy* Instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Whether the banner is up.
    bool BannerShowing() const { return _bannerShowing; }
    /// The image file of the last clicked promotion icon.
    const std::string& FilePath() const { return _filePath; }
    /// The store link of the last clicked promotion icon.
    const std::string& StoreUrl() const { return _storeUrl; }
    /// Seconds spent in ad-bearing screens since the last between-screens interstitial.
    float CurrentAdTime() const { return _currentAdTime; }
    void SetCurrentAdTime(float value) { _currentAdTime = value; }

    /// Shows the banner at `pos` unless it is up.
    void ShowBanner(int pos);
    /// Closes the banner when it is up.
    void CloseBanner();
    /// The interstitial after an endless run longer than the remote "Show_inter_endless_config" seconds.
    void EndlessGameOverCustomAd();
    /// The interstitial after a race.
    void RaceGameOverCustomAd();
    /// The native ad, laid out for the screen's aspect.
    void ShowNativeAd(bool isRaceGameover);
    /// Takes the native ad down (and lets the back-home ad come again).
    void CloseNativeAd();
    /// The SDK's promotion icon.
    void ShowDeliciousIconAd();
    void CloseDeliciousIconAd();
    /// An interstitial at "passlevel", through the loading popup when `loading` and the remote switch say so.
    void ShowPasslevelAd(const std::string& showAd, bool loading);
    /// The spacing rule between interstitials of different kinds.
    bool Check(AdType adType);
    /// The spacing rule for a back-home ad (nothing installs it as the bridge's hook).
    bool onResumeAd();
    /// The store restore of the top bar.
    void Restore();
    /// A click on the SDK's promotion icon: keeps its picture and link and opens "CrossRushPopup".
    void OnDeliciousIconClick(const std::string& picturl, const std::string& url);
    /// Every screen change.
    void OnChangedScreen(const std::string& screenName);

private:
    void SetStartAd(const std::string& screenName, const std::string& previous);
    void SetChangeScreenAd(const std::string& screenName);
    bool Removed() const;
    bool GuideAndStoryDone() const;
    bool InWithAd(const std::string& name) const;

    bool _bannerShowing = false;
    std::string _filePath;
    std::string _storeUrl;
    float _currentAdTime = 0.0f;
    bool _listening = false;
};

template <>
struct engine::EnumTable<AdStrategy::AdType> {
    static constexpr std::pair<AdStrategy::AdType, const char*> entries[] = {
        {AdStrategy::AdType::startAd, "startAd"},
        {AdStrategy::AdType::gameOverAd, "gameOverAd"},
        {AdStrategy::AdType::changeScreenAd, "changeScreenAd"},
        {AdStrategy::AdType::lockedAd, "lockedAd"},
        {AdStrategy::AdType::None, "None"}};
};
