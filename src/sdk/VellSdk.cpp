/*
 * Passes the game's requests to the entry class of a native SDK and keeps a little state of its
 * own around them. Init binds the class; from then on most operations go through Call, which sends
 * a fixed method name with arguments in a fixed order and turns the answer into a plain C++ type.
 * Several operations that bring up something over the game record the time first, and OnPause and
 * OnResume read that record to decide on a back-home interstitial. Remote configuration comes back
 * as text and is parsed here, with fallbacks for missing entries. File requests go to the cache
 * made by Init, so they fail until Init has run.
 */
#include "sdk/VellSdk.h"

#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/crypto/Digest.h"
#include "engine/io/Resources.h"
#include "engine/lang/NumberFormat.h"
#include "engine/lang/Parse.h"
#include "engine/render/Screen.h"
#include "platform/NativeSdk.h"
#include "platform/NativeValue.h"
#include "sdk/FileLRUCache.h"
#include "sdk/VellJson.h"
#include "sdk/VellSdkListener.h"

using platform::NativeValue;

namespace {

// Owns the single bridge. Once the registered callback has reset it, the next Instance call makes
// a fresh object that is unbound and has no file cache until Init runs on it.
std::unique_ptr<VellSdk> bridge;

// Loads the resource on each call and answers the empty text for every failure, so a caller cannot
// tell a missing entry from an empty one. A value that is not a JSON string counts as missing:
// "entryClass": 5 logs an error and gives "".
std::string Setting(const char* name) {
    const auto settings = engine::Resources::LoadJson(VellSdk::kSettingsResource);
    if (!settings || !settings->is_object()) {
        engine::Debug::LogError(std::string(VellSdk::kSettingsResource) + " is missing or not an object");
        return {};
    }
    auto it = settings->find(name);
    // The end test comes first because an end iterator must not be dereferenced.
    if (it == settings->end() || !it->is_string()) {
        engine::Debug::LogError(std::string(VellSdk::kSettingsResource) + " has no text \"" + name + "\"");
        return {};
    }
    return it->get<std::string>();
}

// The text form of a JSON value as the configuration readers take it: a text as it stands, anything
// else as its JSON text.
std::string ValueText(const VellJson::Value& v) {
    // Serialize would put quotes around a string, and the number parsers would then see them. With
    // this branch the JSON values "12" and 12 both come out as the two characters 12, so
    // configuration may write numbers either way.
    return v.is_string() ? v.get<std::string>() : VellJson::Serialize(v);
}

}  // namespace

VellSdk::VellSdk() = default;
VellSdk::~VellSdk() = default;

VellSdk& VellSdk::Instance() {
    if (!bridge) {
        bridge = std::make_unique<VellSdk>();
        // Registered inside the branch, so there is one callback for each object made. The lambda
        // needs no capture because the pointer lives at namespace scope.
        engine::Singletons::Register([] { bridge.reset(); });
    }
    return *bridge;
}

// The common path to the SDK. While unbound it answers an empty NativeValue, and the As...
// conversion of the caller turns that into its default. The method literal is what the SDK sees
// and may differ from the C++ name (OnExit sends onQuit), so renaming a method here must leave the
// literal as it is.
NativeValue VellSdk::Call(std::string_view method, std::vector<NativeValue> args) {
    if (_class == nullptr) return {};
    return _class->Call(method, args);
}

// Marks the start of an outgoing action. Callers stamp before they call the SDK, so a pause that
// the call itself causes already finds the new time. It runs whether or not the bridge is bound or
// the back-home ad is enabled.
void VellSdk::Stamp() {
    BACK_HOME_AD_TIME = GetCurrentTimeInMills();
}

