/*
 * Drives the simulated phone through its string-named calls and checks which callbacks a game
 * object hears, with which text and on which frame. A test queues scripted outcomes or edits the
 * device's config, makes calls, then runs frames; the device holds its reports and delivers them
 * as the frames pass. Calls made before the first frame count from frame 0, so a delay of 2 is
 * heard on frame 2. Device, engine and frame count are shared state, so a test that resets the
 * engine midway has to create its listener again before using it. The last test needs no engine
 * and pins the rules of the value type that carries arguments and answers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMap.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "platform/NativeSdk.h"
#include "platform/SimulatedDevice.h"
#include "support/EngineTest.h"

using namespace engine;
using platform::AdResult;
using platform::DeviceConfig;
using platform::LoginResult;
using platform::NativeSdk;
using platform::NativeValue;
using platform::PayResult;
using platform::SimulatedDevice;

namespace {

/// Stands where the SDK bridge's listener will stand: records every callback with its frame.
class Listener : public Behaviour {
public:
    // Compared member by member, so an expected list pins the frame, the name and the text of its
    // callbacks as well as their order.
    struct Heard {
        int frame;
        std::string method;
        std::string text;
        bool operator==(const Heard&) const = default;
    };
    // Takes whatever method name arrives, so an unexpected callback shows up as an extra entry
    // instead of going unnoticed.
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override {
        // get_if gives null when the argument holds something other than a string. The marker
        // keeps that case apart from a callback with an empty text, such as onPaymentSystemValid.
        const std::string* text = std::get_if<std::string>(&arg);
        heard.push_back({Time::frameCount(), std::string(method), text != nullptr ? *text : "<no text>"});
        return true;
    }
    std::vector<Heard> heard;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace that
// encloses Heard. A failed comparison then prints entries like 3:onAdShow(2|default) instead of
// raw bytes.
void PrintTo(const Listener::Heard& h, std::ostream* os) {
    *os << h.frame << ":" << h.method << "(" << h.text << ")";
}

/// Calls the device from inside a frame's Update.
class Caller : public Behaviour {
public:
    void Update() {
        if (Time::frameCount() == atFrame) call();
    }
    // The first frame is 1, so -1 matches none and the component stays idle until a test sets it.
    // Set call as well: invoking an empty std::function throws.
    int atFrame = -1;
    std::function<void()> call;
};

// The object's name has to equal the listener name in the device's config, which defaults to
// VellSdkListener; under another name the recorded lists would stay empty.
struct SimulatedDeviceTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        listener = GameObject::Create("VellSdkListener")->AddComponent<Listener>();
    }
    SimulatedDevice& device() { return SimulatedDevice::Instance(); }
    NativeValue Call(std::string_view method, NativeSdk::Args args = {}) {
        return device().Call(method, args);
    }
    // Not owned here, and stale after Engine::Reset; tests that go on listening after a reset
    // assign a new one.
    Listener* listener = nullptr;
};

using H = Listener::Heard;

// Scripts are used up in the order queued. Ad 8 is called at frame 0 with 3 frames, so it shows on
// 1 and ends on 3; payment 5 arrives on 2 and again on 2 + 4 = 6. The calls made during frame 2
// give the cancel on 3, and ad 9 shows on 3 and ends on 4. Reports that share frame 3 keep the
// order in which their calls were made.
TEST_F(SimulatedDeviceTest, ScriptedAdsAndPaymentsReachTheListenerOnTheirFrames) {
    device().QueueRewardAd({AdResult::Finished, 3});
    device().QueueRewardAd({AdResult::Closed, 2});
    device().QueuePayment({PayResult::Success, 2, 4});  // delivered again 4 frames after the first
    device().QueuePayment({PayResult::Cancel, 1});

    Call("showRewardAd", {"default", 8});
    Call("pay", {5});
    auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
    caller->atFrame = 2;
    caller->call = [&] {
        Call("pay", {7});
        Call("showRewardAd", {"default", 9});
    };
    Frames(8);

    const std::vector<H> expected = {
        {1, "onAdShow", "2|default"},          {2, "onPaymentSuccess", "5"},
        {3, "onReceiveReward", "0|8|default"}, {3, "onVideoAdClosed", "default"},
        {3, "onPaymentCanceled", "7"},         {3, "onAdShow", "2|default"},
        {4, "onReceiveReward", "1|9|default"}, {4, "onVideoAdClosed", "default"},
        {6, "onPaymentSuccess", "5"},
    };
    EXPECT_EQ(listener->heard, expected);
    // The repeated payment on frame 6 was the last report due, so nothing may be left waiting
    // after frame 8.
    EXPECT_EQ(device().PendingReports(), 0);
    ASSERT_EQ(device().CallCount("pay"), 2);
    EXPECT_EQ(device().calls()[0].method, "showRewardAd");
    EXPECT_EQ(device().calls()[0].args, (NativeSdk::Args{"default", 8}));
    // Index 2 is the first call made by the Caller, after the two made at frame 0. It carries the
    // frame it was made on, not the frame of its report.
    EXPECT_EQ(device().calls()[2].frame, 2);
}

// The leading number of onAdShow is 2 for a reward ad and 1 for a full-screen one; that of
// onReceiveReward is 0 when the reward is earned and 1 when it is not. Shown stops after the show
// callback and no ending follows, while Failed skips the show and reports just the ending. A
// full-screen ad ends alike whether finished or closed.
TEST_F(SimulatedDeviceTest, EachAdEndingSpeaksItsOwnCallbacks) {
    struct Case {
        AdResult result;
        std::vector<H> reward;
        std::vector<H> interstitial;
    };
    const Case cases[] = {
        {AdResult::Shown, {{1, "onAdShow", "2|default"}}, {{1, "onAdShow", "1|passlevel"}}},
        {AdResult::Finished,
         {{1, "onAdShow", "2|default"},
          {2, "onReceiveReward", "0|3|default"},
          {2, "onVideoAdClosed", "default"}},
         {{1, "onAdShow", "1|passlevel"}, {2, "onFullAdClosed", "passlevel"}}},
        {AdResult::Closed,
         {{1, "onAdShow", "2|default"},
          {2, "onReceiveReward", "1|3|default"},
          {2, "onVideoAdClosed", "default"}},
         {{1, "onAdShow", "1|passlevel"}, {2, "onFullAdClosed", "passlevel"}}},
        {AdResult::Failed, {{2, "onReceiveReward", "1|3|default"}}, {{2, "onFullAdClosed", "passlevel"}}},
    };
    for (const Case& c : cases) {
        // Starts the frame count over and drops what the previous case left behind, so the same
        // frames 1 and 2 can be expected again. The old listener goes with it.
        Engine::Reset();
        listener = GameObject::Create("VellSdkListener")->AddComponent<Listener>();
        device().QueueRewardAd({c.result, 2});
        Call("showRewardAd", {"default", 3});
        // One frame more than the script needs, so that a surplus callback after the ending would
        // be caught.
        Frames(3);
        EXPECT_EQ(listener->heard, c.reward) << static_cast<int>(c.result);

        Engine::Reset();
        listener = GameObject::Create("VellSdkListener")->AddComponent<Listener>();
        device().QueueInterstitial({c.result, 2});
        Call("showFullAd", {"passlevel"});
        Frames(3);
        EXPECT_EQ(listener->heard, c.interstitial) << static_cast<int>(c.result);
    }
}

TEST_F(SimulatedDeviceTest, WithoutNetworkNothingShowsPaysOrLogsIn) {
    device().SetNetwork(false);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(device().CallBool("isNetworkConnected"));
    EXPECT_FALSE(device().CallBool("hasRewardAd", {"default"}));
    EXPECT_FALSE(device().CallBool("hasFull", {"passlevel"}));
    // The refused ad does not use up this script. It is taken by the ad called after frame 1, once
    // the network is back, which therefore ends on 1 + 5 = 6.
    device().QueueRewardAd({AdResult::Finished, 5});  // stays queued: the ad cannot show
    Call("showRewardAd", {"default", 11});
    Call("pay", {3});
    Call("login");
    Frames(1);
    const std::vector<H> expected = {
        {1, "onReceiveReward", "1|11|default"}, {1, "onPaymentFail", "3"}, {1, "onReceiveLoginResult", "1"}};
    EXPECT_EQ(listener->heard, expected);
    EXPECT_FALSE(device().CallBool("isLogin"));

    device().SetNetwork(true);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Call("showRewardAd", {"default", 12});
    Frames(5);
    EXPECT_EQ(listener->heard.back(), (H{6, "onVideoAdClosed", "default"}));
}

// The login result is 0 for success, 1 for failure and 2 for a cancel. The second login is called
// after frame 1 with a delay of 3, so it is reported on frame 4, and the logged-in state changes
// with that report, not with the call. Logging out takes effect at once, without a frame.
TEST_F(SimulatedDeviceTest, SocialLoginGivesTheRecordAndFriendsOnceItIsReported) {
    EXPECT_EQ(device().CallString("me"), "");
    device().QueueLogin({LoginResult::Cancel, 1});
    device().QueueLogin({LoginResult::Success, 3});
    Call("login");
    Frames(1);
    EXPECT_EQ(listener->heard.back(), (H{1, "onReceiveLoginResult", "2"}));
    EXPECT_FALSE(device().CallBool("isLogin"));

    Call("login");
    Frames(2);
    EXPECT_FALSE(device().CallBool("isLogin"));  // not before the report
    Frames(1);
    EXPECT_EQ(listener->heard.back(), (H{4, "onReceiveLoginResult", "0"}));
    EXPECT_TRUE(device().CallBool("isLogin"));
    auto me = JsonMap::Parse(device().CallString("me"));
    ASSERT_TRUE(me.has_value());
    EXPECT_EQ((*me)["id"], "100001");
    auto friends = JsonMap::Parse(device().CallString("friends"));
    // Both conditions are asserted because the next line dereferences the optional; a failed parse
    // has to end the test here.
    ASSERT_TRUE(friends && friends->is_array());
    EXPECT_EQ(friends->size(), 2u);
    Call("challenge", {"Race me", "Beat my score"});
    Frames(1);
    EXPECT_EQ(listener->heard.back(), (H{5, "onReceiveChallengeResult", "2"}));
    Call("logout");
    EXPECT_FALSE(device().CallBool("isLogin"));
    EXPECT_EQ(device().CallString("friends"), "");
}

TEST_F(SimulatedDeviceTest, GameServicesLoginAndUpdates) {
    Call("silentLoginGoogle");
    Frames(1);
    EXPECT_EQ(listener->heard.back(), (H{1, "onSilentLoginGoogle", "1"}));
    Call("loginGoogle");
    // More frames than the login needs. Its exact delay is not pinned, so the method and the text
    // are checked without the frame.
    Frames(30);
    EXPECT_TRUE(device().CallBool("isGoogleLogin"));
    EXPECT_EQ(listener->heard.back().method, "onLoginGoogle");
    EXPECT_EQ(listener->heard.back().text, "0");
    // The score has to be a long long: the same call with a plain int is refused as a wrong
    // signature.
    Call("updateGoogleLeaderBoard", {"weekly", 1234LL});
    Call("updateGoogleAchievement", {"first_run", 1});
    Frames(1);
    EXPECT_EQ(listener->heard[listener->heard.size() - 2].text, "weekly|0");
    EXPECT_EQ(listener->heard.back(), (H{32, "onUpdateAchievement", "first_run|0"}));
}

// Values are stored as text and converted by the getter used. Text that is not a number as a whole
// gives 0, so 4x is not read as 4, and 9000000000 needs the long getter because it does not fit 32
// bits. Both true and 1 count as true.
TEST_F(SimulatedDeviceTest, RemoteConfigurationAnswersTypedValues) {
    device().SetRemoteConfig("n", "42");
    device().SetRemoteConfig("big", "9000000000");
    device().SetRemoteConfig("ratio", "0.65");
    device().SetRemoteConfig("flag", "true");
    device().SetRemoteConfig("one", "1");
    device().SetRemoteConfig("junk", "4x");
    EXPECT_EQ(device().CallInt("getRemoteConfigInt", {"n"}), 42);
    EXPECT_EQ(device().CallInt("getRemoteConfigInt", {"junk"}), 0);
    EXPECT_EQ(device().CallInt("getRemoteConfigInt", {"absent"}), 0);
    EXPECT_EQ(device().CallLong("getRemoteConfigLong", {"big"}), 9000000000LL);
    EXPECT_DOUBLE_EQ(device().CallDouble("getRemoteConfigDouble", {"ratio"}), 0.65);
    EXPECT_TRUE(device().CallBool("getRemoteConfigBoolean", {"flag"}));
    EXPECT_TRUE(device().CallBool("getRemoteConfigBoolean", {"one"}));
    EXPECT_FALSE(device().CallBool("getRemoteConfigBoolean", {"junk"}));
    EXPECT_EQ(device().CallString("getRemoteConfigString", {"ratio"}), "0.65");
    EXPECT_EQ(device().CallString("getRemoteConfigString", {"absent"}), "");
    // Shipped records come back as JSON text.
    EXPECT_EQ(device().CallString("getRemoteConfigString", {"Saveme"}), R"({"show":1,"interval":2})");
}

TEST_F(SimulatedDeviceTest, ShippedDefaultsAreOverriddenFromThePersistentFolder) {
    // Written after SetUp and with no reset following, so the device has to read the override
    // later than its set-up. The merge goes member by member: available changes inside rewardAd
    // while result keeps its shipped value, and Saveme survives next to the new remote entries.
    FileSystem::WriteAtomic(data.File("SimulatedDevice.json"),
                            R"({"network":false,"remoteConfig":{"Show_inter_endless_config":"120","x":7},
                                "rewardAd":{"available":false},"config":{"9":"2.0.0"}})");
    EXPECT_FALSE(device().CallBool("isNetworkConnected"));
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(device().CallInt("getRemoteConfigInt", {"Show_inter_endless_config"}), 120);
    EXPECT_EQ(device().CallString("getRemoteConfigString", {"x"}), "7");
    EXPECT_EQ(device().CallString("getRemoteConfigString", {"Saveme"}), R"({"show":1,"interval":2})");
    EXPECT_FALSE(device().config().rewardAd.available);
    EXPECT_EQ(device().config().rewardAd.script.result, AdResult::Finished);  // kept from the shipped file
    EXPECT_EQ(device().CallString("getConfig", {9}), "2.0.0");
    EXPECT_EQ(device().CallString("getConfig", {10}), "com.tubrail.game");
    // Naming the game's own package gives the same answer as leaving the package out; another
    // package or an unknown key gives an empty text.
    EXPECT_EQ(device().CallString("getConfig", {"com.tubrail.game", 9}), "2.0.0");
    EXPECT_EQ(device().CallString("getConfig", {"com.other.app", 9}), "");
    EXPECT_EQ(device().CallString("getConfig", {99}), "");
}

TEST_F(SimulatedDeviceTest, ADamagedOverrideOrBadMembersFallBackToDefaults) {
    // The text breaks off in the middle of a value, so the whole override is dropped with a log
    // entry and the defaults stay in force.
    FileSystem::WriteAtomic(data.File("SimulatedDevice.json"), "{\"network\": fal");
    EXPECT_TRUE(device().CallBool("isNetworkConnected"));
    EXPECT_TRUE(Logged("override"));

    // Here the JSON is valid but members have the wrong type or an unknown word. They fall back
    // one by one, so a bad result does not spoil its neighbours. The parse result is dereferenced
    // unchecked, which holds as long as this literal stays valid JSON.
    const DeviceConfig config = DeviceConfig::FromJson(*JsonMap::Parse(
        R"({"rewardAd":{"result":"exploded","frames":"ten"},"payments":{"prices":[1]},"listener":5})"));
    EXPECT_EQ(config.rewardAd.script.result, AdResult::Finished);
    EXPECT_EQ(config.rewardAd.script.frames, 1);
    EXPECT_TRUE(config.payments.prices.is_object());
    EXPECT_EQ(config.listener, "VellSdkListener");
    EXPECT_TRUE(Logged("rewardAd.result"));
}

TEST_F(SimulatedDeviceTest, PriceListAndPaymentSystemState) {
    const auto all = JsonMap::Parse(device().CallString("getPaymentDatas"));
    ASSERT_TRUE(all && all->is_object());
    EXPECT_TRUE(all->contains("1"));
    EXPECT_TRUE((*all)["14"].contains("price_amount"));
    const auto one = JsonMap::Parse(device().CallString("getPaymentData", {1}));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ((*one)["price"], (*all)["1"]["price"]);
    EXPECT_EQ(device().CallString("getPaymentData", {999}), "{}");
    EXPECT_TRUE(device().CallBool("isPaymentValid"));

    Call("onCreate");
    // All three calls happen before frame 1, yet the first onCreate still reports a valid system.
    // The state is therefore taken when the call is made, not when its report is delivered.
    device().config().payments.valid = false;
    Call("onCreate");
    Call("pay", {4});
    Frames(1);
    // Guards the indexing below. Five entries also mean that something stands between the error at
    // index 2 and the failed payment at the end; what it is stays open.
    ASSERT_GE(listener->heard.size(), 5u);
    EXPECT_EQ(listener->heard[0], (H{1, "onPaymentSystemValid", ""}));
    EXPECT_EQ(listener->heard[1].method, "onReceiveBillPrices");
    EXPECT_EQ(listener->heard[2], (H{1, "onPaymentSystemError", ""}));
    EXPECT_EQ(listener->heard.back(), (H{1, "onPaymentFail", "4"}));
}

// Arguments are matched by kind and order with no conversion. A refused call answers null or the
// type's fallback, leaves no entry in calls() and causes no callback.
TEST_F(SimulatedDeviceTest, CallsWithWrongArgumentsOrUnknownMethodsAnswerNull) {
    EXPECT_TRUE(Call("showRewardAd", {8, "default"}).isNull());  // arguments in the wrong order
    EXPECT_TRUE(Logged("does not take (8, \"default\")"));
    EXPECT_TRUE(Call("updateGoogleLeaderBoard", {"weekly", 5}).isNull());  // an int where a long belongs
    EXPECT_TRUE(Call("noSuchMethod").isNull());
    EXPECT_TRUE(Logged("no native method 'noSuchMethod'"));
    EXPECT_FALSE(device().CallBool("hasRewardAd", {1}));
    EXPECT_TRUE(device().calls().empty());
    Frames(2);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(SimulatedDeviceTest, SmallAnswers) {
    // Base64 of the nine bytes of the JSON text. Nine bytes fill exactly twelve characters, so
    // this case says nothing about padding.
    EXPECT_EQ(device().CallString("encodeParams", {"{\"a\":\"1\"}"}), "eyJhIjoiMSJ9");
    EXPECT_FALSE(device().CallBool("hasApp", {"com.other.app"}));
    device().config().installedApps.push_back("com.other.app");
    EXPECT_TRUE(device().CallBool("hasApp", {"com.other.app"}));
    EXPECT_EQ(device().CallString("cacheUrl", {"http://x/y.png"}), "");
    // With a leading number the call reports through a callback that repeats the number, whereas
    // the form with just the address answers directly.
    Call("cacheUrl", {7, "http://x/y.png"});
    Call("showBanner", {3});
    EXPECT_TRUE(device().bannerShowing());
    // The banner state changes at once, but closing does not withdraw the onAdShow already waiting
    // for frame 1, which is still expected below.
    Call("closeBanner");
    EXPECT_FALSE(device().bannerShowing());
    EXPECT_FALSE(device().CallBool("showNativeBanner", {"loading1", 37, 33, "config9-16"}));
    Call("trackEvent", {"cat", "act", "lab", 1});
    Call("rate");
    Frames(1);
    EXPECT_EQ(listener->heard[0], (H{1, "onCacheUrlResult", "7|1|"}));
    EXPECT_EQ(listener->heard[1], (H{1, "onAdShow", "3|Default"}));
    EXPECT_EQ(device().CallCount("rate"), 1);
    EXPECT_EQ(device().CallCount("trackEvent"), 1);
}

TEST_F(SimulatedDeviceTest, ExitDialogQuitsOnlyWhenThePlayerSaysSo) {
    Call("onQuit");
    // The unchanged dialog script must leave the game running; forty frames give a late quit the
    // time to show itself.
    Frames(40);
    EXPECT_TRUE(Application::isPlaying());
    device().config().exitDialog = {platform::ExitChoice::Quit, 2};
    Call("onQuit");  // between frames 40 and 41: frame 42 never starts
    EXPECT_TRUE(Application::isPlaying());
    Frames(1);
    EXPECT_FALSE(Application::isPlaying());
}

TEST_F(SimulatedDeviceTest, AnyCallbackCanBeScriptedAndResetDropsWhatIsPending) {
    device().Post("onDeliciousIconClicked", R"({"filePath":"/p/a.png","storeUrl":"market://x"})", 2);
    Frames(2);
    EXPECT_EQ(listener->heard.back(),
              (H{2, "onDeliciousIconClicked", R"({"filePath":"/p/a.png","storeUrl":"market://x"})"}));
    device().QueueRewardAd({AdResult::Finished, 10});
    Call("showRewardAd", {"default", 1});
    // The ad called after frame 2 would have ended on frame 12. Twelve frames after the reset pass
    // that number, and also the tenth frame counted from the restart, so a surviving report would
    // be heard either way.
    Engine::Reset();
    listener = GameObject::Create("VellSdkListener")->AddComponent<Listener>();
    Frames(12);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_TRUE(device().calls().empty());
}

TEST_F(SimulatedDeviceTest, AHugeDelayMeansNeverRatherThanAFrameInThePast) {
    // Moves the current frame off 0. At frame 0 adding INT_MAX would still fit in an int; from
    // frame 3 the sum would overflow, and a wrapped negative frame would count as already due.
    Frames(3);
    device().Post("onLate", "x", INT_MAX);
    device().QueuePayment({PayResult::Success, INT_MAX - 1, INT_MAX});
    device().QueueRewardAd({AdResult::Finished, INT_MAX});
    device().QueueLogin({LoginResult::Success, INT_MAX});
    Call("pay", {5});
    Call("showRewardAd", {"default", 8});
    Call("login");
    Frames(5);
    for (const H& h : listener->heard)
        EXPECT_EQ(h.method, "onAdShow") << "heard " << h.method << " at frame " << h.frame;
    EXPECT_FALSE(device().socialLoggedIn());
    // The posted message makes one, the payment and its repeat two, the ad's reward and closing
    // two, and the login one. The ad's onAdShow is not among them because it was delivered.
    EXPECT_EQ(device().PendingReports(), 6);
}

TEST_F(SimulatedDeviceTest, TheSimulatedDeviceIsTheDefaultSdk) {
    EXPECT_EQ(NativeSdk::Instance(), &SimulatedDevice::Instance());
    EXPECT_EQ(NativeSdk::Bind("com.tubrail.sdk.NativeBridge"), &SimulatedDevice::Instance());
    EXPECT_EQ(NativeSdk::Bind("com.other.Sdk"), nullptr);
    EXPECT_TRUE(Logged("'com.other.Sdk' not found"));
    // With no SDK set, even the known class name binds to null. The reset below puts the simulated
    // device back as the default.
    NativeSdk::SetInstance(nullptr);
    EXPECT_EQ(NativeSdk::Instance(), nullptr);
    EXPECT_EQ(NativeSdk::Bind("com.tubrail.sdk.NativeBridge"), nullptr);
    Engine::Reset();
    EXPECT_EQ(NativeSdk::Instance(), &SimulatedDevice::Instance());
}

// A number reads as a wider kind but not as a narrower one it does not fit: 9000000000 as an int
// gives the fallback -1, not a truncated value. Text, numbers and booleans do not convert into
// each other, so "7" read as an int is 0 and 1 read as a bool is false.
TEST(NativeValueTest, KindsWidthsAndFallbacks) {
    EXPECT_EQ(NativeValue().code(), 'n');
    EXPECT_EQ(NativeValue(true).code(), 'z');
    EXPECT_EQ(NativeValue(3).code(), 'i');
    EXPECT_EQ(NativeValue(3L).code(), 'j');
    EXPECT_EQ(NativeValue(3LL).code(), 'j');
    EXPECT_EQ(NativeValue(1.5f).code(), 'f');
    EXPECT_EQ(NativeValue(1.5).code(), 'd');
    EXPECT_EQ(NativeValue("x").code(), 's');
    EXPECT_EQ(NativeValue(std::string("x")).code(), 's');
    EXPECT_EQ(NativeValue(7LL).AsInt(), 7);
    EXPECT_EQ(NativeValue(9000000000LL).AsInt(-1), -1);
    EXPECT_EQ(NativeValue(7).AsLong(), 7);
    EXPECT_DOUBLE_EQ(NativeValue(2).AsDouble(), 2.0);
    EXPECT_EQ(NativeValue("7").AsInt(), 0);
    EXPECT_EQ(NativeValue(7).AsString("none"), "none");
    EXPECT_FALSE(NativeValue(1).AsBool());
    // Equality includes the kind, so comparing recorded arguments also tells an int from a long.
    EXPECT_NE(NativeValue(1), NativeValue(1LL));
    EXPECT_EQ(NativeValue("a").ToString(), "\"a\"");
    EXPECT_EQ(NativeValue(5LL).ToString(), "5L");
}

}  // namespace
