#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/JsonMap.h"
#include "engine/lang/EnumTable.h"

namespace platform {

/// How a shown ad ends.
enum class AdResult {
    Shown = 0,     ///< it shows and never reports back
    Finished = 1,  ///< it shows and is watched to the end (a video pays its reward)
    Closed = 2,    ///< it shows and the player closes it early (a video pays nothing)
    Failed = 3,    ///< it cannot show
};

/// How a payment ends; the numbers are the SDK's payment results.
enum class PayResult { Success = 1, Failed = 2, Cancel = 3 };

/// How a login attempt ends.
enum class LoginResult { Success = 0, Failed = 1, Cancel = 2 };

/// What the player answers in the exit dialog.
enum class ExitChoice { Stay = 0, Quit = 1 };

}  // namespace platform

template <>
struct engine::EnumTable<platform::AdResult> {
    static constexpr std::pair<platform::AdResult, const char*> entries[] = {
        {platform::AdResult::Shown, "shown"},
        {platform::AdResult::Finished, "finished"},
        {platform::AdResult::Closed, "closed"},
        {platform::AdResult::Failed, "failed"}};
};

template <>
struct engine::EnumTable<platform::PayResult> {
    static constexpr std::pair<platform::PayResult, const char*> entries[] = {
        {platform::PayResult::Success, "success"},
        {platform::PayResult::Failed, "failure"},
        {platform::PayResult::Cancel, "cancel"}};
};

template <>
struct engine::EnumTable<platform::LoginResult> {
    static constexpr std::pair<platform::LoginResult, const char*> entries[] = {
        {platform::LoginResult::Success, "success"},
        {platform::LoginResult::Failed, "failure"},
        {platform::LoginResult::Cancel, "cancel"}};
};

template <>
struct engine::EnumTable<platform::ExitChoice> {
    static constexpr std::pair<platform::ExitChoice, const char*> entries[] = {
        {platform::ExitChoice::Stay, "stay"}, {platform::ExitChoice::Quit, "quit"}};
};

namespace platform {

/// What the simulated phone is like: read from the shipped "Platform/SimulatedDevice" resource,
/// with "SimulatedDevice.json" in the persistent folder merged over it member by member.
class DeviceConfig {
public:
    /// JSON with member order kept.
    using Json = engine::JsonMap::Json;