// Returns at once when a class is bound, so a repeated call neither sends onCreate again nor
// replaces the file cache and what it holds.
void VellSdk::Init() {
    if (_class != nullptr) return;
    // Done ahead of onCreate and whatever the outcome of the binding; without a listener object
    // the step is skipped.
    if (VellSdkListener* listener = VellSdkListener::Instance()) listener->SetEnabled(true);
    // A bridge that failed to bind stays unbound: every operation answers its default.
    _class = platform::NativeSdk::Bind(Setting("entryClass"));
    if (_class == nullptr) {
        engine::Debug::LogError("VellSdk Init Error:::\n\nthe SDK's entry class is not on this device");
    } else {
        // There is no Android activity on this platform; the SDK's create call takes none.
        _class->Call("onCreate", {});
    }
    // Made even when the binding failed, because DownloadFile and LoadLocalFile need only the
    // cache and not the native class.
    lruCache = std::make_unique<FileLRUCache>(20);
}

// ---- Banner, interstitial and reward video -------------------------------------------------------

void VellSdk::ShowBanner(int pos) {
    // The three overloads send one native name and differ only in their argument lists, so the
    // number, order and types of the values matter. Banners are not stamped: leaving the app right
    // after one appears can still count as a real pause.
    Call("showBanner", {pos});
    engine::Debug::Log("showBanner");
}

void VellSdk::ShowBanner(const std::string& tag, int pos) {
    Call("showBanner", {tag, pos});
    engine::Debug::Log("showBanner");
}

void VellSdk::ShowBanner(const std::string& tag, int pos, int animate) {
    Call("showBanner", {tag, pos, animate});
    engine::Debug::Log("showBanner");
}

bool VellSdk::HasBanner(const std::string& tag) {
    return Call("hasBanner", {tag}).AsBool();
}

void VellSdk::CloseBanner() {
    Call("closeBanner", {});
}

void VellSdk::ShowAd(const std::string& tag) {
    // OnResume shows the back-home ad through this method too, so that ad is stamped like any
    // other. If it pauses the app 500 ms later, OnPause finds 500, which is not above 2000, and
    // the ad cannot bring up another one when it closes.
    Stamp();
    Call("showFullAd", {tag});
}

bool VellSdk::HasInterstitial(const std::string& tag) {
    return Call("hasFull", {tag}).AsBool();
}

void VellSdk::ShowMore() {
    Stamp();
    Call("moreGame", {});
}

bool VellSdk::HasRewardAd() {
    return Call("hasRewardAd", {}).AsBool();
}

bool VellSdk::HasRewardAd(const std::string& tag) {
    return Call("hasRewardAd", {tag}).AsBool();
}

void VellSdk::ShowRewardAd(int rewardId) {
    Stamp();
    Call("showRewardAd", {rewardId});
}

void VellSdk::ShowRewardAd(const std::string& tag, int rewardId) {
    Stamp();
    Call("showRewardAd", {tag, rewardId});
}

// ---- Native and promotion ads ---------------------------------------------------------------------

void VellSdk::ShowNativeAd(const std::string& tag, int yPercent) {
    Call("showNative", {tag, yPercent});
}

// Reaches a different native method from the percent overload: that one sends showNative and
// returns nothing, this one sends showNativeBanner and returns its answer.
bool VellSdk::ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson) {
    return Call("showNativeBanner", {tag, xPixel, yPixel, configJson}).AsBool();
}

// Shares the native name of the pixel overload. The call is told apart by its six arguments
// instead of four and by float coordinates instead of int, so keep the parameters as floats.
bool VellSdk::ShowNativeAdWithFrame(const std::string& tag, float xPixel, float yPixel, float width,
                                    float height, const std::string& configJson) {
    return Call("showNativeBanner", {tag, xPixel, yPixel, width, height, configJson}).AsBool();
}

// Uses the name that goes with showNativeBanner, the pixel and frame forms; HideNativeAd sends
// hideNative, which goes with the showNative of the percent form.
void VellSdk::CloseNativeAd(const std::string& tag) {
    Call("closeNativeBanner", {tag});
}

void VellSdk::HideNativeAd(const std::string& tag) {
    Call("hideNative", {tag});
}

