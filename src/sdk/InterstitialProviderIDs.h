#pragma once

#include <string>
#include <vector>

/// The names of the interstitial providers of ScreenAdProvider. Nothing reads them.
class InterstitialProviderIDs {
public:
    static constexpr const char* INMOBI = "inmobi";
    static constexpr const char* CHARTBOOST = "chartboost";
    static constexpr const char* MDOTM = "mdotm";
    /// Every valid provider id.
    static inline const std::vector<std::string> allValidProviderIDs{INMOBI, CHARTBOOST, MDOTM};
    /// The providers of debug builds (none).
    static inline const std::vector<std::string> debugProviderIDs{};
    /// The providers of debug builds.
    static const std::vector<std::string>& GetDebugProviderIDs() { return debugProviderIDs; }
};