    /// One scripted ad: its ending and the frames until the ending is reported.
    struct AdScript {
        /// How the ad ends.
        AdResult result = AdResult::Finished;
        /// Frames from the show call until the ending is reported (at least 1).
        int frames = 1;
        /// JSON members "result" and "frames".
        void MapJson(engine::JsonMap::Reader& json) {
            json("result", result);
            json("frames", frames);
        }
    };
    /// One kind of ad: whether one is ready, and how showing it ends unless a test queued otherwise.
    struct AdSettings {
        /// Whether an ad of this kind is ready (while the network is on).
        bool available = true;
        /// How showing one ends by default.
        AdScript script;
        /// JSON members "available", "result" and "frames".
        void MapJson(engine::JsonMap::Reader& json) {
            json("available", available);
            json("result", script.result);
            json("frames", script.frames);
        }
    };
    /// One scripted payment.
    struct PayScript {
        /// How it ends.
        PayResult result = PayResult::Success;
        /// Frames from the pay call until the result is reported (at least 1).
        int frames = 1;
        /// When above 0, the same report comes again this many frames after the first.
        int duplicateAfterFrames = 0;
        /// JSON members "result", "frames" and "duplicateAfterFrames".
        void MapJson(engine::JsonMap::Reader& json) {
            json("result", result);
            json("frames", frames);
            json("duplicateAfterFrames", duplicateAfterFrames);
        }
    };
    /// The store.
    struct Payments {
        /// Whether the store's payment system works.
        bool valid = true;
        /// How a payment ends by default.
        PayScript script;
        /// The price list: an object from bill id text to {"price": text, "price_amount": number}.
        Json prices = Json::object();
        /// JSON members "valid", "result", "frames", "duplicateAfterFrames" and "prices".
        void MapJson(engine::JsonMap::Reader& json) {
            json("valid", valid);
            json("result", script.result);
            json("frames", script.frames);
            json("duplicateAfterFrames", script.duplicateAfterFrames);
            json("prices", prices);
        }
    };
    /// One scripted login attempt.
    struct LoginScript {
        /// How it ends.
        LoginResult result = LoginResult::Success;
        /// Frames from the login call until the result is reported (at least 1).
        int frames = 1;
        /// JSON members "result" and "frames".
        void MapJson(engine::JsonMap::Reader& json) {
            json("result", result);
            json("frames", frames);
        }
    };
    /// A social (or game-services) account.
    struct Account {
        /// Whether it is logged in from the start.
        bool loggedIn = false;
        /// How a login ends by default.
        LoginScript script;
        /// The player's own record ({"id", "name", "picture"}), given while logged in.
        Json me = Json::object();
        /// The friends, a list of such records, given while logged in.
        Json friends = Json::array();
        /// JSON members "loggedIn", "result", "frames", "me" and "friends".
        void MapJson(engine::JsonMap::Reader& json) {
            json("loggedIn", loggedIn);
            json("result", script.result);
            json("frames", script.frames);
            json("me", me);
            json("friends", friends);
        }
    };
    /// The exit dialog.
    struct ExitDialog {
        /// The player's answer.
        ExitChoice choice = ExitChoice::Stay;
        /// Frames from the dialog call until the application quits (for "quit").
        int frames = 1;
        /// JSON members "choice" and "frames".
        void MapJson(engine::JsonMap::Reader& json) {
            json("choice", choice);
            json("frames", frames);
        }
    };

    /// The SDK's entry class name ("className").
    std::string className = "com.tubrail.sdk.NativeBridge";
    /// The object callbacks are addressed to ("listener").
    std::string listener = "VellSdkListener";
    /// Whether the network is on ("network").
    bool network = true;
    /// The answer of hasGDPR ("gdpr").
    bool gdpr = false;
    /// The answer of getExtraData ("extraData").
    std::string extraData;
    /// The answers of getConfig by decimal id ("config").
    std::map<std::string, std::string> config;
    /// Remote configuration texts by key ("remoteConfig").
    std::map<std::string, std::string> remoteConfig;
    /// Package names hasApp answers true for ("installedApps").
    std::vector<std::string> installedApps;
    /// Reward videos ("rewardAd").
    AdSettings rewardAd;
    /// Interstitials ("interstitial").
    AdSettings interstitial;
    /// The banner ("banner"; only "available" matters).
    AdSettings banner;
    /// Native ads ("nativeAd"; only "available" matters).
    AdSettings nativeAd{.available = false, .script = {}};
    /// The promotion ads ("promotion"; only "available" matters).
    AdSettings promotion{.available = false, .script = {}};
    /// The store ("payments").
    Payments payments;
    /// The social account ("social").
    Account social;
    /// The game-services account ("google"; "me" and "friends" unused).
    Account google;
    /// The exit dialog ("exitDialog").
    ExitDialog exitDialog;

    /// The settings of a JSON object; members that are absent or of the wrong type keep the
    /// defaults above (logged). "config" and "remoteConfig" values that are not texts (numbers,
    /// objects, lists) are kept as their compact JSON text.
    static DeviceConfig FromJson(const Json& json);
    /// The shipped defaults with the persistent folder's override merged over them (RFC 7386 merge:
    /// objects merge member by member, null removes a member).
    static DeviceConfig Load();
    /// The resource path of the shipped defaults.
    static constexpr std::string_view kResource = "Platform/SimulatedDevice";
    /// The override's file name in the persistent folder.
    static constexpr std::string_view kOverrideFile = "SimulatedDevice.json";

    /// Reads the fields other than "config" and "remoteConfig" (used by FromJson).
    void MapJson(engine::JsonMap::Reader& json);
};

}  // namespace platform