bool VellSdk::HasNativeAd(const std::string& tag) {
    return Call("hasNative", {tag}).AsBool();
}

void VellSdk::ShowDeliciousIconAd(float x, float y, float w, float h, const std::string& configJson) {
    Call("showDeliciousIconAd", {x, y, w, h, configJson});
}

void VellSdk::CloseDeliciousIconAd() {
    Call("closeDeliciousIconAd", {});
}

void VellSdk::ShowDeliciousBannerAd(float x, float y, float w, float h, const std::string& configJson) {
    Call("showDeliciousBannerAd", {x, y, w, h, configJson});
}

void VellSdk::CloseDeliciousBannerAd() {
    Call("closeDeliciousBannerAd", {});
}

void VellSdk::ShowDeliciousVideoAd(const std::string& configJson) {
    Call("showDeliciousVideoAd", {configJson});
}

bool VellSdk::HasDeliciousAd() {
    return Call("hasDeliciousAd", {}).AsBool();
}

// ---- Payments, login and friends ------------------------------------------------------------------

void VellSdk::Pay(int billingId) {
    // A store page that pauses the app within two seconds of this stamp does not lead to a
    // back-home ad.
    Stamp();
    Call("pay", {billingId});
}

std::string VellSdk::GetPaymentDatas() {
    // Tested here because Call would lead to an empty text, which is not JSON; "{}" still reads as
    // an object without members.
    if (_class == nullptr) return "{}";
    return Call("getPaymentDatas", {}).AsString();
}

std::string VellSdk::GetPaymentData(int billingId) {
    if (_class == nullptr) return "{}";
    return Call("getPaymentData", {billingId}).AsString();
}

bool VellSdk::IsPaymentValid() {
    return Call("isPaymentValid", {}).AsBool();
}

void VellSdk::Login() {
    Call("login", {});
}

bool VellSdk::IsLogin() {
    return Call("isLogin", {}).AsBool();
}

void VellSdk::Logout() {
    Call("logout", {});
}

void VellSdk::Invite() {
    Stamp();
    Call("invite", {});
}

void VellSdk::Challenge(const std::string& title, const std::string& message) {
    Stamp();
    Call("challenge", {title, message});
}

void VellSdk::Like() {
    Stamp();
    Call("like", {});
}

std::string VellSdk::Me() {
    return Call("me", {}).AsString();
}

std::string VellSdk::GetFriends() {
    return Call("friends", {}).AsString();
}

std::string VellSdk::GetMePictureURL() {
    const std::string me = Me();
    // Skips the parse for texts too short to matter, such as "", "{}" or "null". Nothing is lost,
    // since even {"picture":""} has 14 characters.
    if (me.size() < 6) return "";
    const VellJson::Value record = VellJson::Deserialize(me);
    // An unreadable text is deserialized to null, so it ends here as well.
    if (!record.is_object()) return "";
    auto it = record.find("picture");
    // A picture that is not a string is returned as its JSON text, for example a whole nested
    // object.
    return it == record.end() ? "" : ValueText(*it);
}

// ---- App, device and remote configuration ---------------------------------------------------------

void VellSdk::Rate() {
    Stamp();
    Call("rate", {});
}

void VellSdk::Share() {
    Stamp();
    Call("share", {});
}

std::optional<std::string> VellSdk::GetExtraData() {
    // Keeps "not bound" apart from a bound SDK that answers an empty text.
    if (_class == nullptr) return std::nullopt;
    return Call("getExtraData", {}).AsString();
}

std::string VellSdk::GetConfig(int configId) {
    // Only this overload has the "0" fallback; the one with a package name goes straight to Call
    // and gives "".
    if (_class == nullptr) return "0";
    return Call("getConfig", {configId}).AsString();
}

std::string VellSdk::GetConfig(const std::string& packageName, int configId) {
    return Call("getConfig", {packageName, configId}).AsString();
}

