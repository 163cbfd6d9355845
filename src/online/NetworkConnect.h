#pragma once

#include <string>
#include <utility>

#include "core/collections/OrderedDictionary.h"
#include "engine/lang/EnumTable.h"

namespace Network {

/// The game-server commands, the address each goes to and the request forms. So far it holds the
/// command table and the promotion form; the other forms come with the online services.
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

    /// The resource holding the server addresses.
    static constexpr const char* kSettingsResource = "Settings/Online";

    /// The single instance, made on first use.
    static NetworkConnect& Instance();

    /// The address of a command by the plain table ("" when its server is not configured).
    std::string Url(RequestCommand command) const;
    /// The ranking server's base address.
    std::string ServerUrl() const;
    /// The application id (the SDK's configuration 1).
    std::string AppId() const;
    /// The promotion form: "appid" alone.
    Form GetPromotionGameInfoDict() const;
    /// One base address of the settings ("" when absent); an override takes its place.
    static std::string Setting(const char* name);
    /// Puts `value` in the place of the setting `name` for the process (a server chosen at start,
    /// tests); Engine::Reset forgets it.
    static void OverrideSetting(const std::string& name, std::string value);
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
