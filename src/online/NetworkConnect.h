#pragma once

#include <string>
#include <utility>

#include "core/collections/OrderedDictionary.h"
#include "engine/lang/EnumTable.h"

namespace Network {

enum class PlatFormType;
enum class RankType;
enum class RankOrder;

/// The game-server commands, the address each goes to and the request form of every operation with
/// its common fields and token. The addresses, the token salt, the device-id placeholder and the
/// request timeout are the settings of "Settings/Online"; an empty address means that server is not
/// there (the game then runs offline).
class NetworkConnect {
public:
    /// The server commands.
    enum class RequestCommand {
        GetServerTime = 0,
        GetUniqueUid = 1,
        UploadStringData = 2,
        UploadJsonData = 3,
        GetStringData = 4,
        GetJsonData = 5,
        GetAllInnerJsonData = 6,
        UploadScoreFixedLength = 7,
        UploadScoreExpire = 8,
        GetRankListByUserRankID = 9,
        GetRankList = 10,
        GetUserScore = 11,
        GetUserRankIdx = 12,
        UploadFile = 13,
        GetFileUrl = 14,
        GetFriendRankList = 15,
        GetCountryCode = 16,
        DeleteUserInRank = 17,
        GetRankListWithScore = 18,
        GetCampaignInfo = 19,
        GetPromotionGameInfo = 20,
        GetCampaignCommon = 21,
    };
    /// A request form: fields in wire order; setting a present field replaces it in place.
    using Form = OrderedDictionary<std::string, std::string>;

    /// The resource holding the server addresses and the protocol's settings.
    static constexpr const char* kSettingsResource = "Settings/Online";
    /// The "expire" value of the forms that carry one.
    static constexpr const char* expireTime = "25290000";
    /// The outer "debug" field of the encrypted forms.
    static constexpr const char* debug = "1";
    /// The default "v_api" of the encrypted forms.
    static constexpr const char* v_api = "2";
    /// The settings-store key of the device id.
    static constexpr const char* kDeviceUidKey = "DeviceUid";

    /// The single instance, made on first use.
    static NetworkConnect& Instance();

    /// The address of a command by the plain table ("" when its server is not configured).
    std::string Url(RequestCommand command) const;
    /// The address of a command by the encrypted table ("" when its server is not configured).
    std::string Url_AES(RequestCommand command) const;
    /// The ranking server's base address.
    std::string ServerUrl() const;
    /// "2" for the subscribers' board "viprank", "1" for any other.
    static std::string RankTag(const std::string& rankType);
    /// The application id (the SDK's configuration 1).
    std::string AppId() const;
    /// The version code (the SDK's configuration 8).
    std::string Version() const;
    /// The server time as received, in whole seconds; "-1" while none is known.
    std::string Stamp() const;
    /// The device id: the stored one, else the device's identifier (or a made-up one), stored lower-case.
    std::string Uid();
    /// The stored device id; stores and returns the placeholder when there is none.
    std::string GetDeviceUid();
    /// Stores a device id.
    void UpdateDeviceUid(const std::string& uid);
    /// The request token: MD5 of user id, salt, app id, device id and stamp.
    std::string Token(const std::string& userId);

    // Plain forms: app_id, user_id, uuid, stamp, token, the operation's fields, version.
    Form GetUploadStringDataDict(const std::string& userId, const std::string& key, const std::string& value,
                                 int expire);
    Form GetRequestStringDataDict(const std::string& userId, const std::string& key);
    Form GetUploadJsonDataDict(const std::string& userId, const std::string& key, const std::string& json,
                               int expire);
    Form GetRequestJsonDataDict(const std::string& userId, const std::string& key,
                                const std::string& jsonKey);
    Form GetRequestAllJsonDataDict(const std::string& userId, const std::string& key);
    Form GetSubmitScoreFixedLengthDict(const std::string& userId, const std::string& rankTag, float score,
                                       int max_len);
    Form GetSubmitScoreExpireDict(const std::string& userId, const std::string& rankTag, float score,
                                  int expire);
    Form GetRequestRankListDict(const std::string& userId, const std::string& rankTag, RankOrder order,
                                int rankCount);
    Form GetRequestRankListAroundUserDict(const std::string& userId, const std::string& rankTag,
                                          int myRankIdxUpCount, int myRankIdxDownCount, RankOrder order);
    Form GetRequestFriendRankListDict(const std::string& userId, const std::string& rankTag, RankOrder order,
                                      const std::string& platIds, PlatFormType platType);
    Form GetRequestRankListBetweenScoresDict(const std::string& userId, const std::string& rankTag,
                                             RankOrder order, int startScore, int endScore, int num);
    Form GetRequestUserScoreDict(const std::string& userId, const std::string& rankTag);
    Form GetRequestUserRankIdxDict(const std::string& userId, const std::string& rankTag);
    Form GetDeleteDataDict(const std::string& userId, const std::string& rankKey);
    Form GetUploadUserFileDict(const std::string& userId, const std::string& fileName, int expireSeconds,
                               int expire);
    Form GetRequestUserFileUrlDict(const std::string& userId, const std::string& fileName);

