/*
 * Answers the game's native SDK calls from a DeviceConfig, with no phone behind them. Call finds
 * the method in a table, checks the argument letters, logs the call and runs its handler. A
 * handler answers at once and puts later results into scheduled_, from which Flush posts them just
 * before the frame they are due. Logins are settled lazily from frame numbers, so an account
 * counts as logged in from the frame its success is reported. Reward ads, interstitials, payments
 * and social logins use up queued scripts before falling back to the configured one.
 */
#include "platform/SimulatedDevice.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/NativeMessages.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/crypto/Digest.h"
#include "engine/io/Application.h"
#include "engine/lang/Parse.h"

namespace platform {

namespace {

// Null until the first Instance call and again after the registered cleanup, so a later Instance
// call builds a new device and loads the configuration again.
SimulatedDevice* g_device = nullptr;

// Joins the arguments for the error log; a text and an int come out as "shop", 3.
std::string Describe(const NativeSdk::Args& args) {
    std::string text;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += args[i].ToString();
    }
    return text;
}

// A value outside the enum's names is reported as a failure by the last return.
const char* PaymentCallback(PayResult result) {
    switch (result) {
        case PayResult::Success:
            return "onPaymentSuccess";
        case PayResult::Failed:
            return "onPaymentFail";
        case PayResult::Cancel:
            return "onPaymentCanceled";
    }
    return "onPaymentFail";
}

// The listener gets the enum's number as text, "0" for success, "1" for failure and "2" for
// cancel, so those numbers are part of the message format.
std::string LoginCode(LoginResult result) {
    return std::to_string(static_cast<int>(result));
}

// Takes scripts from the front, each used once and in the order they were queued; an empty queue
// gives the fallback again and again. The copy is made before pop_front, which destroys the front
// element.
template <class T>
T TakeOr(std::deque<T>& queue, const T& fallback) {
    if (queue.empty()) return fallback;
    T next = queue.front();
    queue.pop_front();
    return next;
}

}  // namespace

SimulatedDevice& SimulatedDevice::Instance() {
    if (g_device == nullptr) {
        g_device = new SimulatedDevice();
        // The delete runs the destructor, which takes the device off the engine's list of systems;
        // clearing the pointer lets Instance build another.
        engine::Singletons::Register([] {
            delete g_device;
            g_device = nullptr;
        });
    }
    return *g_device;
}

SimulatedDevice::SimulatedDevice() : config_(DeviceConfig::Load()) {
    // Loading fills config_ but does not touch the engine, so the reachability has to be set here
    // as well.
    SetNetwork(config_.network);
    engine::Engine::AddSystem(this);
}

SimulatedDevice::~SimulatedDevice() {
    engine::Engine::RemoveSystem(this);
}

// Replaces the settings as a whole and brings the engine's reachability in line. Reports already
// scheduled, queued scripts and logins under way are left as they are.
void SimulatedDevice::Configure(DeviceConfig config) {
    config_ = std::move(config);
    SetNetwork(config_.network);
}

// Writes the setting and the engine's reachability together, so that a change made here cannot
// leave them apart.
void SimulatedDevice::SetNetwork(bool on) {
    config_.network = on;
    engine::Application::SetInternetReachability(
        on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
           : engine::NetworkReachability::NotReachable);
}

// The value stays text and is parsed at each read, so the next getRemoteConfig call sees the
// change.
void SimulatedDevice::SetRemoteConfig(const std::string& key, std::string text) {
    config_.remoteConfig[key] = std::move(text);
}

// Uses the same path as the device's own reports, with the same wait of at least one frame and the
// same ordering.
void SimulatedDevice::Post(std::string method, std::string text, int frames) {
    Schedule(frames, std::move(method), std::move(text));
}

bool SimulatedDevice::socialLoggedIn() {
    return LoggedIn(config_.social, socialLoginFrame_);
}

