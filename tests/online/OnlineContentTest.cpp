#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/text/Localization.h"
#include "core/util/RealTimeTracker.h"
#include "engine/io/Resources.h"
#include "online/DateManager.h"
#include "support/EngineTest.h"

namespace {

using OnlineContentTest = testsupport::EngineTest;

bool LowerLetters(const std::string& text, size_t count) {
    if (text.size() != count) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

TEST_F(OnlineContentTest, TheOnlineSettingsHoldSecureOrEmptyAddressesTheSaltThePlaceholderAndTheTimeout) {
    const auto settings = engine::Resources::LoadJson("Settings/Online");
    ASSERT_TRUE(settings && settings->is_object());
    for (const char* name : {"rankingServer", "timeServer", "campaignServer", "geoLocationService",
                             "ipAddressService", "socialPage"}) {
        ASSERT_TRUE(settings->contains(name) && (*settings)[name].is_string()) << name;
        const std::string address = (*settings)[name];
        EXPECT_TRUE(address.empty() || address.rfind("https://", 0) == 0) << name << ": " << address;
        EXPECT_TRUE(address.empty() || address.back() != '/')
            << name << ": paths are appended with their '/'";
    }
    ASSERT_TRUE((*settings)["tokenSalt"].is_string());
    EXPECT_TRUE(LowerLetters((*settings)["tokenSalt"], 6));
    ASSERT_TRUE((*settings)["deviceUidPlaceholder"].is_string());
    EXPECT_TRUE(LowerLetters((*settings)["deviceUidPlaceholder"], 3));
    ASSERT_TRUE((*settings)["requestTimeout"].is_number());
    EXPECT_GT((*settings)["requestTimeout"].get<double>(), 0.0);
}

TEST_F(OnlineContentTest, TheWordBehindTheWeekCountdownIsAPlainWordInEveryLanguage) {
    for (const std::string& language : Localization::knownLanguages()) {
        Localization::SetLanguage(language);
        const std::string left = Localization::Get("Left");
        EXPECT_FALSE(left.empty()) << language;
        EXPECT_EQ(left.find('{'), std::string::npos) << language << ": " << left;
        EXPECT_EQ(
            DateManager::TopRunRemainTimeToString(1773615600, RealTimeTracker::time()).rfind("1:00:00 ", 0),
            0u)
            << language;
    }
    Localization::Reset();
}

}  // namespace