    // Week-tagged forms: "rank_key" gives way to rank_tag, rank_type and date; scores are integers.
    Form GetSubmitScoreFixedLengthDict_Server(const std::string& userId, const std::string& rankTag,
                                              RankType rankType, const std::string& date, int score,
                                              int max_len);
    Form GetSubmitScoreExpireDict_Server(const std::string& userId, const std::string& rankTag,
                                         RankType rankType, const std::string& date, int score, int expire);
    Form GetRequestRankListDict_Server(const std::string& userId, const std::string& rankTag,
                                       RankType rankType, const std::string& date, RankOrder order,
                                       int rankCount);
    Form GetRequestRankListAroundUserDict_Server(const std::string& userId, const std::string& rankTag,
                                                 RankType rankType, const std::string& date, int up, int down,
                                                 RankOrder order);
    Form GetRequestFriendRankListDict_Server(const std::string& userId, const std::string& rankTag,
                                             RankType rankType, const std::string& date, RankOrder order,
                                             const std::string& platIds, PlatFormType platType);
    Form GetRequestRankListBetweenScoresDict_Server(const std::string& userId, const std::string& rankTag,
                                                    RankType rankType, const std::string& date,
                                                    RankOrder order, int startScore, int endScore, int num);
    Form GetRequestUserScoreDict_Server(const std::string& userId, const std::string& rankTag,
                                        RankType rankType, const std::string& date);
    Form GetRequestUserRankIdxDict_Server(const std::string& userId, const std::string& rankTag,
                                          RankType rankType, const std::string& date);
    Form GetDeleteDataDict_Server(const std::string& userId, const std::string& rankTag, RankType rankType,
                                  const std::string& date);

    /// The login form: app_id, uuid, [plat, plat_id], version (no user id, stamp or token).
    Form GetUserLoginDict(PlatFormType platForm, const std::string& platUid);

    /// The campaign form: appid, lid "4", version "1" (campaign info and campaign common).
    Form GetRequestGetCampaignInfoDict_Server_AES();
    /// The other campaign form: appid, lid "9".
    Form GetRequestGetCampaignInfoDict_Server();
    /// The promotion form: "appid" alone.
    Form GetPromotionGameInfoDict() const;