// fromFrame is the frame a pending login takes effect, or -1 when none is pending. With fromFrame
// 103, a question in frame 102 still answers false; one in frame 103 sets loggedIn, clears
// fromFrame and answers true. The account is changed by asking, which is why both parameters are
// writable references.
bool SimulatedDevice::LoggedIn(DeviceConfig::Account& account, int& fromFrame) {
    if (fromFrame >= 0 && engine::Time::frameCount() >= fromFrame) {
        account.loggedIn = true;
        fromFrame = -1;
    }
    return account.loggedIn;
}

// Counts accepted calls that are still in the log; refused calls are not logged, and Call drops
// the oldest entries when the log is full.
int SimulatedDevice::CallCount(std::string_view method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const NativeCall& c) { return c.method == method; }));
}

// ---- Reports -------------------------------------------------------------------------------------

int SimulatedDevice::DueFrame(int64_t frames) {
    // The sum is made in 64 bits so that a huge wait cannot overflow before it is capped. In frame
    // 100 a wait of 0 or less gives 101, and a wait of 5 gives 105.
    const int64_t due = static_cast<int64_t>(engine::Time::frameCount()) + std::max<int64_t>(1, frames);
    return static_cast<int>(std::min<int64_t>(due, INT_MAX));
}

// Flushes at once because a report for the next frame must be in the engine's queue before that
// frame starts. In frame 100, a wait of 1 is due in 101 and posted within this call; a wait of 3
// is due in 103 and stays until a flush made in frame 102.
void SimulatedDevice::Schedule(int frames, std::string method, std::string text) {
    const int now = engine::Time::frameCount();
    scheduled_.push_back({DueFrame(frames), nextOrder_++, std::move(method), std::move(text), {}});
    Flush(now + 1);
}

// Stores a report with an action and no method name, which is how Flush tells the two apart. An
// action with a wait of 1 is already due for Flush(now + 1) and so runs before this call returns.
void SimulatedDevice::ScheduleAction(int frames, std::function<void()> action) {
    const int now = engine::Time::frameCount();
    scheduled_.push_back({DueFrame(frames), nextOrder_++, {}, {}, std::move(action)});
    Flush(now + 1);
}

