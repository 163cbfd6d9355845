/*
 * Builds the addresses and form fields for requests to the game's online services; sending them is
 * left to the callers. Settings come from overrides first and then from the settings resource, and
 * they decide the server addresses, the timeout and the token salt. Most forms start from Common,
 * which adds the identity fields and the token, and then gain the fields of one command. The
 * _Server forms name a board by tag, type and date, and the _AES twins wrap a plain form through
 * Encrypt. The device id is shared state: it is settled once and stored in the player preferences.
 */
#include "online/NetworkConnect.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Singletons.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/Resources.h"
#include "engine/lang/NumberFormat.h"
#include "engine/lang/Parse.h"
#include "online/PlatFormType.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/ServeTimeUpdate.h"
#include "run/GlobalInit.h"
#include "sdk/VellJson.h"
#include "sdk/VellSdk.h"

namespace Network {

namespace {
std::unique_ptr<NetworkConnect> instance;

// A static inside the function is built on first use, so an override may be set before other
// globals of this file are initialised.
std::map<std::string, std::string>& Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}

// In seconds; used whenever no positive timeout can be read.
constexpr float kDefaultTimeout = 30.0f;

std::string Number(int value) {
    return std::to_string(value);
}

// The rank-list count the server takes: 1 to 1000.
int ClampCount(int count) {
    return std::clamp(count, 1, 1000);
}

// The order travels as the enum's number, whereas rank type and platform travel as the enum's
// name.
std::string OrderText(RankOrder order) {
    return std::to_string(static_cast<int>(order));
}

// The three fields that name a week-tagged board, in place of "rank_key".
void WeekBoard(NetworkConnect::Form& form, const std::string& rankTag, RankType rankType,
               const std::string& date) {
    // The tag becomes "1" or "2" here, so callers pass the board's name and not the number.
    form["rank_tag"] = NetworkConnect::RankTag(rankTag);
    form["rank_type"] = engine::EnumToString(rankType);
    form["date"] = date;
}

// Sends the count only when it differs from 100 after clamping: 250 gives "250", 0 gives "1", 4000
// gives "1000", and 100 adds no field.
void AddCount(NetworkConnect::Form& form, int rankCount) {
    const int num = ClampCount(rankCount);
    if (num != 100) form["num"] = Number(num);
}

// Caps the length at 5000 and leaves the field out for 1000, zero and negative values: 8000 gives
// "5000", 200 gives "200", 0 gives nothing.
void AddMaxLen(NetworkConnect::Form& form, int maxLen) {
    const int len = std::min(maxLen, 5000);
    if (len > 0 && len != 1000) form["max_len"] = Number(len);
}

// A stand-in device id when the device gives none; it has its own stream so that it never moves the
// game's random sequence.
std::string MadeUpDeviceId() {
    const int64_t ticks = engine::Clock::Now().Ticks();
    // The upper half of the 64-bit tick count is folded into the lower one, so both halves affect
    // the 32-bit seed.
    engine::RandomStream stream(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
    return "uid" + std::to_string(ticks) + std::to_string(stream.Range(1, 999));
}

}  // namespace

void NetworkConnect::OverrideSetting(const std::string& name, std::string value) {
    // The clean-up is registered only when the map is empty, so further overrides do not add it
    // again; after a clear, the next override registers it anew.
    if (Overrides().empty()) engine::Singletons::Register([] { Overrides().clear(); });
    Overrides()[name] = std::move(value);
}

NetworkConnect& NetworkConnect::Instance() {
    if (!instance) {
        instance = std::make_unique<NetworkConnect>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

// Looks in the overrides first and in the settings resource second. An override wins even when its
// text is empty, which lets a caller blank out a server address. A name that is missing or not a
// string gives an empty text.
std::string NetworkConnect::Setting(const char* name) {
    if (auto it = Overrides().find(name); it != Overrides().end()) return it->second;
    const auto settings = engine::Resources::LoadJson(kSettingsResource);
    // Without a usable resource, each setting that has no override reads as empty, and this error
    // is logged on every such read.
    if (!settings || !settings->is_object()) {
        engine::Debug::LogError(std::string(kSettingsResource) + " is missing or not an object");
        return {};
    }
    auto it = settings->find(name);
    return it != settings->end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An override is text and has to be parsed, while the resource must hold a JSON number. An
// override of "2.5" gives 2.5 seconds; "0" or "abc" gives the default without looking at the
// resource.
float NetworkConnect::RequestTimeout() {
    if (auto it = Overrides().find("requestTimeout"); it != Overrides().end()) {
        float seconds = 0.0f;
        return engine::TryParseFloat(it->second, seconds) && seconds > 0.0f ? seconds : kDefaultTimeout;
    }
    const auto settings = engine::Resources::LoadJson(kSettingsResource);
    // A missing resource gives the default without a log line here, unlike in Setting.
    if (!settings || !settings->is_object()) return kDefaultTimeout;
    auto it = settings->find("requestTimeout");
    // The type is tested before the value, because get<double> throws on a string; a quoted "20"
    // therefore ends in the warning and the default.
    if (it == settings->end() || !it->is_number() || it->get<double>() <= 0.0) {
        engine::Debug::LogWarning("the request timeout of Settings/Online is not a positive number; 30 s");
        return kDefaultTimeout;
    }
    return it->get<float>();
}

// Sends six services to one address by way of the overrides, so it takes precedence over the
// settings resource until the overrides are cleared. The paths added in Url and Url_AES stay the
// same.
void NetworkConnect::UseServer(const std::string& baseUrl) {
    for (const char* name : {"rankingServer", "timeServer", "campaignServer", "geoLocationService",
                             "ipAddressService", "analyticsServer"})
        OverrideSetting(name, baseUrl);
}

std::string NetworkConnect::ServerUrl() const {
    return Setting("rankingServer");
}

std::string NetworkConnect::AppId() const {
    return VellSdk::Instance().GetConfig(VellSdk::CONFIG_KEY_APP_ID);
}

std::string NetworkConnect::Version() const {
    return VellSdk::Instance().GetConfig(VellSdk::CONFIG_KEY_VERSION_CODE);
}

// Only the exact text "viprank" gives "2"; any other name, including an empty one, gives "1".
std::string NetworkConnect::RankTag(const std::string& rankType) {
    return rankType == "viprank" ? "2" : "1";
}

// The known server time as text; it goes into the "stamp" field and into the token's input.
std::string NetworkConnect::Stamp() const {
    return std::to_string(ServeTimeUpdate::KnownServerTime());
}

// Returns the stored id as it is, which may still be the placeholder. The first call stores the
// placeholder, so the key exists from then on. Requests take their id from Uid, which replaces it.
std::string NetworkConnect::GetDeviceUid() {
    const std::string placeholder = Setting("deviceUidPlaceholder");
    if (!PlayerPrefsDict::HasKey(kDeviceUidKey)) {
        PlayerPrefsDict::SetString(kDeviceUidKey, placeholder);
        return placeholder;
    }
    return PlayerPrefsDict::GetString(kDeviceUidKey);
}

void NetworkConnect::UpdateDeviceUid(const std::string& uid) {
    PlayerPrefsDict::SetString(kDeviceUidKey, uid);
}

// Gives the id that requests carry. A stored id other than the placeholder is returned at once;
// otherwise the device's own id, or a made-up one, is lower-cased, stored and returned, so later
// calls find the same value.
std::string NetworkConnect::Uid() {
    std::string id = GetDeviceUid();
    // The empty test matters as well: with no placeholder configured, GetDeviceUid stores and
    // returns an empty text.
    if (!id.empty() && id != Setting("deviceUidPlaceholder")) return id;
    id = engine::SystemInfo::deviceUniqueIdentifier();
    if (id.empty()) id = MadeUpDeviceId();
    // The conversion happens before storing, so the first request and later ones send the same
    // spelling. The unsigned char parameter is needed because std::tolower is undefined for
    // negative values.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    UpdateDeviceUid(id);
    return id;
}

// Hashes user id, salt, app id, device id and stamp, joined without separators. The order is part
// of the result: swapping two parts gives a different token for the same request.
std::string NetworkConnect::Token(const std::string& userId) {
    return VellSdk::CalculateMD5Hash(userId + Setting("tokenSalt") + AppId() + Uid() + Stamp());
}

// Gives the address for a plain form: a base from the settings plus the command's fixed path. An
// empty result means that the needed server is not configured.
std::string NetworkConnect::Url(RequestCommand command) const {
    using C = RequestCommand;
    // Handled before the rest because the time server has its own setting and works without a
    // ranking server.
    if (command == C::GetServerTime) {
        const std::string time = Setting("timeServer");
        return time.empty() ? time : time + "/index/gettime";
    }
    // The init object may not exist yet; then the names without the suffix are used. On the test
    // net the two campaign paths end in "2", as in "/api/campaign/getCampaignInfo2"; the other
    // paths do not change.
    const GlobalInit* init = GlobalInit::Instance();
    const std::string test = init != nullptr && init->IsTestNet ? "2" : "";
    const char* path = nullptr;
    switch (command) {
        case C::GetUniqueUid:
            path = "/User/myid";
            break;
        case C::UploadStringData:
            path = "/Appdata/commit";
            break;
        case C::UploadJsonData:
            path = "/Appdata/hcommit";
            break;
        case C::GetStringData:
            path = "/Appdata/get";
            break;
        case C::GetJsonData:
            path = "/Appdata/hget";
            break;
        case C::GetAllInnerJsonData:
            path = "/Appdata/hgetall";
            break;
        case C::UploadScoreFixedLength:
            path = "/Appdata/setFixedLenRank";
            break;
        case C::UploadScoreExpire:
            path = "/Appdata/setRankList";
            break;
        case C::GetRankListByUserRankID:
            path = "/Appdata/getRankRange";
            break;
        case C::GetRankList:
            path = "/Appdata/getRankList";
            break;
        case C::GetUserScore:
            path = "/Appdata/getScore";
            break;
        case C::GetUserRankIdx:
            path = "/Appdata/getLevel";
            break;
        case C::UploadFile:
            path = "/Upload";
            break;
        case C::GetFileUrl:
            path = "/Upload/getFile";
            break;
        case C::GetFriendRankList:
            path = "/Appdata/getFriendsRank";
            break;
        case C::DeleteUserInRank:
            path = "/Appdata/deleteRankUser";
            break;
        case C::GetRankListWithScore:
            path = "/Appdata/getRankList_withScore";
            break;
        case C::GetCampaignInfo:
            // Returns directly, since the suffix makes the address more than the fixed text that
            // path can point to. The empty check keeps a bare path from being returned as an
            // address.
            return ServerUrl().empty() ? "" : ServerUrl() + "/api/campaign/getCampaignInfo" + test;
        case C::GetPromotionGameInfo:
            path = "/api/promotion/getPromotionGameInfo";
            break;
        case C::GetCampaignCommon:
            return ServerUrl().empty() ? "" : ServerUrl() + "/api/campaign/getCampaignCommon" + test;
        // A command without a case leaves path null and gets the bare server address.
        default:
            break;
    }
    const std::string server = ServerUrl();
    // No ranking server configured: nothing to address.
    if (server.empty()) return server;
    return path != nullptr ? server + path : server;
}

// Counterpart of Url for the encrypted forms. The command is the same but the paths differ, so a
// form from an _AES method belongs with this address and a plain form with the one from Url.
std::string NetworkConnect::Url_AES(RequestCommand command) const {
    using C = RequestCommand;
    if (command == C::GetServerTime) return Url(command);
    // Campaign info has its own server setting here and takes no test suffix, while Url reads it
    // from the ranking server.
    if (command == C::GetCampaignInfo) {
        const std::string campaign = Setting("campaignServer");
        return campaign.empty() ? campaign : campaign + "/api/campaign/getCampaignInfo";
    }
    const char* path = nullptr;
    switch (command) {
        case C::GetUniqueUid:
            path = "/Gameuser/myid";
            break;
        case C::UploadStringData:
            path = "/Gameappdata/commit";
            break;
        case C::UploadJsonData:
            path = "/Gameappdata/hcommit";
            break;
        case C::GetStringData:
            path = "/Gameappdata/get";
            break;
        case C::GetJsonData:
            path = "/Gameappdata/hget";
            break;
        case C::GetAllInnerJsonData:
            path = "/Gameappdata/hgetall";
            break;
        case C::UploadScoreFixedLength:
            path = "/Gameappdata/setFixedLenRank";
            break;
        case C::UploadScoreExpire:
            path = "/Gameappdata/setRankList";
            break;
        case C::GetRankListByUserRankID:
            path = "/Gameappdata/getRankRange";
            break;
        case C::GetRankList:
            path = "/Gameappdata/getRankList";
            break;
        case C::GetUserScore:
            path = "/Gameappdata/getScore";
            break;
        case C::GetUserRankIdx:
            path = "/Gameappdata/getLevel";
            break;
        case C::UploadFile:
            path = "/Upload/file";
            break;
        case C::GetFileUrl:
            path = "/Upload/getGameFile";
            break;
        case C::GetFriendRankList:
            path = "/Gameappdata/getFriendsRank";
            break;
        case C::DeleteUserInRank:
            path = "/Gameappdata/deleteRankUser";
            break;
        case C::GetRankListWithScore:
            path = "/Gameappdata/getRankList_withScore";
            break;
        case C::GetPromotionGameInfo:
            path = "/Gameappdata/promotion/getPromotionGameInfo";
            break;
        // As in Url, a command that is not listed ends up with the bare server address.
        default:
            break;
    }
    const std::string server = ServerUrl();
    // Checked before joining, so a missing setting gives an empty text and not a path without a
    // host.
    if (server.empty()) return server;
    return path != nullptr ? server + path : server;
}

// ---- Forms -------------------------------------------------------------------------------------------

NetworkConnect::Form NetworkConnect::Common(const std::string& userId) {
    // The identity fields that the server requests share. "uuid" is filled before the token: on
    // first use Uid settles and stores the device id, and Token then reads the stored one. The
    // user id is hashed exactly as given, including a list joined by commas.
    Form form;
    form["app_id"] = AppId();
    form["user_id"] = userId;
    form["uuid"] = Uid();
    form["stamp"] = Stamp();
    form["token"] = Token(userId);
    return form;
}

NetworkConnect::Form NetworkConnect::GetUploadStringDataDict(const std::string& userId,
                                                             const std::string& key, const std::string& value,
                                                             int expire) {
    Form form = Common(userId);
    form["rk"] = key;
    form["rv"] = value;
    form["version"] = Version();
    // Here expire works as a switch and not as a duration: 0 adds the field with the value of
    // expireTime, and any other number leaves it out without being sent.
    if (expire == 0) form["expire"] = expireTime;
    return form;
}

// Names the record by its key alone; the all-members read of a JSON record reuses this form.
NetworkConnect::Form NetworkConnect::GetRequestStringDataDict(const std::string& userId,
                                                              const std::string& key) {
    Form form = Common(userId);
    form["rk"] = key;
    form["version"] = Version();
    return form;
}

// Same layout as the string upload, with the text under "json" in place of "rv". The text is
// passed on unchecked, so the caller must supply valid JSON.
NetworkConnect::Form NetworkConnect::GetUploadJsonDataDict(const std::string& userId, const std::string& key,
                                                           const std::string& json, int expire) {
    Form form = Common(userId);
    form["rk"] = key;
    form["json"] = json;
    form["version"] = Version();
    if (expire == 0) form["expire"] = expireTime;
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestJsonDataDict(const std::string& userId, const std::string& key,
                                                            const std::string& jsonKey) {
    Form form = Common(userId);
    form["rk"] = key;
    // "rk" selects the record and "sk" one member inside it.
    form["sk"] = jsonKey;
    form["version"] = Version();
    return form;
}

// The fields match a string read exactly; only the command's path tells the server that all
// members are wanted. The user id may be several ids joined by commas, as in "17,42".
NetworkConnect::Form NetworkConnect::GetRequestAllJsonDataDict(const std::string& userId,
                                                               const std::string& key) {
    return GetRequestStringDataDict(userId, key);
}

NetworkConnect::Form NetworkConnect::GetSubmitScoreFixedLengthDict(const std::string& userId,
                                                                   const std::string& rankTag, float score,
                                                                   int max_len) {
    Form form = Common(userId);
    form["rank_key"] = rankTag;
    // This board takes a float score as text; the _Server variant takes an int.
    form["score"] = engine::FloatToString(score);
    AddMaxLen(form, max_len);
    form["version"] = Version();
    return form;
}

// Differs from the fixed-length submit in what limits the entry: an "expire" field, sent only for
// expire 0, in place of "max_len".
NetworkConnect::Form NetworkConnect::GetSubmitScoreExpireDict(const std::string& userId,
                                                              const std::string& rankTag, float score,
                                                              int expire) {
    Form form = Common(userId);
    form["rank_key"] = rankTag;
    form["score"] = engine::FloatToString(score);
    if (expire == 0) form["expire"] = expireTime;
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestRankListDict(const std::string& userId,
                                                            const std::string& rankTag, RankOrder order,
                                                            int rankCount) {
    Form form = Common(userId);
    form["rank_key"] = rankTag;
    form["order"] = OrderText(order);
    // A request for 100 entries carries no "num" field, so the server has to apply its own default
    // there.
    AddCount(form, rankCount);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestRankListAroundUserDict(const std::string& userId,
                                                                      const std::string& rankTag,
                                                                      int myRankIdxUpCount,
                                                                      int myRankIdxDownCount,
                                                                      RankOrder order) {
    Form form = Common(userId);
    form["rank_key"] = rankTag;
    // Both counts are sent as given; the limit of 1 to 1000 from AddCount does not apply to them.
    form["start"] = Number(myRankIdxUpCount);
    form["end"] = Number(myRankIdxDownCount);
    form["order"] = OrderText(order);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestFriendRankListDict(const std::string& userId,
                                                                  const std::string& rankTag, RankOrder order,
                                                                  const std::string& platIds,
                                                                  PlatFormType platType) {
    Form form = Common(userId);
    form["rank_key"] = rankTag;
    form["order"] = OrderText(order);
    // The ids go under "fb_id" whatever the platform is; "plat" says which platform they belong
    // to.
    form["fb_id"] = platIds;
    form["plat"] = engine::EnumToString(platType);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestRankListBetweenScoresDict(const std::string& userId,
                                                                         const std::string& rankTag,
                                                                         RankOrder order, int startScore,
                                                                         int endScore, int num) {
    Form form = Common(userId);
    // The score-range request names its board by "rank_tag" with "1" or "2", not by "rank_key"
    // like the other plain forms, so all names but "viprank" address the same tag.
    form["rank_tag"] = RankTag(rankTag);
    AddCount(form, num);
    form["start_score"] = Number(startScore);
    // The upper bound is sent only when it lies above the lower one: 100 to 500 sends both, while
    // 100 to 100 or 100 to 0 sends just the start.
    if (startScore < endScore) form["end_score"] = Number(endScore);
    form["order"] = OrderText(order);
    form["version"] = Version();
    return form;
}

// The smallest board form: identity, board and version. Score, rank position and deletion all use
// it, so a field added here reaches all three requests.
NetworkConnect::Form NetworkConnect::GetRequestUserScoreDict(const std::string& userId,
                                                             const std::string& rankTag) {
    Form form = Common(userId);
    form["rank_key"] = rankTag;
    form["version"] = Version();
    return form;
}

// Same fields as the score request; the command's path makes the server answer with the position.
NetworkConnect::Form NetworkConnect::GetRequestUserRankIdxDict(const std::string& userId,
                                                               const std::string& rankTag) {
    return GetRequestUserScoreDict(userId, rankTag);
}

// Nothing in the form itself marks a deletion, so pairing it with the right command is up to the
// caller.
NetworkConnect::Form NetworkConnect::GetDeleteDataDict(const std::string& userId,
                                                       const std::string& rankKey) {
    return GetRequestUserScoreDict(userId, rankKey);
}

NetworkConnect::Form NetworkConnect::GetUploadUserFileDict(const std::string& userId,
                                                           const std::string& fileName, int expireSeconds,
                                                           int expire) {
    Form form = Common(userId);
    form["file_name"] = fileName;
    form["expire"] = Number(expireSeconds);
    // Overwrites the duration from the line above when expire is 0: with 3600 seconds, expire 0
    // sends expireTime and expire 1 sends "3600". Unlike the other uploads, this form carries
    // "expire" in both cases.
    if (expire == 0) form["expire"] = expireTime;
    form["version"] = Version();
    return form;
}

// Asks by the name given at upload; no expiry is involved.
NetworkConnect::Form NetworkConnect::GetRequestUserFileUrlDict(const std::string& userId,
                                                               const std::string& fileName) {
    Form form = Common(userId);
    form["file_name"] = fileName;
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetSubmitScoreFixedLengthDict_Server(const std::string& userId,
                                                                          const std::string& rankTag,
                                                                          RankType rankType,
                                                                          const std::string& date, int score,
                                                                          int max_len) {
    Form form = Common(userId);
    // The _Server forms add tag, type and date in one step, so one board name can stand for a
    // separate list per type and date. They carry no "rank_key".
    WeekBoard(form, rankTag, rankType, date);
    form["score"] = Number(score);
    AddMaxLen(form, max_len);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetSubmitScoreExpireDict_Server(const std::string& userId,
                                                                     const std::string& rankTag,
                                                                     RankType rankType,
                                                                     const std::string& date, int score,
                                                                     int expire) {
    Form form = Common(userId);
    WeekBoard(form, rankTag, rankType, date);
    // The score is an int here, so it is written without a fraction.
    form["score"] = Number(score);
    // Same switch as in the plain form: only 0 adds the field.
    if (expire == 0) form["expire"] = expireTime;
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestRankListDict_Server(const std::string& userId,
                                                                   const std::string& rankTag,
                                                                   RankType rankType, const std::string& date,
                                                                   RankOrder order, int rankCount) {
    Form form = Common(userId);
    // The date must be the text the board was submitted under, as it is passed on without any
    // conversion.
    WeekBoard(form, rankTag, rankType, date);
    form["order"] = OrderText(order);
    AddCount(form, rankCount);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestRankListAroundUserDict_Server(const std::string& userId,
                                                                             const std::string& rankTag,
                                                                             RankType rankType,
                                                                             const std::string& date, int up,
                                                                             int down, RankOrder order) {
    Form form = Common(userId);
    WeekBoard(form, rankTag, rankType, date);
    // Entries above and below the player, again without clamping.
    form["start"] = Number(up);
    form["end"] = Number(down);
    form["order"] = OrderText(order);
    form["version"] = Version();
    return form;
}

// Combines the week-tagged board with the platform ids. An empty id list is not caught here;
// "fb_id" is then sent empty.
NetworkConnect::Form NetworkConnect::GetRequestFriendRankListDict_Server(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date,
    RankOrder order, const std::string& platIds, PlatFormType platType) {
    Form form = Common(userId);
    WeekBoard(form, rankTag, rankType, date);
    form["order"] = OrderText(order);
    form["fb_id"] = platIds;
    form["plat"] = engine::EnumToString(platType);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestRankListBetweenScoresDict_Server(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date,
    RankOrder order, int startScore, int endScore, int num) {
    Form form = Common(userId);
    WeekBoard(form, rankTag, rankType, date);
    AddCount(form, num);
    form["start_score"] = Number(startScore);
    // An end score at or below the start leaves the range open at the top, as in the plain form.
    if (startScore < endScore) form["end_score"] = Number(endScore);
    form["order"] = OrderText(order);
    form["version"] = Version();
    return form;
}

// Base for the three week-board requests that need nothing beyond the board itself: score,
// position and deletion.
NetworkConnect::Form NetworkConnect::GetRequestUserScoreDict_Server(const std::string& userId,
                                                                    const std::string& rankTag,
                                                                    RankType rankType,
                                                                    const std::string& date) {
    Form form = Common(userId);
    WeekBoard(form, rankTag, rankType, date);
    form["version"] = Version();
    return form;
}

NetworkConnect::Form NetworkConnect::GetRequestUserRankIdxDict_Server(const std::string& userId,
                                                                      const std::string& rankTag,
                                                                      RankType rankType,
                                                                      const std::string& date) {
    return GetRequestUserScoreDict_Server(userId, rankTag, rankType, date);
}

// Identical to the score form, so the address alone separates reading a score from deleting the
// entry.
NetworkConnect::Form NetworkConnect::GetDeleteDataDict_Server(const std::string& userId,
                                                              const std::string& rankTag, RankType rankType,
                                                              const std::string& date) {
    return GetRequestUserScoreDict_Server(userId, rankTag, rankType, date);
}

// Does not use Common, since there is no user id yet to send or to hash: the form has no
// "user_id", "stamp" or "token".
NetworkConnect::Form NetworkConnect::GetUserLoginDict(PlatFormType platForm, const std::string& platUid) {
    Form form;
    form["app_id"] = AppId();
    form["uuid"] = Uid();
    // A guest, or a platform login without an account id, is known by the device id only. The two
    // platform fields are sent together or not at all.
    if (platForm != PlatFormType::guest && !platUid.empty()) {
        form["plat"] = engine::EnumToString(platForm);
        form["plat_id"] = platUid;
    }
    form["version"] = Version();
    return form;
}

// Fixed fields apart from the app id, which is named "appid" here and not "app_id". The form is
// built without Encrypt, and its version is a constant and not the game's version code.
NetworkConnect::Form NetworkConnect::GetRequestGetCampaignInfoDict_Server_AES() {
    Form form;
    form["appid"] = AppId();
    form["lid"] = "4";
    form["version"] = "1";
    return form;
}

// Counterpart for the address from Url: another "lid" and no version field.
NetworkConnect::Form NetworkConnect::GetRequestGetCampaignInfoDict_Server() {
    Form form;
    form["appid"] = AppId();
    form["lid"] = "9";
    return form;
}

// Needs no player at all, so it can be built before a login.
NetworkConnect::Form NetworkConnect::GetPromotionGameInfoDict() const {
    Form form;
    form["appid"] = AppId();
    return form;
}

// ---- Encrypted twins ------------------------------------------------------------------------------

NetworkConnect::Form NetworkConnect::Encrypt(const Form& plain, int api, bool expireOutside) {
    // Moves the plain fields into one JSON object, encodes its text as "ciphertext" and puts the
    // fields needed in the clear around it. The plain form is only read. All values stay strings
    // inside the JSON, numbers included.
    VellJson::Value inner = VellJson::Value::object();
    for (const auto& [name, value] : plain) {
        // The app id travels only outside. "expire" moves out when the caller asks for it; without
        // that flag it stays inside with the other fields.
        if (name == "app_id" || (expireOutside && name == "expire")) continue;
        inner[name] = value;
    }
    // An api of 0 selects the default v_api; any other number is sent as it is, so 3 gives "3".
    inner["v_api"] = api == 0 ? std::string(v_api) : std::to_string(api);
    Form outer;
    outer["app_id"] = AppId();
    outer["debug"] = debug;
    outer["version"] = Version();
    // Copied out but also kept inside the ciphertext. A login form has no user id, and then the
    // outer form has none either.
    if (auto it = plain.find("user_id"); it != plain.end()) outer["user_id"] = it->second;
    if (expireOutside)
        if (auto it = plain.find("expire"); it != plain.end()) outer["expire"] = it->second;
    // Must come after the inner object is complete, because later changes to it would not reach
    // the encoded text.
    outer["ciphertext"] = VellSdk::Instance().EncodeParams(VellJson::Serialize(inner));
    return outer;
}

// The pattern of all the twins below: build the plain form, then wrap it. Rules about omitted
// fields are therefore settled in the plain builder and hold here unchanged.
NetworkConnect::Form NetworkConnect::GetUploadStringDataDict_AES(const std::string& userId,
                                                                 const std::string& key,
                                                                 const std::string& value, int expire,
                                                                 int api) {
    return Encrypt(GetUploadStringDataDict(userId, key, value, expire), api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestStringDataDict_AES(const std::string& userId,
                                                                  const std::string& key, int api) {
    return Encrypt(GetRequestStringDataDict(userId, key), api, false);
}

// "expire" ends up inside the ciphertext here, unlike in the score submits with an expiry.
NetworkConnect::Form NetworkConnect::GetUploadJsonDataDict_AES(const std::string& userId,
                                                               const std::string& key,
                                                               const std::string& json, int expire, int api) {
    return Encrypt(GetUploadJsonDataDict(userId, key, json, expire), api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestJsonDataDict_AES(const std::string& userId,
                                                                const std::string& key,
                                                                const std::string& jsonKey, int api) {
    return Encrypt(GetRequestJsonDataDict(userId, key, jsonKey), api, false);
}

// A comma-joined id list appears both inside the ciphertext and in the outer "user_id".
NetworkConnect::Form NetworkConnect::GetRequestAllJsonDataDict_AES(const std::string& userId,
                                                                   const std::string& key, int api) {
    return Encrypt(GetRequestAllJsonDataDict(userId, key), api, false);
}

// The capped "max_len" is encoded with the rest; nothing about the board is visible in the outer
// form.
NetworkConnect::Form NetworkConnect::GetSubmitScoreFixedLengthDict_AES(const std::string& userId,
                                                                       const std::string& rankTag,
                                                                       float score, int max_len, int api) {
    return Encrypt(GetSubmitScoreFixedLengthDict(userId, rankTag, score, max_len), api, false);
}

// One of the two twins that pass true for expireOutside: "expire" is sent beside the ciphertext
// and not in it.
NetworkConnect::Form NetworkConnect::GetSubmitScoreExpireDict_AES(const std::string& userId,
                                                                  const std::string& rankTag, float score,
                                                                  int expire, int api) {
    return Encrypt(GetSubmitScoreExpireDict(userId, rankTag, score, expire), api, true);
}

// With a count of 100 the ciphertext has no "num" either.
NetworkConnect::Form NetworkConnect::GetRequestRankListDict_AES(const std::string& userId,
                                                                const std::string& rankTag, RankOrder order,
                                                                int rankCount, int api) {
    return Encrypt(GetRequestRankListDict(userId, rankTag, order, rankCount), api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestRankListAroundUserDict_AES(const std::string& userId,
                                                                          const std::string& rankTag,
                                                                          int myRankIdxUpCount,
                                                                          int myRankIdxDownCount,
                                                                          RankOrder order, int api) {
    return Encrypt(
        GetRequestRankListAroundUserDict(userId, rankTag, myRankIdxUpCount, myRankIdxDownCount, order), api,
        false);
}

// The friends' platform ids are encoded; only the player's own user id is repeated outside.
NetworkConnect::Form NetworkConnect::GetRequestFriendRankListDict_AES(const std::string& userId,
                                                                      const std::string& rankTag,
                                                                      RankOrder order,
                                                                      const std::string& platIds,
                                                                      PlatFormType platType, int api) {
    return Encrypt(GetRequestFriendRankListDict(userId, rankTag, order, platIds, platType), api, false);
}

// The open upper bound carries over: without a higher end score, no "end_score" is encoded.
NetworkConnect::Form NetworkConnect::GetRequestRankListBetweenScoresDict_AES(const std::string& userId,
                                                                             const std::string& rankTag,
                                                                             RankOrder order, int startScore,
                                                                             int endScore, int num, int api) {
    return Encrypt(GetRequestRankListBetweenScoresDict(userId, rankTag, order, startScore, endScore, num),
                   api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestUserScoreDict_AES(const std::string& userId,
                                                                 const std::string& rankTag, int api) {
    return Encrypt(GetRequestUserScoreDict(userId, rankTag), api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestUserRankIdxDict_AES(const std::string& userId,
                                                                   const std::string& rankTag, int api) {
    return Encrypt(GetRequestUserRankIdxDict(userId, rankTag), api, false);
}

// Encodes the same fields as the score twin, so this form must go to the delete command's address.
NetworkConnect::Form NetworkConnect::GetDeleteDataDict_AES(const std::string& userId,
                                                           const std::string& rankKey, int api) {
    return Encrypt(GetDeleteDataDict(userId, rankKey), api, false);
}

// The expiry, whether given in seconds or taken from expireTime, stays inside the ciphertext.
NetworkConnect::Form NetworkConnect::GetUploadUserFileDict_AES(const std::string& userId,
                                                               const std::string& fileName, int expireSeconds,
                                                               int expire, int api) {
    return Encrypt(GetUploadUserFileDict(userId, fileName, expireSeconds, expire), api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestUserFileUrlDict_AES(const std::string& userId,
                                                                   const std::string& fileName, int api) {
    return Encrypt(GetRequestUserFileUrlDict(userId, fileName), api, false);
}

NetworkConnect::Form NetworkConnect::GetSubmitScoreFixedLengthDict_Server_AES(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date,
    int score, int max_len, int api) {
    return Encrypt(GetSubmitScoreFixedLengthDict_Server(userId, rankTag, rankType, date, score, max_len), api,
                   false);
}

// The week-board counterpart of the other submit with "expire" in the outer form; the two must
// keep the same flag to send it in the same place.
NetworkConnect::Form NetworkConnect::GetSubmitScoreExpireDict_Server_AES(const std::string& userId,
                                                                         const std::string& rankTag,
                                                                         RankType rankType,
                                                                         const std::string& date, int score,
                                                                         int expire, int api) {
    return Encrypt(GetSubmitScoreExpireDict_Server(userId, rankTag, rankType, date, score, expire), api,
                   true);
}

NetworkConnect::Form NetworkConnect::GetRequestRankListDict_Server_AES(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date,
    RankOrder order, int rankCount, int api) {
    return Encrypt(GetRequestRankListDict_Server(userId, rankTag, rankType, date, order, rankCount), api,
                   false);
}

// Tag, type and date are encoded together with the two counts.
NetworkConnect::Form NetworkConnect::GetRequestRankListAroundUserDict_Server_AES(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date, int up,
    int down, RankOrder order, int api) {
    return Encrypt(GetRequestRankListAroundUserDict_Server(userId, rankTag, rankType, date, up, down, order),
                   api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestFriendRankListDict_Server_AES(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date,
    RankOrder order, const std::string& platIds, PlatFormType platType, int api) {
    return Encrypt(
        GetRequestFriendRankListDict_Server(userId, rankTag, rankType, date, order, platIds, platType), api,
        false);
}

// Takes the board by tag, type and date, and keeps the plain form's rules for the count and the
// end score.
NetworkConnect::Form NetworkConnect::GetRequestRankListBetweenScoresDict_Server_AES(
    const std::string& userId, const std::string& rankTag, RankType rankType, const std::string& date,
    RankOrder order, int startScore, int endScore, int num, int api) {
    return Encrypt(GetRequestRankListBetweenScoresDict_Server(userId, rankTag, rankType, date, order,
                                                              startScore, endScore, num),
                   api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestUserScoreDict_Server_AES(const std::string& userId,
                                                                        const std::string& rankTag,
                                                                        RankType rankType,
                                                                        const std::string& date, int api) {
    return Encrypt(GetRequestUserScoreDict_Server(userId, rankTag, rankType, date), api, false);
}

NetworkConnect::Form NetworkConnect::GetRequestUserRankIdxDict_Server_AES(const std::string& userId,
                                                                          const std::string& rankTag,
                                                                          RankType rankType,
                                                                          const std::string& date, int api) {
    return Encrypt(GetRequestUserRankIdxDict_Server(userId, rankTag, rankType, date), api, false);
}

// The type and date are part of the encoded fields, so a deletion names one dated board.
NetworkConnect::Form NetworkConnect::GetDeleteDataDict_Server_AES(const std::string& userId,
                                                                  const std::string& rankTag,
                                                                  RankType rankType, const std::string& date,
                                                                  int api) {
    return Encrypt(GetDeleteDataDict_Server(userId, rankTag, rankType, date), api, false);
}

// The outer form has no "user_id" here, and the device id and any platform account id are inside
// the ciphertext.
NetworkConnect::Form NetworkConnect::GetUserLoginDict_AES(PlatFormType platForm, const std::string& platUid,
                                                          int api) {
    return Encrypt(GetUserLoginDict(platForm, platUid), api, false);
}

}  // namespace Network