    // Encrypted twins: the plain form without app_id plus "v_api" goes, as JSON through the SDK's
    // encoding, into "ciphertext" of an outer form app_id, debug, version, [user_id], [expire].
    Form GetUploadStringDataDict_AES(const std::string& userId, const std::string& key,
                                     const std::string& value, int expire, int api);
    Form GetRequestStringDataDict_AES(const std::string& userId, const std::string& key, int api);
    Form GetUploadJsonDataDict_AES(const std::string& userId, const std::string& key, const std::string& json,
                                   int expire, int api);
    Form GetRequestJsonDataDict_AES(const std::string& userId, const std::string& key,
                                    const std::string& jsonKey, int api);
    Form GetRequestAllJsonDataDict_AES(const std::string& userId, const std::string& key, int api);
    Form GetSubmitScoreFixedLengthDict_AES(const std::string& userId, const std::string& rankTag, float score,
                                           int max_len, int api);
    Form GetSubmitScoreExpireDict_AES(const std::string& userId, const std::string& rankTag, float score,
                                      int expire, int api);
    Form GetRequestRankListDict_AES(const std::string& userId, const std::string& rankTag, RankOrder order,
                                    int rankCount, int api);
    Form GetRequestRankListAroundUserDict_AES(const std::string& userId, const std::string& rankTag,
                                              int myRankIdxUpCount, int myRankIdxDownCount, RankOrder order,
                                              int api);
    Form GetRequestFriendRankListDict_AES(const std::string& userId, const std::string& rankTag,
                                          RankOrder order, const std::string& platIds, PlatFormType platType,
                                          int api);
    Form GetRequestRankListBetweenScoresDict_AES(const std::string& userId, const std::string& rankTag,
                                                 RankOrder order, int startScore, int endScore, int num,
                                                 int api);
    Form GetRequestUserScoreDict_AES(const std::string& userId, const std::string& rankTag, int api);
    Form GetRequestUserRankIdxDict_AES(const std::string& userId, const std::string& rankTag, int api);
    Form GetDeleteDataDict_AES(const std::string& userId, const std::string& rankKey, int api);
    Form GetUploadUserFileDict_AES(const std::string& userId, const std::string& fileName, int expireSeconds,
                                   int expire, int api);
    Form GetRequestUserFileUrlDict_AES(const std::string& userId, const std::string& fileName, int api);
    Form GetSubmitScoreFixedLengthDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                                  RankType rankType, const std::string& date, int score,
                                                  int max_len, int api);
    Form GetSubmitScoreExpireDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                             RankType rankType, const std::string& date, int score,
                                             int expire, int api);
    Form GetRequestRankListDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                           RankType rankType, const std::string& date, RankOrder order,
                                           int rankCount, int api);
    Form GetRequestRankListAroundUserDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                                     RankType rankType, const std::string& date, int up,
                                                     int down, RankOrder order, int api);
    Form GetRequestFriendRankListDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                                 RankType rankType, const std::string& date, RankOrder order,
                                                 const std::string& platIds, PlatFormType platType, int api);
    Form GetRequestRankListBetweenScoresDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                                        RankType rankType, const std::string& date,
                                                        RankOrder order, int startScore, int endScore,
                                                        int num, int api);
    Form GetRequestUserScoreDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                            RankType rankType, const std::string& date, int api);
    Form GetRequestUserRankIdxDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                              RankType rankType, const std::string& date, int api);
    Form GetDeleteDataDict_Server_AES(const std::string& userId, const std::string& rankTag,
                                      RankType rankType, const std::string& date, int api);
    Form GetUserLoginDict_AES(PlatFormType platForm, const std::string& platUid, int api);

    /// One text setting ("" when absent); an override takes its place.
    static std::string Setting(const char* name);
    /// Seconds before a request gives up (the setting "requestTimeout"; 30 when absent or bad).
    static float RequestTimeout();
    /// Puts `value` in the place of the setting `name` for the process (a server chosen at start,
    /// tests); Engine::Reset forgets it.
    static void OverrideSetting(const std::string& name, std::string value);
    /// Points every server address at `baseUrl` (a game server that answers all six kinds, the
    /// analytics endpoint among them).
    static void UseServer(const std::string& baseUrl);

private:
    Form Common(const std::string& userId);
    Form Encrypt(const Form& plain, int api, bool expireOutside);
};

}  // namespace Network

template <>
struct engine::EnumTable<Network::NetworkConnect::RequestCommand> {
    using E = Network::NetworkConnect::RequestCommand;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::GetServerTime, "GetServerTime"},
        {E::GetUniqueUid, "GetUniqueUid"},
        {E::UploadStringData, "UploadStringData"},
        {E::UploadJsonData, "UploadJsonData"},
        {E::GetStringData, "GetStringData"},
        {E::GetJsonData, "GetJsonData"},
        {E::GetAllInnerJsonData, "GetAllInnerJsonData"},
        {E::UploadScoreFixedLength, "UploadScoreFixedLength"},
        {E::UploadScoreExpire, "UploadScoreExpire"},
        {E::GetRankListByUserRankID, "GetRankListByUserRankID"},
        {E::GetRankList, "GetRankList"},
        {E::GetUserScore, "GetUserScore"},
        {E::GetUserRankIdx, "GetUserRankIdx"},
        {E::UploadFile, "UploadFile"},
        {E::GetFileUrl, "GetFileUrl"},
        {E::GetFriendRankList, "GetFriendRankList"},
        {E::GetCountryCode, "GetCountryCode"},
        {E::DeleteUserInRank, "DeleteUserInRank"},
        {E::GetRankListWithScore, "GetRankListWithScore"},
        {E::GetCampaignInfo, "GetCampaignInfo"},
        {E::GetPromotionGameInfo, "GetPromotionGameInfo"},
        {E::GetCampaignCommon, "GetCampaignCommon"}};
};