void SimulatedDevice::Flush(int nextFrame) {
    // Reports due at the start of `nextFrame` go to the engine's queue now: it delivers what was
    // posted before the frame begins, and anything posted during delivery a frame later.
    std::vector<Report> due;
    // Due reports leave scheduled_ before any is posted or run. An action may schedule more and so
    // change the vector, which would break this loop's iterators, and a nested Flush must not find
    // the same report again.
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->frame <= nextFrame) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    // std::sort does not keep equal elements in order, so the running order number decides within
    // a frame. The reward ad needs this: its reward report and its close report share a frame and
    // must arrive in that order.
    std::sort(due.begin(), due.end(), [](const Report& a, const Report& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    // The listener name is read when a report is posted, so a report still waiting goes to the
    // name set by the latest Configure.
    for (Report& report : due) {
        if (report.action)
            report.action();
        else
            engine::NativeMessages::Post(config_.listener, report.method, report.text);
    }
}

void SimulatedDevice::OnEndOfFrame() {
    // Looks one frame ahead, since the reports for the coming frame must be posted before it
    // begins. Without this step a longer wait would end only when some later call happened to
    // schedule something.
    if (!scheduled_.empty()) Flush(engine::Time::frameCount() + 1);
}

// ---- Calls ---------------------------------------------------------------------------------------

const SimulatedDevice::Method* SimulatedDevice::FindMethod(std::string_view name) {
    using D = SimulatedDevice;
    // Argument letters: z bool, i int, j long, f float, d double, s text.
    static const std::unordered_map<std::string_view, Method> methods = {
        {"onCreate", {{"", "s"}, &D::OnCreate}},
        {"onStart", {{""}, &D::Nothing}},
        {"onPause", {{""}, &D::Nothing}},
        {"onResume", {{""}, &D::Nothing}},
        {"onStop", {{""}, &D::Nothing}},
        {"onDestroy", {{""}, &D::Nothing}},
        {"showBanner", {{"i", "si", "sii"}, &D::ShowBanner}},
        {"hasBanner", {{"s"}, &D::HasBanner}},
        {"closeBanner", {{""}, &D::CloseBanner}},
        {"showFullAd", {{"s"}, &D::ShowFullAd}},
        {"hasFull", {{"s"}, &D::HasFull}},
        {"moreGame", {{""}, &D::Nothing}},
        {"hasRewardAd", {{"", "s"}, &D::HasRewardAd}},
        {"showRewardAd", {{"i", "si"}, &D::ShowRewardAd}},
        {"showNative", {{"si"}, &D::ShowNative}},
        {"showNativeBanner", {{"siis", "sffffs"}, &D::ShowNativeBanner}},
        {"closeNativeBanner", {{"s"}, &D::CloseNative}},
        {"hideNative", {{"s"}, &D::CloseNative}},
        {"hasNative", {{"s"}, &D::HasNative}},
        {"showDeliciousIconAd", {{"ffffs"}, &D::Nothing}},
        {"closeDeliciousIconAd", {{""}, &D::Nothing}},
        {"showDeliciousBannerAd", {{"ffffs"}, &D::Nothing}},
        {"closeDeliciousBannerAd", {{""}, &D::Nothing}},
        {"showDeliciousVideoAd", {{"s"}, &D::Nothing}},
        {"hasDeliciousAd", {{""}, &D::HasDeliciousAd}},
        {"pay", {{"i"}, &D::Pay}},
        {"getPaymentDatas", {{""}, &D::GetPaymentDatas}},
        {"getPaymentData", {{"i"}, &D::GetPaymentData}},
        {"isPaymentValid", {{""}, &D::IsPaymentValid}},
        {"login", {{""}, &D::Login}},
        {"isLogin", {{""}, &D::IsLogin}},
        {"logout", {{""}, &D::Logout}},
        {"invite", {{""}, &D::Invite}},
        {"challenge", {{"ss"}, &D::Challenge}},
        {"like", {{""}, &D::Like}},
        {"me", {{""}, &D::Me}},
        {"friends", {{""}, &D::Friends}},
        {"rate", {{""}, &D::Nothing}},
        {"share", {{""}, &D::Nothing}},
        {"getExtraData", {{""}, &D::GetExtraData}},
        {"getConfig", {{"i", "si"}, &D::GetConfig}},
        {"cacheUrl", {{"s", "is"}, &D::CacheUrl}},
        {"hasApp", {{"s"}, &D::HasApp}},
        {"launchApp", {{"s"}, &D::Nothing}},
        {"getApp", {{"s"}, &D::Nothing}},
        {"alert", {{"ss"}, &D::Nothing}},
        {"toast", {{"s"}, &D::Nothing}},
        {"isNetworkConnected", {{""}, &D::IsNetworkConnected}},
        {"hasGDPR", {{""}, &D::HasGdpr}},
        {"resetGDPR", {{""}, &D::Nothing}},
        {"support", {{"ss"}, &D::Nothing}},
        {"onQuit", {{""}, &D::OnQuit}},
        {"pushMessage", {{"sssizsssizss"}, &D::Nothing}},
        {"pushLocalMessage", {{"sssiizss"}, &D::Nothing}},
        {"encodeParams", {{"s"}, &D::EncodeParams}},
        {"getRemoteConfigInt", {{"s"}, &D::RemoteInt}},
        {"getRemoteConfigLong", {{"s"}, &D::RemoteLong}},
        {"getRemoteConfigDouble", {{"s"}, &D::RemoteDouble}},
        {"getRemoteConfigBoolean", {{"s"}, &D::RemoteBoolean}},
        {"getRemoteConfigString", {{"s"}, &D::RemoteString}},
        {"setUserTag", {{"s"}, &D::Nothing}},
        {"setUserProperty", {{"ss"}, &D::Nothing}},
        {"trackEvent", {{"sssi"}, &D::Nothing}},
        {"trackEventToFirebase", {{"ss"}, &D::Nothing}},
        {"logFinishLevel", {{"s"}, &D::Nothing}},
        {"logFinishAchievement", {{"s"}, &D::Nothing}},
        {"logFinishTutorial", {{"s"}, &D::Nothing}},
        {"UM_setPlayerLevel", {{"i"}, &D::Nothing}},
        {"UM_onEvent", {{"s", "ss"}, &D::Nothing}},
        {"UM_onPageStart", {{"s"}, &D::Nothing}},
        {"UM_onPageEnd", {{"s"}, &D::Nothing}},
        {"UM_startLevel", {{"s"}, &D::Nothing}},
        {"UM_failLevel", {{"s"}, &D::Nothing}},
        {"UM_finishLevel", {{"s"}, &D::Nothing}},
        {"UM_pay", {{"dsid"}, &D::Nothing}},
        {"UM_buy", {{"sid"}, &D::Nothing}},
        {"UM_use", {{"sid"}, &D::Nothing}},
        {"UM_bonus", {{"sidi"}, &D::Nothing}},
        {"isGoogleLogin", {{""}, &D::IsGoogleLogin}},
        {"silentLoginGoogle", {{""}, &D::SilentLoginGoogle}},
        {"loginGoogle", {{""}, &D::LoginGoogle}},
        {"logoutGoogle", {{""}, &D::LogoutGoogle}},
        {"updateGoogleLeaderBoard", {{"sj"}, &D::UpdateGoogleLeaderBoard}},
        {"showGoogleLeaderBoards", {{"", "s"}, &D::Nothing}},
        {"updateGoogleAchievement", {{"si"}, &D::UpdateGoogleAchievement}},
        {"showGoogleAchievements", {{""}, &D::Nothing}},
    };
    // The table is built on first use and lives until the program ends, so the returned pointer
    // stays valid. Its string_view keys point at literals. An empty signature in it means a call
    // without arguments.
    auto it = methods.find(name);
    return it == methods.end() ? nullptr : &it->second;
}

NativeValue SimulatedDevice::Call(std::string_view method, const Args& args) {
    const Method* entry = FindMethod(method);
    if (entry == nullptr) {
        engine::Debug::LogError("Simulated device: no native method '" + std::string(method) + "'");
        return {};
    }
    // One letter per argument, compared as a whole with no widening. For updateGoogleLeaderBoard a
    // text and a long give "sj" and pass; a text and an int give "si" and are refused.
    std::string signature;
    for (const NativeValue& arg : args)
        signature += arg.code();
    // Handlers read args[0] and args.back() without checking the size and rely on this test, so a
    // new signature in the table must fit what its handler reads.
    if (std::find(entry->signatures.begin(), entry->signatures.end(), signature) == entry->signatures.end()) {
        engine::Debug::LogError("Simulated device: native method '" + std::string(method) +
                                "' does not take (" + Describe(args) + ")");
        return {};
    }
    // Dropping a quarter at once avoids shifting the whole vector on every call once the log is
    // full. With a limit of 1000, 250 entries would go and 751 would remain after the new one.
    if (calls_.size() >= kMaxLoggedCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxLoggedCalls / 4);
    // Logged here and not in the handlers, so a handler that calls another, as ShowNative does,
    // still leaves one entry under the name the game used.
    calls_.push_back({engine::Time::frameCount(), std::string(method), args});
    return (this->*entry->handler)(args);
}

// Serves methods that are accepted and logged but have no simulated effect. CallBool, CallInt and
// CallString turn the null answer into false, 0 and empty text.
NativeValue SimulatedDevice::Nothing(const Args&) {
    return {};
}

NativeValue SimulatedDevice::OnCreate(const Args&) {
    // The state of the payment system is reported ahead of the price list; both are due in the
    // next frame and keep this order.
    Schedule(1, config_.payments.valid ? "onPaymentSystemValid" : "onPaymentSystemError", "");
    Schedule(1, "onReceiveBillPrices", engine::JsonMap::Dump(config_.payments.prices));
    return {};
}

// ---- Ads -----------------------------------------------------------------------------------------

NativeValue SimulatedDevice::ShowBanner(const Args& args) {
    // The form with a single int carries no tag and gets "Default"; the longer forms start with
    // the tag.
    const std::string tag = args.size() >= 2 ? args[0].AsString() : "Default";
    if (config_.banner.available && Online()) {
        bannerShowing_ = true;
        // The text is the kind of ad and its tag, such as "3|Default". The handlers here use 1 for
        // full ads, 2 for reward ads, 3 for banners and 5 for native ads.
        Schedule(1, "onAdShow", "3|" + tag);
    }
    return {};
}

NativeValue SimulatedDevice::HasBanner(const Args&) {
    return config_.banner.available && Online();
}

NativeValue SimulatedDevice::CloseBanner(const Args&) {
    bannerShowing_ = false;
    return {};
}

NativeValue SimulatedDevice::ShowFullAd(const Args& args) {
    const std::string tag = args[0].AsString();
    // A queued script is for the next ad that can show; one that cannot show leaves it queued.
    const bool ready = config_.interstitial.available && Online();
    const DeviceConfig::AdScript script = ready ? TakeOr(interstitialQueue_, config_.interstitial.script)
                                                : DeviceConfig::AdScript{AdResult::Failed, 1};
    // Finished and Closed send both reports, Shown sends just the first, and Failed just the
    // second. A failed ad thus still reports a close, and a game waiting for it can go on. The
    // show report is scheduled first so that it comes first even when frames is 1.
    if (script.result != AdResult::Failed) Schedule(1, "onAdShow", "1|" + tag);
    if (script.result != AdResult::Shown) Schedule(script.frames, "onFullAdClosed", tag);
    return {};
}

NativeValue SimulatedDevice::HasFull(const Args&) {
    return config_.interstitial.available && Online();
}

NativeValue SimulatedDevice::HasRewardAd(const Args&) {
    return config_.rewardAd.available && Online();
}

NativeValue SimulatedDevice::ShowRewardAd(const Args& args) {
    const std::string tag = args.size() == 2 ? args[0].AsString() : "Default";
    // The reward id is the last argument in both accepted forms, "i" and "si".
    const int rewardId = args.back().AsInt();
    const bool ready = config_.rewardAd.available && Online();
    const DeviceConfig::AdScript script =
        ready ? TakeOr(rewardQueue_, config_.rewardAd.script) : DeviceConfig::AdScript{AdResult::Failed, 1};
    const std::string id = std::to_string(rewardId);
    // The reward text is a code, the id and the tag, with code 0 for a reward earned and 1 for
    // none. Id 7 without a tag, watched to the end, gives "0|7|Default".
    switch (script.result) {
        case AdResult::Shown:
            Schedule(1, "onAdShow", "2|" + tag);
            break;
        case AdResult::Finished:
            Schedule(1, "onAdShow", "2|" + tag);
            Schedule(script.frames, "onReceiveReward", "0|" + id + "|" + tag);
            Schedule(script.frames, "onVideoAdClosed", tag);
            break;
        case AdResult::Closed:
            Schedule(1, "onAdShow", "2|" + tag);
            Schedule(script.frames, "onReceiveReward", "1|" + id + "|" + tag);
            Schedule(script.frames, "onVideoAdClosed", tag);
            break;
        case AdResult::Failed:
            // An ad that cannot show sends neither onAdShow nor onVideoAdClosed; this unpaid
            // answer is the one message the game gets.
            Schedule(script.frames, "onReceiveReward", "1|" + id + "|" + tag);
            break;
    }
    return {};
}

NativeValue SimulatedDevice::ShowNative(const Args& args) {
    // Both methods have the tag as their first argument, so the work can be shared. The bool is
    // dropped because showNative answers null.
    ShowNativeBanner(args);
    return {};
}

NativeValue SimulatedDevice::ShowNativeBanner(const Args& args) {
    // Answers false without a report, and nativeShowing_ keeps its value. Apart from the tag no
    // argument is read, so one handler fits both signatures of showNativeBanner.
    if (!config_.nativeAd.available || !Online()) return false;
    nativeShowing_ = true;
    Schedule(1, "onAdShow", "5|" + args[0].AsString());
    return true;
}

// Serves closeNativeBanner and hideNative alike; the tag is not looked at, as there is one flag
// for all native ads.
NativeValue SimulatedDevice::CloseNative(const Args&) {
    nativeShowing_ = false;
    return {};
}

NativeValue SimulatedDevice::HasNative(const Args&) {
    return config_.nativeAd.available && Online();
}

NativeValue SimulatedDevice::HasDeliciousAd(const Args&) {
    return config_.promotion.available && Online();
}

// ---- Payments ------------------------------------------------------------------------------------

NativeValue SimulatedDevice::Pay(const Args& args) {
    const std::string bill = std::to_string(args[0].AsInt());
    const bool ready = config_.payments.valid && Online();
    // With the store or the network off, the payment fails after one frame and a queued script
    // stays for the next payment that can go through.
    const DeviceConfig::PayScript script =
        ready ? TakeOr(payQueue_, config_.payments.script) : DeviceConfig::PayScript{PayResult::Failed, 1, 0};
    const char* callback = PaymentCallback(script.result);
    Schedule(script.frames, callback, bill);
    if (script.duplicateAfterFrames > 0) {
        // The first wait is raised to 1 here just as DueFrame does, which keeps the gap between
        // the reports right. With frames 0 and duplicateAfterFrames 2 they are due after 1 and 3
        // frames; without the raise the second would come after 2.
        const int64_t later = std::max<int64_t>(1, script.frames) + script.duplicateAfterFrames;
        Schedule(static_cast<int>(std::min<int64_t>(later, INT_MAX)), callback, bill);
    }
    return {};
}

NativeValue SimulatedDevice::GetPaymentDatas(const Args&) {
    return engine::JsonMap::Dump(config_.payments.prices);
}

NativeValue SimulatedDevice::GetPaymentData(const Args& args) {
    // Prices are keyed by the decimal text of the bill id; an unknown id answers "{}", which still
    // parses as an object.
    auto it = config_.payments.prices.find(std::to_string(args[0].AsInt()));
    return it == config_.payments.prices.end() ? std::string("{}") : engine::JsonMap::Dump(*it);
}

NativeValue SimulatedDevice::IsPaymentValid(const Args&) {
    return config_.payments.valid;
}

// ---- Social account ------------------------------------------------------------------------------

NativeValue SimulatedDevice::Login(const Args&) {
    // An account already logged in succeeds after one frame, even offline, and an offline attempt
    // fails after one frame; both leave the queue alone. Asking socialLoggedIn first also settles
    // a login that has come due, so the loggedIn test below sees the current state.
    const DeviceConfig::LoginScript script = socialLoggedIn()
                                                 ? DeviceConfig::LoginScript{LoginResult::Success, 1}
                                             : Online() ? TakeOr(loginQueue_, config_.social.script)
                                                        : DeviceConfig::LoginScript{LoginResult::Failed, 1};
    // Raised to 1 once, so the login frame and the report use the same wait.
    const int frames = std::max(1, script.frames);
    // The login takes effect in the frame its report is due, so a listener that calls isLogin from
    // the callback gets true. In frame 50 with a wait of 2, both fall on frame 52.
    if (script.result == LoginResult::Success && !config_.social.loggedIn)
        socialLoginFrame_ = DueFrame(frames);
    Schedule(frames, "onReceiveLoginResult", LoginCode(script.result));
    return {};
}

NativeValue SimulatedDevice::IsLogin(const Args&) {
    return socialLoggedIn();
}

NativeValue SimulatedDevice::Logout(const Args&) {
    config_.social.loggedIn = false;
    // Clearing loggedIn alone would let a login still pending take effect later.
    socialLoginFrame_ = -1;
    return {};
}

NativeValue SimulatedDevice::Invite(const Args&) {
    // "0" reports success and "1" failure, as in the other result messages that carry one digit.
    Schedule(1, "onReceiveInviteResult", socialLoggedIn() && Online() ? "0" : "1");
    return {};
}

NativeValue SimulatedDevice::Challenge(const Args&) {
    // The result is a number of friends and not a code, so "0" here means that nobody was
    // challenged.
    const size_t count = socialLoggedIn() && Online() ? config_.social.friends.size() : 0;
    Schedule(1, "onReceiveChallengeResult", std::to_string(count));
    return {};
}

NativeValue SimulatedDevice::Like(const Args&) {
    Schedule(1, "onReceiveLikeResult", socialLoggedIn() && Online() ? "0" : "1");
    return {};
}

NativeValue SimulatedDevice::Me(const Args&) {
    // Logged out gives an empty text and not "{}", so the caller can tell having no account from
    // having an empty record.
    return socialLoggedIn() ? engine::JsonMap::Dump(config_.social.me) : std::string();
}

NativeValue SimulatedDevice::Friends(const Args&) {
    return socialLoggedIn() ? engine::JsonMap::Dump(config_.social.friends) : std::string();
}

// ---- Device and remote configuration ------------------------------------------------------------

NativeValue SimulatedDevice::GetExtraData(const Args&) {
    return config_.extraData;
}

NativeValue SimulatedDevice::GetConfig(const Args& args) {
    // The form with a text answers only when that text equals the entry stored under "10"; a
    // different text or a missing entry gives an empty answer. The form with just an id skips this
    // test.
    if (args.size() == 2) {
        auto own = config_.config.find("10");
        if (own == config_.config.end() || own->second != args[0].AsString()) return std::string();
    }
    auto it = config_.config.find(std::to_string(args.back().AsInt()));
    return it == config_.config.end() ? std::string() : it->second;
}

NativeValue SimulatedDevice::CacheUrl(const Args& args) {
    // The simulated phone keeps no cache of its own: the answer is always "not cached".
    if (args.size() == 2) Schedule(1, "onCacheUrlResult", std::to_string(args[0].AsInt()) + "|1|");
    // The form with an id answers null now and reports in the next frame, for example "4|1|" for
    // id 4. The form with just the address gets its empty answer at once.
    return args.size() == 2 ? NativeValue() : NativeValue(std::string());
}

NativeValue SimulatedDevice::HasApp(const Args& args) {
    const std::string package = args[0].AsString();
    return std::find(config_.installedApps.begin(), config_.installedApps.end(), package) !=
           config_.installedApps.end();
}

NativeValue SimulatedDevice::IsNetworkConnected(const Args&) {
    return Online();
}

NativeValue SimulatedDevice::HasGdpr(const Args&) {
    return config_.gdpr;
}

NativeValue SimulatedDevice::OnQuit(const Args&) {
    // Staying needs no message: nothing is scheduled and the game simply goes on.
    if (config_.exitDialog.choice == ExitChoice::Quit)
        ScheduleAction(config_.exitDialog.frames, [] { engine::Application::Quit(); });
    return {};
}

NativeValue SimulatedDevice::EncodeParams(const Args& args) {
    // Stands in for the phone's own cipher, which lies outside the game: a reversible encoding.
    return engine::Base64::Encode(args[0].AsString());
}

NativeValue SimulatedDevice::RemoteInt(const Args& args) {
    auto it = config_.remoteConfig.find(args[0].AsString());
    int value = 0;
    // A missing key and a text that does not parse both give 0, so the caller cannot tell them
    // from a stored 0.
    if (it == config_.remoteConfig.end() || !engine::TryParseInt(it->second, value)) return 0;
    return value;
}

NativeValue SimulatedDevice::RemoteLong(const Args& args) {
    auto it = config_.remoteConfig.find(args[0].AsString());
    int64_t value = 0;
    // The cast keeps the answer a Long in this case too; a plain 0 would be boxed as an Int.
    if (it == config_.remoteConfig.end() || !engine::TryParseInt64(it->second, value))
        return static_cast<long long>(0);
    return static_cast<long long>(value);
}

NativeValue SimulatedDevice::RemoteDouble(const Args& args) {
    auto it = config_.remoteConfig.find(args[0].AsString());
    double value = 0.0;
    if (it == config_.remoteConfig.end() || !engine::TryParseDouble(it->second, value)) return 0.0;
    return value;
}

NativeValue SimulatedDevice::RemoteBoolean(const Args& args) {
    auto it = config_.remoteConfig.find(args[0].AsString());
    if (it == config_.remoteConfig.end()) return false;
    bool value = false;
    // A text the parser refuses counts as true if it is "1" once trimmed, so a flag may also be
    // stored as a number.
    if (engine::TryParseBool(it->second, value)) return value;
    return engine::TrimWhiteSpace(it->second) == "1";
}

NativeValue SimulatedDevice::RemoteString(const Args& args) {
    auto it = config_.remoteConfig.find(args[0].AsString());
    // Gives the stored text unparsed; a record in the configuration arrives here as the JSON text
    // ReadTexts made of it.
    return it == config_.remoteConfig.end() ? std::string() : it->second;
}

// ---- Game services -------------------------------------------------------------------------------

NativeValue SimulatedDevice::IsGoogleLogin(const Args&) {
    // The Google account has its own login frame, so logging in or out here leaves the social
    // account untouched.
    return LoggedIn(config_.google, googleLoginFrame_);
}

NativeValue SimulatedDevice::SilentLoginGoogle(const Args&) {
    // Starts no login: it reports "0" if the account is already logged in and the network is on,
    // otherwise "1".
    Schedule(1, "onSilentLoginGoogle", LoggedIn(config_.google, googleLoginFrame_) && Online() ? "0" : "1");
    return {};
}

NativeValue SimulatedDevice::LoginGoogle(const Args&) {
    // There is no queue for this account; each online attempt uses the configured script, and an
    // offline one fails after one frame.
    const DeviceConfig::LoginScript script =
        Online() ? config_.google.script : DeviceConfig::LoginScript{LoginResult::Failed, 1};
    const int frames = std::max(1, script.frames);
    // As in Login, the account changes in the frame the report is due, so both use the same raised
    // wait.
    if (script.result == LoginResult::Success && !config_.google.loggedIn)
        googleLoginFrame_ = DueFrame(frames);
    Schedule(frames, "onLoginGoogle", LoginCode(script.result));
    return {};
}

NativeValue SimulatedDevice::LogoutGoogle(const Args&) {
    config_.google.loggedIn = false;
    // Drops a login still pending, which would otherwise take effect after the logout.
    googleLoginFrame_ = -1;
    Schedule(1, "onLogoutGoogle", "0");
    return {};
}

NativeValue SimulatedDevice::UpdateGoogleLeaderBoard(const Args& args) {
    // The report repeats the first argument so that the game can match it to its call, followed by
    // "0" for success or "1" for failure. The score is not kept.
    Schedule(
        1, "onUpdateLeaderBoard",
        args[0].AsString() + "|" + (LoggedIn(config_.google, googleLoginFrame_) && Online() ? "0" : "1"));
    return {};
}

NativeValue SimulatedDevice::UpdateGoogleAchievement(const Args& args) {
    // Same format as the leaderboard report; the int argument is not read.
    Schedule(
        1, "onUpdateAchievement",
        args[0].AsString() + "|" + (LoggedIn(config_.google, googleLoginFrame_) && Online() ? "0" : "1"));
    return {};
}

}  // namespace platform