std::string VellSdk::CacheUrl(const std::string& url) {
    return Call("cacheUrl", {url}).AsString();
}

void VellSdk::CacheUrl(int tag, const std::string& url) {
    Call("cacheUrl", {tag, url});
}

bool VellSdk::HasApp(const std::string& packageName) {
    return Call("hasApp", {packageName}).AsBool();
}

void VellSdk::LaunchApp(const std::string& packageName) {
    Stamp();
    Call("launchApp", {packageName});
}

void VellSdk::GetApp(const std::string& packageName) {
    Stamp();
    Call("getApp", {packageName});
}

void VellSdk::Alert(const std::string& title, const std::string& message) {
    // An alert is stamped and a toast is not, so only the alert keeps a pause in the next two
    // seconds from counting.
    Stamp();
    Call("alert", {title, message});
}

void VellSdk::Toast(const std::string& message) {
    Call("toast", {message});
}

bool VellSdk::IsNetworkConnected() {
    return Call("isNetworkConnected", {}).AsBool();
}

bool VellSdk::HasGDPR() {
    return Call("hasGDPR", {}).AsBool();
}

void VellSdk::ResetGDPR() {
    Call("resetGDPR", {});
}

void VellSdk::Suport(const std::string& email, const std::string& data) {
    Call("support", {email, data});
}

// Reads the settings directly, so it works before Init and without a bound class; a missing entry
// gives "".
std::string VellSdk::SupportAddress() {
    return Setting("supportAddress");
}

void VellSdk::OnExit() {
    Stamp();
    Call("onQuit", {});
}

// Both sizes come from the engine's screen and not from the SDK, so they do not depend on Init.
int VellSdk::GetScreenWidth() const {
    return engine::Screen::width();
}

int VellSdk::GetScreenHeight() const {
    return engine::Screen::height();
}

// Passes twelve values by position. Neighbours such as fbIds, uuids and topics have the same type,
// so the compiler will not notice a swap; keep this order and the list below in step.
void VellSdk::PushNotification(const std::string& key, const std::string& title, const std::string& content,
                               int pushTime, bool localTimeZone, const std::string& fbIds,
                               const std::string& uuids, const std::string& topics, int iosBadge,
                               bool useSound, const std::string& soundName, const std::string& userInfo) {
    Call("pushMessage", {key, title, content, pushTime, localTimeZone, fbIds, uuids, topics, iosBadge,
                         useSound, soundName, userInfo});
}

void VellSdk::PushLocalNotification(const std::string& key, const std::string& title,
                                    const std::string& content, int pushTime, int interval, bool useSound,
                                    const std::string& soundName, const std::string& userInfo) {
    Call("pushLocalMessage", {key, title, content, pushTime, interval, useSound, soundName, userInfo});
}

std::string VellSdk::EncodeParams(const std::string& dataStr) {
    return Call("encodeParams", {dataStr}).AsString();
}

// Each typed reader asks a native method of its own, and nothing is converted from text here. The
// unbound default equals a configured 0, so a caller that must tell them apart needs another sign.
int VellSdk::GetRemoteConfigInt(const std::string& remoteKey) {
    return Call("getRemoteConfigInt", {remoteKey}).AsInt();
}

int64_t VellSdk::GetRemoteConfigLong(const std::string& remoteKey) {
    return Call("getRemoteConfigLong", {remoteKey}).AsLong();
}

double VellSdk::GetRemoteConfigDouble(const std::string& remoteKey) {
    return Call("getRemoteConfigDouble", {remoteKey}).AsDouble();
}

bool VellSdk::GetRemoteConfigBoolean(const std::string& remoteKey) {
    return Call("getRemoteConfigBoolean", {remoteKey}).AsBool();
}

std::string VellSdk::GetRemoteConfigString(const std::string& remoteKey) {
    return Call("getRemoteConfigString", {remoteKey}).AsString();
}

