#include "online/NetworkConnect.h"

#include <map>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/io/Resources.h"
#include "run/GlobalInit.h"
#include "sdk/VellSdk.h"

namespace Network {

namespace {
std::unique_ptr<NetworkConnect> instance;

std::map<std::string, std::string>& Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}
}  // namespace

void NetworkConnect::OverrideSetting(const std::string& name, std::string value) {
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

std::string NetworkConnect::Setting(const char* name) {
    if (auto it = Overrides().find(name); it != Overrides().end()) return it->second;
    const auto settings = engine::Resources::LoadJson(kSettingsResource);
    if (!settings || !settings->is_object()) {
        engine::Debug::LogError(std::string(kSettingsResource) + " is missing or not an object");
        return {};
    }
    auto it = settings->find(name);
    return it != settings->end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string NetworkConnect::ServerUrl() const {
    return Setting("rankingServer");
}

std::string NetworkConnect::AppId() const {
    return VellSdk::Instance().GetConfig(VellSdk::CONFIG_KEY_APP_ID);
}

std::string NetworkConnect::Url(RequestCommand command) const {
    using C = RequestCommand;
    if (command == C::GetServerTime) {
        const std::string time = Setting("timeServer");
        return time.empty() ? time : time + "/index/gettime";
    }
    if (command == C::GetCountryCode) return Setting("geoLocationService");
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
            return ServerUrl().empty() ? "" : ServerUrl() + "/api/campaign/getCampaignInfo" + test;
        case C::GetPromotionGameInfo:
            path = "/api/promotion/getPromotionGameInfo";
            break;
        case C::GetCampaignCommon:
            return ServerUrl().empty() ? "" : ServerUrl() + "/api/campaign/getCampaignCommon" + test;
        default:
            break;
    }
    const std::string server = ServerUrl();
    // No ranking server configured: nothing to address.
    if (server.empty()) return server;
    return path != nullptr ? server + path : server;
}

NetworkConnect::Form NetworkConnect::GetPromotionGameInfoDict() const {
    Form form;
    form["appid"] = AppId();
    return form;
}

}  // namespace Network
