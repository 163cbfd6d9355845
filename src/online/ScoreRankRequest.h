#pragma once

#include <functional>
#include <string>

#include "online/NetworkConnect.h"
#include "sdk/VellJson.h"

namespace Network {

enum class PlatFormType;
enum class RankType;
enum class RankOrder;

/// The score and rank requests of the game server, as the current login (SecondManager) sends them,
/// with the forwarded campaign and promotion requests. Each operation comes plain (by rank key),
/// encrypted (_AES), week-tagged (_Server: tag, period and date) and both. The rank-list reads go out
/// only after login and once the server time is known, and a failed global week list ("allrank")
/// falls back to the last good one kept in the rank cache for the same week.
class ScoreRankRequest {
public:
    /// (result code, payload): -1 no usable reply, 0 refused ("msg"), 1 fresh data, 2 cached data.
    using Handle = std::function<void(int code, const VellJson::Value& payload)>;
    /// The raw reply text, or null after a failure.
    using RawHandle = std::function<void(const std::string* reply)>;

    /// One request's record, which its reply is read against.
    struct RankData {
        NetworkConnect::RequestCommand requestCommand = NetworkConnect::RequestCommand::GetRankList;
        std::string userId;
        /// The rank key or tag.
        std::string key;
        /// The week string of a week-tagged request ("" otherwise).
        std::string date;
        Handle onRespondSuccessed;
    };

    /// The single instance, made on first use.
    static ScoreRankRequest& Instance();

    // Plain, by rank key.
    void UploadScoreFixedLength(const std::string& rankKey, float score, Handle handle);
    void UploadScoreExpire(const std::string& rankKey, float score, Handle handle);
    void GetUserScore(const std::string& rankKey, Handle handle);
    void GetUserRankIdx(const std::string& rankKey, Handle handle);
    void GetRankList(const std::string& rankKey, int rankCount, RankOrder order, Handle handle);
    void RequestRankListAroundUser(const std::string& rankKey, int start, int end, RankOrder order,
                                   Handle handle);
    void RequestFriendRankList(const std::string& rankKey, PlatFormType platType, const std::string& platIds,
                               RankOrder order, Handle handle);
    void RequestRankListWithScore(const std::string& rankKey, RankOrder order, int startScore, int endScore,
                                  int num, Handle handle);

    // Encrypted.
    void UploadScoreFixedLength_AES(const std::string& rankKey, float score, Handle handle);
    void UploadScoreExpire_AES(const std::string& rankKey, float score, Handle handle);
    void GetUserScore_AES(const std::string& rankKey, Handle handle);
    void GetUserRankIdx_AES(const std::string& rankKey, Handle handle);
    void GetRankList_AES(const std::string& rankKey, int rankCount, RankOrder order, Handle handle);
    void RequestRankListAroundUser_AES(const std::string& rankKey, int start, int end, RankOrder order,
                                       Handle handle);
    void RequestFriendRankList_AES(const std::string& rankKey, PlatFormType platType,
                                   const std::string& platIds, RankOrder order, Handle handle);
    void RequestRankListWithScore_AES(const std::string& rankKey, RankOrder order, int startScore,
                                      int endScore, int num, Handle handle);

    // Week-tagged.
    void UploadScoreFixedLength_Server(const std::string& rankTag, RankType rankType, const std::string& date,
                                       int score, Handle handle);
    void UploadScoreExpire_Server(const std::string& rankTag, RankType rankType, const std::string& date,
                                  int score, Handle handle);
    void GetUserScore_Server(const std::string& rankTag, RankType rankType, const std::string& date,
                             Handle handle);
    void GetUserRankIdx_Server(const std::string& rankTag, RankType rankType, const std::string& date,
                               Handle handle);
    void GetRankList_Server(const std::string& rankTag, RankType rankType, const std::string& date,
                            int rankCount, RankOrder order, Handle handle);
    void RequestRankListAroundUser_Server(const std::string& rankTag, RankType rankType,
                                          const std::string& date, int start, int end, RankOrder order,
                                          Handle handle);
    void RequestFriendRankList_Server(const std::string& rankTag, RankType rankType, const std::string& date,
                                      PlatFormType platType, const std::string& platIds, RankOrder order,
                                      Handle handle);
    void RequestRankListWithScore_Server(const std::string& rankTag, RankType rankType,
                                         const std::string& date, RankOrder order, int startScore,
                                         int endScore, int num, Handle handle);

    // Week-tagged and encrypted.
    void UploadScoreFixedLength_Server_AES(const std::string& rankTag, RankType rankType,
                                           const std::string& date, int score, Handle handle);
    void UploadScoreExpire_Server_AES(const std::string& rankTag, RankType rankType, const std::string& date,
                                      int score, Handle handle);
    void GetUserScore_Server_AES(const std::string& rankTag, RankType rankType, const std::string& date,
                                 Handle handle);
    void GetUserRankIdx_Server_AES(const std::string& rankTag, RankType rankType, const std::string& date,
                                   Handle handle);
    void GetRankList_Server_AES(const std::string& rankTag, RankType rankType, const std::string& date,
                                int rankCount, RankOrder order, Handle handle);
    void RequestRankListAroundUser_Server_AES(const std::string& rankTag, RankType rankType,
                                              const std::string& date, int start, int end, RankOrder order,
                                              Handle handle);
    void RequestFriendRankList_Server_AES(const std::string& rankTag, RankType rankType,
                                          const std::string& date, PlatFormType platType,
                                          const std::string& platIds, RankOrder order, Handle handle);
    void RequestRankListWithScore_Server_AES(const std::string& rankTag, RankType rankType,
                                             const std::string& date, RankOrder order, int startScore,
                                             int endScore, int num, Handle handle);

    /// Asks for the campaign information; `handle` receives the raw reply, or null after a failure.
    void RequestGetCampaignInfo_Server(RawHandle handle);
    /// Asks for the promoted apps; `handle` receives the raw reply, or null after a failure.
    void GetPromotionGameInfoDict(RawHandle handle);

private:
    enum class Reader { Upload, Get };
    static std::string UserId();
    static bool CanRequestList();
    void Send(NetworkConnect::RequestCommand command, bool aes, const NetworkConnect::Form& form,
              const std::string& key, Reader reader, Handle handle, const std::string& date = {});
    /// Whether the request's list is the one the rank cache keeps.
    static bool Cacheable(const RankData& data);
    static void UploadScoreListener(const RankData& data, const std::string* reply);
    static void GetListener(const RankData& data, const std::string* reply);
    static void Answer(const RankData& data, const std::string* text, bool cached);
};

}  // namespace Network