// With keys a, b, c and defaults 1, 2, 3, the object {"a":10,"c":"30"} gives 10, 2, 30: b is
// absent and takes its default, and the quoted 30 still parses. If c were "x" the result would be
// 1, 2, 3, and the 10 already read would be dropped.
std::vector<int> VellSdk::getAdConfigJson(const std::string& remoteKey,
                                          const std::vector<std::string>& jsonKeys,
                                          const std::vector<int>& defvalues) {
    const VellJson::Value config = VellJson::Deserialize(GetRemoteConfigString(remoteKey));
    // Must come before the loop, which uses one index for both vectors. On a mismatch the caller
    // gets as many values as there are defaults, not as many as there are keys.
    if (jsonKeys.size() != defvalues.size()) {
        engine::Debug::LogError("keys长度不匹配");
        return defvalues;
    }
    if (!config.is_object()) return defvalues;
    // Sized in advance because the parser writes straight into each slot.
    std::vector<int> result(jsonKeys.size());
    for (size_t i = 0; i < jsonKeys.size(); ++i) {
        auto it = config.find(jsonKeys[i]);
        if (it == config.end()) {
            engine::Debug::LogError("找不到给予key");
            result[i] = defvalues[i];
            continue;
        }
        // One value that is not a whole number makes the entry unreadable: all defaults.
        if (!engine::TryParseInt(ValueText(*it), result[i])) return defvalues;
    }
    return result;
}

// Treats the fields with different strictness. Any key may be absent and leaves the field at its
// initial value, a number that does not parse does not reject the sale, but a date that is present
// and unreadable does.
std::optional<VellSdk::CharacterSalesInfo> VellSdk::getCharacterSpecialsConfigJson(
    const std::string& remoteKey) {
    const std::string text = GetRemoteConfigString(remoteKey);
    // An unbound bridge also ends here, since its remote text is empty.
    if (text.empty()) {
        // Most builds configure no sale: a plain log line, not a warning on every start.
        engine::Debug::Log("getCharacterSpecialsConfigJson is Null");
        return std::nullopt;
    }
    const VellJson::Value config = VellJson::Deserialize(text);
    if (!config.is_object()) return std::nullopt;
    CharacterSalesInfo info;
    // Separates an absent key (nothing) from a present one with an empty text, so absent keys
    // never reach the parsers. It refers to the local config and must not outlive this call.
    auto read = [&](const char* key) -> std::optional<std::string> {
        auto it = config.find(key);
        if (it == config.end()) return std::nullopt;
        return ValueText(*it);
    };
    if (auto v = read("role")) info.characterType = *v;
    if (auto v = read("type")) info.unlockType = *v;
    if (auto v = read("price")) engine::TryParseInt(*v, info.price);
    if (auto v = read("video")) engine::TryParseInt(*v, info.videocount);
    if (auto v = read("off")) engine::TryParseFloat(*v, info.discount);
    // Pairs each key with a pointer into info, so both dates share one parse and one error path.
    // The two pairs need the same type, or the braced list would not compile.
    for (auto [key, field] :
         {std::pair{"start_date", &info.start_date}, std::pair{"end_date", &info.end_date}}) {
        auto v = read(key);
        // A sale without a start or end date is still returned, with that date as
        // default-constructed; the caller has to allow for it.
        if (!v) continue;
        if (!engine::DateTime::TryParse(*v, *field)) {
            engine::Debug::LogError("GetRemoteConfig 'role_sale' -- Parse '" + std::string(key) + ":" + *v +
                                    "' Error, Please Check this config!");
            return std::nullopt;
        }
    }
    return info;
}

void VellSdk::SetUserTag(const std::string& tag) {
    Call("setUserTag", {tag});
}

void VellSdk::SetUserProperty(const std::string& key, const std::string& value) {
    Call("setUserProperty", {key, value});
}

// ---- Analytics and game services ------------------------------------------------------------------

void VellSdk::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                         int value) {
    Call("trackEvent", {category, action, label, value});
}

