/*
 * Exercises the VellSdk singleton against the simulated phone, first unbound and then after Init
 * has connected it. Outgoing operations are checked through the device's record of native calls,
 * incoming settings through remote configuration values planted on the device. Time stands still
 * unless a test advances the clock, which makes the pause lengths behind the back-home ad exact.
 * Tests that count calls clear the record first, so that earlier calls are not counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "support/EngineTest.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;
using platform::SimulatedDevice;

namespace {

struct VellSdkTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Clock::SetFixedUtc(DateTime(2024, 5, 6, 12, 0, 0));
    }
    SimulatedDevice& device() { return SimulatedDevice::Instance(); }
    VellSdk& sdk() { return VellSdk::Instance(); }
};

// Must run without Init: it checks what callers get while no phone is bound. Strings, numbers and
// flags come back as fixed defaults, and the ad configuration hands back the defaults passed in.
TEST_F(VellSdkTest, AnUnboundBridgeAnswersItsDefaultsAndCallsNothing) {
    VellSdk& unbound = sdk();
    // The two overloads differ here: without a package name the version defaults to "0", with one
    // to an empty text.
    EXPECT_EQ(unbound.GetConfig(VellSdk::CONFIG_KEY_VERSION_NAME), "0");
    EXPECT_EQ(unbound.GetConfig("com.tubrail.game", VellSdk::CONFIG_KEY_VERSION_NAME), "");
    EXPECT_EQ(unbound.GetPaymentDatas(), "{}");
    EXPECT_EQ(unbound.GetPaymentData(3), "{}");
    EXPECT_FALSE(unbound.GetExtraData().has_value());
    EXPECT_FALSE(unbound.HasRewardAd("default"));
    EXPECT_FALSE(unbound.IsNetworkConnected());
    EXPECT_EQ(unbound.GetRemoteConfigInt("Show_inter_endless_config"), 0);
    EXPECT_EQ(unbound.GetMePictureURL(), "");
    EXPECT_EQ(unbound.getAdConfigJson("Saveme", {"show", "interval"}, {0, 2}), (std::vector<int>{0, 2}));
    unbound.ShowRewardAd("default", 3);
    unbound.Pay(5);
    EXPECT_EQ(device().calls().size(), 0u);
    // The stamp of an outgoing action is taken even so.
    EXPECT_GT(unbound.BACK_HOME_AD_TIME, 0.0);
}

TEST_F(VellSdkTest, OperationsCallTheirNativeMethodsWithTheirArgumentsInOrder) {
    sdk().Init();
    // Drops anything recorded up to here, so the list compared below begins with showBanner.
    device().ClearCalls();
    sdk().ShowBanner(VellSdk::POS_BANNER_MIDDLE_TOP);
    sdk().ShowRewardAd("default", 8);
    sdk().ShowNativeAd("loading1", 37, 33, "config9-16");
    sdk().Suport(VellSdk::SupportAddress(), "Suggestion");
    // The score is too large for 32 bits, so it shows that the value is passed on at full width.
    sdk().UpdateGoogleLeaderBoard("board", 12345678901LL);
    sdk().PushLocalNotification("k", "t", "c", 60, static_cast<int>(VellSdk::LocalPushType::DayCycle), true,
                                "s", "u");
    using Args = platform::NativeSdk::Args;
    const std::vector<std::pair<std::string, Args>> expected = {
        {"showBanner", {3}},
        {"showRewardAd", {"default", 8}},
        {"showNativeBanner", {"loading1", 37, 33, "config9-16"}},
        {"support", {"support@tubrail.example", "Suggestion"}},
        {"updateGoogleLeaderBoard", {"board", 12345678901LL}},
        {"pushLocalMessage", {"k", "t", "c", 60, 16, true, "s", "u"}},
    };
    // Must hold before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(device().calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(device().calls()[i].method, expected[i].first);
        EXPECT_EQ(device().calls()[i].args, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(sdk().GetConfig(VellSdk::CONFIG_KEY_APP_ID), "10001");
    // What the simulated phone does is an ordinary log line, not a warning.
    EXPECT_TRUE(engine::Debug::CapturedContains("showBanner", engine::LogType::Log));
    EXPECT_FALSE(Logged("showBanner"));
}

TEST_F(VellSdkTest, TheBackHomeAdComesOnlyAfterALongPauseTheGameDidNotCause) {
    sdk().Init();
    // The limit is in milliseconds: 30000 makes a 20-second pause too short and a 40-second one
    // long enough.
    sdk().InitBackHomeAd(VellSdk::M_PASSLEVEL, 30000);
    sdk().BACK_HOME_AD_ENABLE = true;
    // Plays one trip out of the game: pause, let the given seconds pass, regain focus. Returns how
    // many full ads that trip asked for, since the record is cleared at its start.
    auto awayFor = [&](double seconds) {
        device().ClearCalls();
        engine::Engine::SetApplicationPaused(true);
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        engine::Engine::SetApplicationFocus(true);
        return device().CallCount("showFullAd");
    };
    // Moves the clock beyond the 2 seconds in which a pause still counts as caused by the game.
    Clock::Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(awayFor(20), 0);
    EXPECT_EQ(awayFor(40), 1);
    EXPECT_EQ(device().calls().back().args, (platform::NativeSdk::Args{"passlevel"}));
    // A pause that follows an outgoing action within 2 seconds is the game's own, however long.
    Clock::Advance(TimeSpan::FromSeconds(10));
    sdk().ShowRewardAd("default", 3);
    Clock::Advance(TimeSpan::FromSeconds(1.5));
    // 300 seconds is ten times the limit, but the pause began 1.5 seconds after ShowRewardAd, so
    // no ad comes.
    EXPECT_EQ(awayFor(300), 0);
    // A resume without a qualifying pause shows nothing; the next qualifying pause decides again.
    device().ClearCalls();
    engine::Engine::SetApplicationFocus(true);
    EXPECT_EQ(device().CallCount("showFullAd"), 0);
    Clock::Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(awayFor(40), 1);
    // Without an interstitial ready, or with the bookkeeping off, there is none.
    Clock::Advance(TimeSpan::FromSeconds(10));
    device().config().interstitial.available = false;
    EXPECT_EQ(awayFor(40), 0);
    // Made available again so that the last zero can come only from the switched-off bookkeeping.
    device().config().interstitial.available = true;
    sdk().enableBackHomeAd(false);
    Clock::Advance(TimeSpan::FromSeconds(10));
    EXPECT_EQ(awayFor(40), 0);
}

TEST_F(VellSdkTest, RemoteConfigurationArraysAndTheCharacterSale) {
    sdk().Init();
    struct Case {
        const char* remote;
        std::vector<std::string> keys;
        std::vector<int> defaults;
        std::vector<int> expected;
    };
    // Keys and defaults pair up by position, and a number written as text counts: "4" reads as 4.
    // A missing key costs just its own default, while a value that is not a whole number,
    // differing lengths or unreadable text return the defaults unchanged.
    const Case cases[] = {
        {R"({"show": 1, "interval": "4"})", {"show", "interval"}, {0, 2}, {1, 4}},
        {R"({"show": 1})", {"show", "interval"}, {0, 2}, {1, 2}},  // a missing key takes its default
        {R"({"show": 1, "interval": 4})", {"show", "interval"}, {0, 2, 9}, {0, 2, 9}},  // lengths differ
        {R"({"show": 1.5, "interval": 4})",
         {"show", "interval"},
         {0, 2},
         {0, 2}},  // one bad value: all defaults
        {"not json", {"show"}, {7}, {7}},
    };
    for (const Case& c : cases) {
        device().SetRemoteConfig("Saveme", c.remote);
        EXPECT_EQ(sdk().getAdConfigJson("Saveme", c.keys, c.defaults), c.expected) << c.remote;
    }
    device().SetRemoteConfig("role_sale",
                             R"({"role":"football","price":175,"type":"coins","off":0.65,"video":7,)"
                             R"("start_date":"2024-01-12","end_date":"2024-08-23"})");
    const auto sale = sdk().getCharacterSpecialsConfigJson("role_sale");
    ASSERT_TRUE(sale.has_value());
    EXPECT_EQ(sale->characterType, "football");
    EXPECT_EQ(sale->price, 175);
    EXPECT_EQ(sale->unlockType, "coins");
    EXPECT_FLOAT_EQ(sale->discount, 0.65f);
    EXPECT_EQ(sale->videocount, 7);
    // A date without a time reads as midnight at the start of that day.
    EXPECT_EQ(sale->end_date, DateTime(2024, 8, 23, 0, 0, 0));
    // One unreadable date discards the whole sale, although the role is valid, and logs the field
    // with its text.
    device().SetRemoteConfig("role_sale", R"({"role":"football","end_date":"someday"})");
    EXPECT_FALSE(sdk().getCharacterSpecialsConfigJson("role_sale").has_value());
    EXPECT_TRUE(Logged("Parse 'end_date:someday' Error"));
    device().SetRemoteConfig("role_sale", "");
    EXPECT_FALSE(sdk().getCharacterSpecialsConfigJson("role_sale").has_value());
}

TEST_F(VellSdkTest, DigestsAndTheClock) {
    // Digests are written as 32 lowercase hexadecimal digits.
    EXPECT_EQ(VellSdk::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(VellSdk::CalculateMD5Hash("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    Clock::SetTimeZoneOffsetMinutes(120);
    // Local wall-clock milliseconds since 1970.
    EXPECT_DOUBLE_EQ(VellSdk::GetCurrentTimeInMills(), (1714996800.0 + 7200.0) * 1000.0);
}

}  // namespace
