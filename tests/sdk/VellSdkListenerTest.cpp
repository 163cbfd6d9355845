/*
 * Feeds SDK messages, each a method name and a text, through the simulated device and checks which
 * events VellSdkListener raises from them. A message goes in with Deliver, which runs a frame so
 * that the handlers have been called when it returns. The events are static and outlive a test, so
 * handlers are registered under the fixture's address and have to be removed before the fixture
 * goes away. Payment reports wait for a first listener, while ad events without one are lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/lang/EnumTable.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "sdk/VellSdkListener.h"
#include "support/EngineTest.h"

using AdEventType = VellSdk::AdEventType;
using Ad = std::tuple<AdEventType, int, std::string, int>;
using Payment = std::pair<VellSdk::PaymentResult, int>;

namespace {

// Records ad and payment events in the order they are raised. Listening is left to each test,
// because some need a stretch in which nobody listens.
struct VellSdkListenerTest : testsupport::EngineTest {
    // Each entry holds the event type, the reward id, the tag and the ad type.
    std::vector<Ad> ads;
    std::vector<Payment> payments;

    void SetUp() override {
        EngineTest::SetUp();
        VellSdk::Instance().Init();
        Frames(2);  // the SDK's start-up reports
    }
    // Runs for tests that added no ad or payment handler too, so Remove has to accept an owner
    // that is not registered.
    void TearDown() override {
        VellSdkListener::OnAdEvent.Remove(this);
        VellSdkListener::OnPaymentEvent.Remove(this);
        EngineTest::TearDown();
    }
    void ListenToAds() {
        VellSdkListener::OnAdEvent.Add(this, [this](AdEventType t, int id, const std::string& tag,
                                                    int adType) { ads.emplace_back(t, id, tag, adType); });
    }
    void ListenToPayments() {
        VellSdkListener::OnPaymentEvent.Add(
            this, [this](VellSdk::PaymentResult r, int bill) { payments.emplace_back(r, bill); });
    }
    // Delivers one SDK message the way the device does, at the start of the next frame.
    void Deliver(const std::string& method, const std::string& text) {
        platform::SimulatedDevice::Instance().Post(method, text);
        Frames(1);
    }
};

TEST_F(VellSdkListenerTest, AdCallbackTextsBecomeTheirEvents) {
    ListenToAds();
    struct Case {
        const char* method;
        const char* text;
        Ad event;
    };
    // Missing fields fall back to id -1 and tag "Default", whose capital tells it from a "default"
    // that came in the text. A reward counts as finished only when its code is 0 and an id
    // follows: "0|8|default" finishes, a bare "0" fails. For shows and clicks the first field is
    // the ad type: 2 is a reward ad, an unreadable one becomes 0, and an unlisted 9 is reported as
    // a full ad click that keeps its 9.
    const Case cases[] = {
        {"onReceiveReward", "0|8|default", {AdEventType::RewardAdShowFinished, 8, "default", 2}},
        {"onReceiveReward", "1|8", {AdEventType::RewardAdShowFailed, 8, "Default", 2}},
        {"onReceiveReward", "", {AdEventType::RewardAdShowFailed, -1, "Default", 2}},
        {"onReceiveReward", "0", {AdEventType::RewardAdShowFailed, -1, "Default", 2}},
        {"onAdShow", "2|default", {AdEventType::RewardAdShowStart, -1, "default", 2}},
        {"onAdShow", "1|passlevel", {AdEventType::FullAdShown, -1, "passlevel", 1}},
        {"onAdShow", "x|tag", {AdEventType::AdShown, -1, "tag", 0}},
        {"onAdShow", "", {AdEventType::FullAdShown, -1, "Default", 1}},
        {"onAdClicked", "4|icon", {AdEventType::IconAdClicked, -1, "icon", 4}},
        {"onAdClicked", "9|odd", {AdEventType::FullAdClicked, -1, "odd", 9}},
        {"onFullAdClosed", "", {AdEventType::FullAdClosed, -1, "Default", 1}},
        {"onVideoAdClosed", "default|more", {AdEventType::RewardAdClosed, -1, "default", 2}},
        {"onCrossAdClicked", "x", {AdEventType::CrossAdClicked, -1, "x", -1}},
    };
    for (const Case& c : cases) {
        ads.clear();
        Deliver(c.method, c.text);
        // Stops the test unless exactly one event came, since ads[0] is read next.
        ASSERT_EQ(ads.size(), 1u) << c.method << "(" << c.text << ")";
        EXPECT_EQ(ads[0], c.event) << c.method << "(" << c.text << ")";
    }
    // A reward id that is not a number drops the message with a logged error.
    ads.clear();
    // Here the id is present but unreadable, which raises nothing, unlike a missing id, which
    // raises a failure with -1.
    Deliver("onReceiveReward", "0|eight|default");
    EXPECT_TRUE(ads.empty());
    EXPECT_TRUE(Logged("is not a decimal integer"));
}

TEST_F(VellSdkListenerTest, APaymentBeforeAnyListenerIsRaisedOnceInOrderWhenOneComes) {
    VellSdk& sdk = VellSdk::Instance();
    // The store's start-up report came before anyone listened: the flag has not moved yet.
    EXPECT_FALSE(sdk.paymentSystemValid);
    Deliver("onPaymentSuccess", "5");
    Deliver("onPaymentCanceled", "7");
    ListenToPayments();
    Frames(1);
    // The start-up report leads the list with bill -1, because it was waiting before the two
    // messages above were delivered.
    const std::vector<Payment> expected = {{VellSdk::PaymentResult::PaymentSystemValid, -1},
                                           {VellSdk::PaymentResult::Success, 5},
                                           {VellSdk::PaymentResult::Cancel, 7}};
    EXPECT_EQ(payments, expected);
    EXPECT_TRUE(sdk.paymentSystemValid);
    // Further frames would show a waiting report being raised a second time.
    Frames(5);
    EXPECT_EQ(payments, expected);
    // With a listener, reports are raised as they come.
    Deliver("onPaymentFail", "12");
    EXPECT_EQ(payments.back(), (Payment{VellSdk::PaymentResult::Failed, 12}));
    // Other events without a listener are simply not raised.
    Deliver("onReceiveReward", "0|3|default");
    ListenToAds();
    Frames(2);
    EXPECT_TRUE(ads.empty());
}

TEST_F(VellSdkListenerTest, SocialCacheServerAndGameServiceTextsBecomeTheirEvents) {
    // Every handler below writes one line of text here, so events with different signatures can be
    // compared in one table.
    std::vector<std::string> heard;
    VellSdkListener::OnSNSEvent.Add(this, [&](VellSdk::SnsEventType t, int v) {
        heard.push_back(engine::EnumToString(t) + " " + std::to_string(v));
    });
    VellSdkListener::OnCacheUrlResult.Add(this, [&](bool ok, int tag, const std::string& path) {
        heard.push_back(std::string(ok ? "cached " : "not cached ") + std::to_string(tag) + " " + path);
    });
    VellSdkListener::OnReceiveServerResult.Add(this, [&](int code, bool ok, const std::string& data) {
        heard.push_back("server " + std::to_string(code) + (ok ? " ok " : " failed ") + data);
    });
    VellSdkListener::OnLoginGoogleEvent.Add(
        this, [&](VellSdk::GoogleEventType t) { heard.push_back(engine::EnumToString(t)); });
    VellSdkListener::OnUpdateLeaderBoardEvent.Add(this,
                                                  [&](VellSdk::GoogleEventType t, const std::string& id) {
                                                      heard.push_back(engine::EnumToString(t) + " " + id);
                                                  });
    struct Case {
        const char* method;
        const char* text;
        const char* event;
    };
    // In the cache, server, Google login and leaderboard texts a result of 0 means success, but a
    // challenge result of 0 is a failure and 3 a success. A failed like reports 0, not the 2 it
    // received, and a failed cache drops the path: "7|1|/c/x" gives tag 7 and an empty path. Empty
    // texts still raise a failure, and a leaderboard text without a result loses its board name to
    // -1.
    const Case cases[] = {
        {"onReceiveChallengeResult", "3", "ChallengeSuccess 3"},
        {"onReceiveChallengeResult", "0", "ChallengeFailed 0"},
        {"onReceiveLoginResult", "0", "LoginSuccess 0"},
        {"onReceiveLikeResult", "2", "LikeFailed 0"},
        {"onCacheUrlResult", "7|1|/c/x", "not cached 7 "},
        {"onCacheUrlResult", "7|0|/c/x", "cached 7 /c/x"},
        {"onCacheUrlResult", "", "not cached 0 "},
        {"onServerResult", "200|0|body", "server 200 ok body"},
        {"onServerResult", "", "server 0 failed "},
        {"onLoginGoogle", "0", "LoginSuccess"},
        {"onLoginGoogle", "1", "LoginFailed"},
        {"onLoginGoogle", "", "LoginFailed"},
        {"onUpdateLeaderBoard", "board|0", "UpdateLeaderBoardSuccess board"},
        {"onUpdateLeaderBoard", "board", "UpdateLeaderBoardFailed -1"},
    };
    for (const Case& c : cases) {
        heard.clear();
        Deliver(c.method, c.text);
        // Comparing the whole list also catches a message that raises a second event.
        EXPECT_EQ(heard, (std::vector<std::string>{c.event})) << c.method << "(" << c.text << ")";
    }
    // A lone code where three fields are needed drops the message.
    heard.clear();
    // An empty text is reported as a failure with code 0, yet this incomplete one raises nothing.
    Deliver("onServerResult", "200");
    EXPECT_TRUE(heard.empty());
    // These handlers capture a local vector by reference, so they must go before the test returns.
    // The checks above are EXPECTs, which do not leave the function when they fail, so these lines
    // are still reached.
    VellSdkListener::OnCacheUrlResult.Remove(this);
    VellSdkListener::OnSNSEvent.Remove(this);
    VellSdkListener::OnReceiveServerResult.Remove(this);
    VellSdkListener::OnLoginGoogleEvent.Remove(this);
    VellSdkListener::OnUpdateLeaderBoardEvent.Remove(this);
}

TEST_F(VellSdkListenerTest, ThePromotionIconClickNeedsBothItsPictureAndItsLink) {
    std::vector<std::pair<std::string, std::string>> clicks;
    VellSdkListener::OnDeliciousIconClickEvent.Add(
        this, [&](const std::string& file, const std::string& url) { clicks.emplace_back(file, url); });
    Deliver("onDeliciousIconClicked", R"({"filePath":"/p.png","storeUrl":"market://x"})");
    Deliver("onDeliciousIconClicked", R"({"filePath":"/p.png"})");
    Deliver("onDeliciousIconClicked", "not json");
    Deliver("onDeliciousIconClicked", "");
    // One click from four messages: a missing link, text that is not JSON and an empty text raise
    // nothing.
    EXPECT_EQ(clicks, (std::vector<std::pair<std::string, std::string>>{{"/p.png", "market://x"}}));
    VellSdkListener::OnDeliciousIconClickEvent.Remove(this);
}

}  // namespace