// A call with two strings lands here and sends nothing; TrackEventToFirebase is the form with the
// same parameters that reaches the SDK.
void VellSdk::TrackEvent(const std::string& /*category*/, const std::string& /*keyValueData*/) {}

void VellSdk::TrackEventToFirebase(const std::string& category, const std::string& keyValueData) {
    // A native failure is reported by the SDK layer and goes no further.
    Call("trackEventToFirebase", {category, keyValueData});
}

void VellSdk::TrackFinishLevel(const std::string& level) {
    Call("logFinishLevel", {level});
}

void VellSdk::TrackFinishAchievement(const std::string& achievement) {
    Call("logFinishAchievement", {achievement});
}

void VellSdk::TrackFinishTutorial(const std::string& tutorial) {
    Call("logFinishTutorial", {tutorial});
}

// The UM_ operations send their C++ names unchanged, prefix included, so here a rename of the
// method and of the literal are easily confused; only the literal matters to the SDK.
void VellSdk::UM_setPlayerLevel(int level) {
    Call("UM_setPlayerLevel", {level});
}

void VellSdk::UM_onEvent(const std::string& eventId) {
    Call("UM_onEvent", {eventId});
}

void VellSdk::UM_onEvent(const std::string& eventId, const std::string& eventLabel) {
    Call("UM_onEvent", {eventId, eventLabel});
}

void VellSdk::UM_onPageStart(const std::string& pageName) {
    Call("UM_onPageStart", {pageName});
}

void VellSdk::UM_onPageEnd(const std::string& pageName) {
    Call("UM_onPageEnd", {pageName});
}

void VellSdk::UM_startLevel(const std::string& level) {
    Call("UM_startLevel", {level});
}

void VellSdk::UM_failLevel(const std::string& level) {
    Call("UM_failLevel", {level});
}

void VellSdk::UM_finishLevel(const std::string& level) {
    Call("UM_finishLevel", {level});
}

// The money comes first here, while UM_buy, UM_use and UM_bonus begin with the item name. int and
// double convert into each other silently, so a caller that swaps number and price still compiles.
void VellSdk::UM_pay(double money, const std::string& itemName, int number, double price) {
    Call("UM_pay", {money, itemName, number, price});
}

void VellSdk::UM_buy(const std::string& itemName, int count, double price) {
    Call("UM_buy", {itemName, count, price});
}

void VellSdk::UM_use(const std::string& itemName, int number, double price) {
    Call("UM_use", {itemName, number, price});
}

void VellSdk::UM_bonus(const std::string& itemName, int number, double price, int trigger) {
    Call("UM_bonus", {itemName, number, price, trigger});
}

bool VellSdk::IsGoogleLogin() {
    return Call("isGoogleLogin", {}).AsBool();
}

void VellSdk::SilentLoginGoogle() {
    Call("silentLoginGoogle", {});
}

void VellSdk::LoginGoogle() {
    Call("loginGoogle", {});
}

void VellSdk::LogoutGoogle() {
    Call("logoutGoogle", {});
}

// int64_t is long on some platforms and long long on others; the cast makes the NativeValue from
// the same type on all of them.
void VellSdk::UpdateGoogleLeaderBoard(const std::string& leaderBoardId, int64_t value) {
    Call("updateGoogleLeaderBoard", {leaderBoardId, static_cast<long long>(value)});
}

void VellSdk::ShowGoogleLeaderBoards() {
    Call("showGoogleLeaderBoards", {});
}

void VellSdk::ShowGoogleLeaderBoards(const std::string& leaderBoardId) {
    Call("showGoogleLeaderBoards", {leaderBoardId});
}

void VellSdk::UpdateGoogleAchievement(const std::string& achievementId, int step) {
    Call("updateGoogleAchievement", {achievementId, step});
}

void VellSdk::ShowGoogleAchievements() {
    Call("showGoogleAchievements", {});
}

// ---- Lifecycle and the back-home interstitial -----------------------------------------------------

void VellSdk::OnStart() {
    Call("onStart", {});
}

// With the last stamp at 10000, a pause at 11500 is 1500 ms later and rules the ad out, while one
// at 12500 is 2500 ms later and allows it. A stamp of 0, when nothing was ever stamped, always
// allows it.
void VellSdk::OnPause() {
    Call("onPause", {});
    if (!BACK_HOME_AD_ENABLE) return;
    // Read once, so the test and the stored pause time refer to the same moment.
    const double now = GetCurrentTimeInMills();
    // A pause right after an outgoing action (an ad, a payment, a store page...) is the game's own.
    canShowBackHomeAd = now - BACK_HOME_AD_TIME > 2000.0;
    // Clearing the stamp lets OnResume read any value above 0 as an action started during the
    // pause. When the ad is ruled out the old stamp stays, and pauseTime is still updated.
    if (canShowBackHomeAd) BACK_HOME_AD_TIME = 0.0;
    pauseTime = now;
}

// Relies on the decision and the time left by the preceding OnPause. The native call goes first
// and is made even when the back-home ad is switched off.
void VellSdk::OnResume() {
    Call("onResume", {});
    if (!BACK_HOME_AD_ENABLE) return;
    // An outgoing action while the app was away means no ad.
    if (!canShowBackHomeAd || BACK_HOME_AD_TIME > 0.0) return;
    // Used up before the remaining tests, so a pause gives one chance at most: a second resume
    // without a new pause returns above, even if no ad was shown the first time.
    canShowBackHomeAd = false;
    // The tests run from cheap to costly and stop at the first failure, so the listener is asked
    // only when the pause was long enough and an ad is ready. The limit is strict: with the
    // default of 1000, an absence of exactly 1000 ms shows nothing.
    if (GetCurrentTimeInMills() - pauseTime > homeAdMinPauseMillisecond && HasInterstitial(BACK_HOME_ADPOS) &&
        VellSdkListener::onResumeAd())
        ShowAd(BACK_HOME_ADPOS);
}

void VellSdk::OnStop() {
    Call("onStop", {});
}

void VellSdk::OnDestroy() {
    Call("onDestroy", {});
}

// Does not switch the feature on; until enableBackHomeAd(true) is called, OnPause and OnResume
// stop after their native calls.
void VellSdk::InitBackHomeAd(const std::string& adPos, int minPauseMillisecond) {
    BACK_HOME_ADPOS = adPos;
    homeAdMinPauseMillisecond = minPauseMillisecond;
}

// ---- Files and utilities --------------------------------------------------------------------------

void VellSdk::DownloadFile(const std::string& url, FileCallback callback) {
    // Before Init the callback runs at once, inside this call, and gets the url in place of a file
    // path along with a null request. An empty callback is skipped because invoking an empty
    // std::function throws.
    if (!lruCache) {
        if (callback) callback(url, nullptr);
        return;
    }
    lruCache->DownloadFile(url, std::move(callback));
}

void VellSdk::LoadLocalFile(const std::string& filePath, FileCallback callback) {
    // The same immediate failure as in DownloadFile, with the requested path handed back.
    if (!lruCache) {
        if (callback) callback(filePath, nullptr);
        return;
    }
    lruCache->LoadLocalFile(filePath, std::move(callback));
}

// Takes the local time without a zone conversion, so at UTC+2 it is 7,200,000 above Unix time; use
// it for differences and not as a timestamp for a server. Present values are above a trillion, far
// beyond a 32-bit int, so keep them in a double.
double VellSdk::GetCurrentTimeInMills() {
    const engine::DateTime epoch(1970, 1, 1, 0, 0, 0);
    return (engine::Clock::Now() - epoch).TotalMilliseconds();
}

// Needs no bound class. The result has 32 characters for any input, the empty one included: 16
// bytes at two digits each.
std::string VellSdk::CalculateMD5Hash(std::string_view input) {
    return engine::Digest::Md5Hex(input);
}
