/*
 * Turns score and rank operations into server requests and their replies into a result code with a
 * payload. The operation methods build a form through NetworkConnect and hand it to Send, which
 * stores the command, user, key and handle in a RankData and passes a listener to NetworkRequest.
 * The reply then goes to UploadScoreListener, or to GetListener and Answer, which call the handle.
 * GetListener can also turn to the rank cache when a reply is unusable, and Answer fills that
 * cache. The campaign and promotion requests skip this path and give their caller the raw reply.
 */
#include "online/ScoreRankRequest.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "online/Cache.h"
#include "online/NetworkRequest.h"
#include "online/PlatFormType.h"
#include "online/RankOrder.h"
#include "online/RankType.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"

namespace Network {

namespace {

using C = NetworkConnect::RequestCommand;

// Owned here: Instance() makes it and the callback registered there drops it.
std::unique_ptr<ScoreRankRequest> instance;

NetworkConnect& Connect() {
    return NetworkConnect::Instance();
}

// Replies carry other players' names and ids: the log gets their size only.
std::string Shown(const std::string* reply) {
    // A missing reply logs as "null" and an empty one as "0 bytes", so the two can be told apart
    // in the log.
    return reply != nullptr ? std::to_string(reply->size()) + " bytes" : std::string("null");
}

}  // namespace

// The reference is good only until the registered callback resets the instance, so fetch it anew
// for each use. A call after that reset makes a new object and registers a new callback.
ScoreRankRequest& ScoreRankRequest::Instance() {
    if (!instance) {
        instance = std::make_unique<ScoreRankRequest>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

// Read afresh for each request, so a request goes out as whoever is logged in at that moment. The
// id a Score was built with names its stored entry and is not sent from here.
std::string ScoreRankRequest::UserId() {
    return SecondManager::Instance()->userId();
}

// Gate for the list reads only; uploads, single scores and rank indexes go out without it, which
// is why Score and ScoreFixed test the time and login themselves. When it fails, the list methods
// return without calling the handle, so a caller must not count on an answer.
bool ScoreRankRequest::CanRequestList() {
    return SecondManager::Instance()->hasInited() && ServeTimeUpdate::Instance()->ServerTimeValid();
}

// Common path of the operations that answer with a code. `aes` must agree with the builder that
// made `form`: the _AES methods pass true with an _AES form, the others false with a plain one.
// `date` is for the rank cache alone and does not reach the server from here, as the form already
// carries its own.
void ScoreRankRequest::Send(C command, bool aes, const NetworkConnect::Form& form, const std::string& key,
                            Reader reader, Handle handle, const std::string& date) {
    // The user id is read again here, after the form was built with it; both reads happen within
    // one call.
    RankData data{command, UserId(), key, date, std::move(handle)};
    // The record is captured by copy because the reply can come after Send has returned. No `this`
    // is captured: both readers are static, so a reply does not depend on the instance still being
    // there.
    auto listener = [data, reader](const std::string* reply) {
        if (reader == Reader::Upload)
            UploadScoreListener(data, reply);
        else
            GetListener(data, reply);
    };
    // Only the transport differs between the branches; the encrypted and the plain reply end in
    // the same listener and are read alike.
    if (aes)
        NetworkRequest::Instance()->Request_AES(command, form, std::move(listener));
    else
        NetworkRequest::Instance()->Request(command, form, std::move(listener));
}

// ---- Plain -------------------------------------------------------------------------------------------

void ScoreRankRequest::UploadScoreFixedLength(const std::string& rankKey, float score, Handle handle) {
    // The score travels as a float, which holds every whole number only up to 16777216; 16777217
    // would become 16777216. The _Server uploads take an int instead. The 0 after the score is the
    // same in all four fixed-length uploads.
    Send(C::UploadScoreFixedLength, false,
         Connect().GetSubmitScoreFixedLengthDict(UserId(), rankKey, score, 0), rankKey, Reader::Upload,
         std::move(handle));
}

void ScoreRankRequest::UploadScoreExpire(const std::string& rankKey, float score, Handle handle) {
    // Takes the same route as the fixed-length upload but with its own command and form, and
    // passes 1 after the score, as all four expiring uploads do.
    Send(C::UploadScoreExpire, false, Connect().GetSubmitScoreExpireDict(UserId(), rankKey, score, 1),
         rankKey, Reader::Upload, std::move(handle));
}

void ScoreRankRequest::GetUserScore(const std::string& rankKey, Handle handle) {
    // Read by GetListener, so the handle gets the reply's "data" element, while an upload's handle
    // gets an empty payload on success.
    Send(C::GetUserScore, false, Connect().GetRequestUserScoreDict(UserId(), rankKey), rankKey, Reader::Get,
         std::move(handle));
}

void ScoreRankRequest::GetUserRankIdx(const std::string& rankKey, Handle handle) {
    Send(C::GetUserRankIdx, false, Connect().GetRequestUserRankIdxDict(UserId(), rankKey), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::GetRankList(const std::string& rankKey, int rankCount, RankOrder order,
                                   Handle handle) {
    // Without a login or a known server time nothing is sent and the handle is not called.
    if (!CanRequestList()) return;
    // No date is passed to Send, so this list is neither written to the cache nor answered from
    // it, even for the key "allrank"; an unusable reply gives -1. The form takes the order before
    // the count, the reverse of this method's parameters.
    Send(C::GetRankList, false, Connect().GetRequestRankListDict(UserId(), rankKey, order, rankCount),
         rankKey, Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestRankListAroundUser(const std::string& rankKey, int start, int end,
                                                 RankOrder order, Handle handle) {
    if (!CanRequestList()) return;
    // The bounds go into the form as given; nothing here checks that start is not above end.
    Send(C::GetRankListByUserRankID, false,
         Connect().GetRequestRankListAroundUserDict(UserId(), rankKey, start, end, order), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestFriendRankList(const std::string& rankKey, PlatFormType platType,
                                             const std::string& platIds, RankOrder order, Handle handle) {
    if (!CanRequestList()) return;
    // The form wants order, ids and platform, while the method receives platform, ids and order.
    Send(C::GetFriendRankList, false,
         Connect().GetRequestFriendRankListDict(UserId(), rankKey, order, platIds, platType), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestRankListWithScore(const std::string& rankKey, RankOrder order, int startScore,
                                                int endScore, int num, Handle handle) {
    if (!CanRequestList()) return;
    // startScore, endScore and num are all ints, so the compiler would not notice if two of them
    // were swapped.
    Send(C::GetRankListWithScore, false,
         Connect().GetRequestRankListBetweenScoresDict(UserId(), rankKey, order, startScore, endScore, num),
         rankKey, Reader::Get, std::move(handle));
}

// ---- Encrypted ---------------------------------------------------------------------------------------

void ScoreRankRequest::UploadScoreFixedLength_AES(const std::string& rankKey, float score, Handle handle) {
    // Same command as the plain upload: the true flag and the _AES form make the difference, and
    // the two must be changed together.
    Send(C::UploadScoreFixedLength, true,
         Connect().GetSubmitScoreFixedLengthDict_AES(UserId(), rankKey, score, 0, 0), rankKey, Reader::Upload,
         std::move(handle));
}

void ScoreRankRequest::UploadScoreExpire_AES(const std::string& rankKey, float score, Handle handle) {
    Send(C::UploadScoreExpire, true, Connect().GetSubmitScoreExpireDict_AES(UserId(), rankKey, score, 1, 0),
         rankKey, Reader::Upload, std::move(handle));
}

void ScoreRankRequest::GetUserScore_AES(const std::string& rankKey, Handle handle) {
    // Not gated by CanRequestList, like the plain version.
    Send(C::GetUserScore, true, Connect().GetRequestUserScoreDict_AES(UserId(), rankKey, 0), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::GetUserRankIdx_AES(const std::string& rankKey, Handle handle) {
    Send(C::GetUserRankIdx, true, Connect().GetRequestUserRankIdxDict_AES(UserId(), rankKey, 0), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::GetRankList_AES(const std::string& rankKey, int rankCount, RankOrder order,
                                       Handle handle) {
    if (!CanRequestList()) return;
    // Also sent without a date, so encryption alone does not bring the cache into play.
    Send(C::GetRankList, true, Connect().GetRequestRankListDict_AES(UserId(), rankKey, order, rankCount, 0),
         rankKey, Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestRankListAroundUser_AES(const std::string& rankKey, int start, int end,
                                                     RankOrder order, Handle handle) {
    if (!CanRequestList()) return;
    Send(C::GetRankListByUserRankID, true,
         Connect().GetRequestRankListAroundUserDict_AES(UserId(), rankKey, start, end, order, 0), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestFriendRankList_AES(const std::string& rankKey, PlatFormType platType,
                                                 const std::string& platIds, RankOrder order, Handle handle) {
    if (!CanRequestList()) return;
    Send(C::GetFriendRankList, true,
         Connect().GetRequestFriendRankListDict_AES(UserId(), rankKey, order, platIds, platType, 0), rankKey,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestRankListWithScore_AES(const std::string& rankKey, RankOrder order,
                                                    int startScore, int endScore, int num, Handle handle) {
    if (!CanRequestList()) return;
    Send(C::GetRankListWithScore, true,
         Connect().GetRequestRankListBetweenScoresDict_AES(UserId(), rankKey, order, startScore, endScore,
                                                           num, 0),
         rankKey, Reader::Get, std::move(handle));
}

// ---- Week-tagged -------------------------------------------------------------------------------------

void ScoreRankRequest::UploadScoreFixedLength_Server(const std::string& rankTag, RankType rankType,
                                                     const std::string& date, int score, Handle handle) {
    // The date goes into the form but not to Send, since an upload has no use for the cache.
    Send(C::UploadScoreFixedLength, false,
         Connect().GetSubmitScoreFixedLengthDict_Server(UserId(), rankTag, rankType, date, score, 0), rankTag,
         Reader::Upload, std::move(handle));
}

void ScoreRankRequest::UploadScoreExpire_Server(const std::string& rankTag, RankType rankType,
                                                const std::string& date, int score, Handle handle) {
    // Score::UploadScore ends here. Its handle gets 1 once the server has accepted the score, and
    // only then does the score count as confirmed.
    Send(C::UploadScoreExpire, false,
         Connect().GetSubmitScoreExpireDict_Server(UserId(), rankTag, rankType, date, score, 1), rankTag,
         Reader::Upload, std::move(handle));
}

void ScoreRankRequest::GetUserScore_Server(const std::string& rankTag, RankType rankType,
                                           const std::string& date, Handle handle) {
    // The user's own score is not cached: if the reply is unusable the handle gets -1, and Score
    // keeps the number it has.
    Send(C::GetUserScore, false, Connect().GetRequestUserScoreDict_Server(UserId(), rankTag, rankType, date),
         rankTag, Reader::Get, std::move(handle));
}

void ScoreRankRequest::GetUserRankIdx_Server(const std::string& rankTag, RankType rankType,
                                             const std::string& date, Handle handle) {
    Send(C::GetUserRankIdx, false,
         Connect().GetRequestUserRankIdxDict_Server(UserId(), rankTag, rankType, date), rankTag, Reader::Get,
         std::move(handle));
}

void ScoreRankRequest::GetRankList_Server(const std::string& rankTag, RankType rankType,
                                          const std::string& date, int rankCount, RankOrder order,
                                          Handle handle) {
    if (!CanRequestList()) return;
    // The date is passed twice: in the form for the server, and to Send so that Cacheable can
    // recognise the list and the cache can file it by week. Without the second, an unusable
    // "allrank" reply would give -1 instead of the kept list.
    Send(C::GetRankList, false,
         Connect().GetRequestRankListDict_Server(UserId(), rankTag, rankType, date, order, rankCount),
         rankTag, Reader::Get, std::move(handle), date);
}

void ScoreRankRequest::RequestRankListAroundUser_Server(const std::string& rankTag, RankType rankType,
                                                        const std::string& date, int start, int end,
                                                        RankOrder order, Handle handle) {
    if (!CanRequestList()) return;
    // The date stays out of the record here, because a stretch of ranks around one user must not
    // be kept as the whole week's list.
    Send(C::GetRankListByUserRankID, false,
         Connect().GetRequestRankListAroundUserDict_Server(UserId(), rankTag, rankType, date, start, end,
                                                           order),
         rankTag, Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestFriendRankList_Server(const std::string& rankTag, RankType rankType,
                                                    const std::string& date, PlatFormType platType,
                                                    const std::string& platIds, RankOrder order,
                                                    Handle handle) {
    if (!CanRequestList()) return;
    Send(C::GetFriendRankList, false,
         Connect().GetRequestFriendRankListDict_Server(UserId(), rankTag, rankType, date, order, platIds,
                                                       platType),
         rankTag, Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestRankListWithScore_Server(const std::string& rankTag, RankType rankType,
                                                       const std::string& date, RankOrder order,
                                                       int startScore, int endScore, int num, Handle handle) {
    if (!CanRequestList()) return;
    // As with the other partial lists, the date is used in the form only, so an unusable reply is
    // answered with -1.
    Send(C::GetRankListWithScore, false,
         Connect().GetRequestRankListBetweenScoresDict_Server(UserId(), rankTag, rankType, date, order,
                                                              startScore, endScore, num),
         rankTag, Reader::Get, std::move(handle));
}

// ---- Week-tagged and encrypted -----------------------------------------------------------------------

void ScoreRankRequest::UploadScoreFixedLength_Server_AES(const std::string& rankTag, RankType rankType,
                                                         const std::string& date, int score, Handle handle) {
    // Combines both variants: the form carries tag, period and date, and the flag selects the
    // encrypted transport.
    Send(C::UploadScoreFixedLength, true,
         Connect().GetSubmitScoreFixedLengthDict_Server_AES(UserId(), rankTag, rankType, date, score, 0, 0),
         rankTag, Reader::Upload, std::move(handle));
}

void ScoreRankRequest::UploadScoreExpire_Server_AES(const std::string& rankTag, RankType rankType,
                                                    const std::string& date, int score, Handle handle) {
    Send(C::UploadScoreExpire, true,
         Connect().GetSubmitScoreExpireDict_Server_AES(UserId(), rankTag, rankType, date, score, 1, 0),
         rankTag, Reader::Upload, std::move(handle));
}

void ScoreRankRequest::GetUserScore_Server_AES(const std::string& rankTag, RankType rankType,
                                               const std::string& date, Handle handle) {
    Send(C::GetUserScore, true,
         Connect().GetRequestUserScoreDict_Server_AES(UserId(), rankTag, rankType, date, 0), rankTag,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::GetUserRankIdx_Server_AES(const std::string& rankTag, RankType rankType,
                                                 const std::string& date, Handle handle) {
    Send(C::GetUserRankIdx, true,
         Connect().GetRequestUserRankIdxDict_Server_AES(UserId(), rankTag, rankType, date, 0), rankTag,
         Reader::Get, std::move(handle));
}

void ScoreRankRequest::GetRankList_Server_AES(const std::string& rankTag, RankType rankType,
                                              const std::string& date, int rankCount, RankOrder order,
                                              Handle handle) {
    if (!CanRequestList()) return;
    // Passes the date to Send like GetRankList_Server. Command, key and date are then the same for
    // both, so they share the kept list of a week.
    Send(C::GetRankList, true,
         Connect().GetRequestRankListDict_Server_AES(UserId(), rankTag, rankType, date, order, rankCount, 0),
         rankTag, Reader::Get, std::move(handle), date);
}

void ScoreRankRequest::RequestRankListAroundUser_Server_AES(const std::string& rankTag, RankType rankType,
                                                            const std::string& date, int start, int end,
                                                            RankOrder order, Handle handle) {
    if (!CanRequestList()) return;
    // Gated and uncached like the plain week-tagged form; only the form builder and the flag
    // differ.
    Send(C::GetRankListByUserRankID, true,
         Connect().GetRequestRankListAroundUserDict_Server_AES(UserId(), rankTag, rankType, date, start, end,
                                                               order, 0),
         rankTag, Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestFriendRankList_Server_AES(const std::string& rankTag, RankType rankType,
                                                        const std::string& date, PlatFormType platType,
                                                        const std::string& platIds, RankOrder order,
                                                        Handle handle) {
    if (!CanRequestList()) return;
    Send(C::GetFriendRankList, true,
         Connect().GetRequestFriendRankListDict_Server_AES(UserId(), rankTag, rankType, date, order, platIds,
                                                           platType, 0),
         rankTag, Reader::Get, std::move(handle));
}

void ScoreRankRequest::RequestRankListWithScore_Server_AES(const std::string& rankTag, RankType rankType,
                                                           const std::string& date, RankOrder order,
                                                           int startScore, int endScore, int num,
                                                           Handle handle) {
    if (!CanRequestList()) return;
    Send(C::GetRankListWithScore, true,
         Connect().GetRequestRankListBetweenScoresDict_Server_AES(UserId(), rankTag, rankType, date, order,
                                                                  startScore, endScore, num, 0),
         rankTag, Reader::Get, std::move(handle));
}

// ---- Forwarded ---------------------------------------------------------------------------------------

void ScoreRankRequest::RequestGetCampaignInfo_Server(RawHandle handle) {
    // Goes straight to NetworkRequest: no RankData, no result code and no cache, so reading the
    // reply and handling null are the caller's task.
    NetworkRequest::Instance()->Request(
        C::GetCampaignInfo, Connect().GetRequestGetCampaignInfoDict_Server_AES(), std::move(handle));
}

void ScoreRankRequest::GetPromotionGameInfoDict(RawHandle handle) {
    NetworkRequest::Instance()->Request(C::GetPromotionGameInfo, Connect().GetPromotionGameInfoDict(),
                                        std::move(handle));
}

// ---- Readers -----------------------------------------------------------------------------------------

void ScoreRankRequest::UploadScoreListener(const RankData& data, const std::string* reply) {
    // Logged before the handle is tested, so a reply nobody waits for still leaves a trace.
    engine::Debug::Log("key:" + data.key + ", UploadScoreListener:" + Shown(reply));
    if (!data.onRespondSuccessed) return;
    VellJson::Value json;
    int64_t status = 0;
    // Three outcomes: an unreadable envelope gives -1, a status other than 0 gives 1 with an empty
    // payload, and status 0 gives 0 with the server's "msg", or an empty payload if there is none.
    // The reply's "data" is not looked at.
    if (!NetworkRequest::ReadEnvelope(reply, json, status)) {
        data.onRespondSuccessed(-1, "error message");
    } else if (status != 0) {
        data.onRespondSuccessed(1, VellJson::Value());
    } else {
        auto it = json.find("msg");
        data.onRespondSuccessed(0, it != json.end() ? *it : VellJson::Value());
    }
}

void ScoreRankRequest::GetListener(const RankData& data, const std::string* reply) {
    engine::Debug::Log("key:" + data.key + ", GetListener:" + Shown(reply));
    // Answer calls the handle without a test of its own, and calling an empty std::function
    // throws, so this check must come before both ways into it.
    if (!data.onRespondSuccessed) return;
    VellJson::Value json;
    int64_t status = 0;
    // This read is only a probe; Answer parses the text again. The fallback is for an unreadable
    // reply alone: a readable refusal with status 0 goes on to Answer and reaches the caller as 0,
    // even when a kept list exists.
    if (Cacheable(data) && !NetworkRequest::ReadEnvelope(reply, json, status)) {
        // The record is copied into the callback, so it does not matter whether the cache calls
        // back at once or later. If the kept text is unreadable too, Answer gives -1 and does not
        // try the cache again.
        Cache::Instance()->ReadAllRank(data.date,
                                       [data](const std::string& text) { Answer(data, &text, true); });
        return;
    }
    Answer(data, reply, false);
}

// Only the global week list is kept: the subscriber list or a list by rank key written there would
// later stand in for the global one, and a list is only good for its own week.
bool ScoreRankRequest::Cacheable(const RankData& data) {
    // The command shuts out the other reads, the key the other boards, and the date the lists
    // asked for without a week. For example, "allrank" through GetRankList_Server with a week
    // string passes, while through GetRankList it fails on the empty date.
    return data.requestCommand == C::GetRankList && data.key == "allrank" && !data.date.empty();
}

// Reads fresh and kept text by the same steps. `cached` changes two things: the code on success, 2
// instead of 1, and whether the text is written to the cache.
void ScoreRankRequest::Answer(const RankData& data, const std::string* text, bool cached) {
    VellJson::Value json;
    int64_t status = 0;
    if (!NetworkRequest::ReadEnvelope(text, json, status)) {
        data.onRespondSuccessed(-1, "error message");
        return;
    }
    if (status == 0) {
        auto it = json.find("msg");
        data.onRespondSuccessed(0, it != json.end() ? *it : VellJson::Value());
        return;
    }
    auto it = json.find("data");
    // A success status without "data" counts as no usable reply, and leaving here keeps it from
    // replacing a good list in the cache.
    if (it == json.end()) {
        data.onRespondSuccessed(-1, "no data");
        return;
    }
    // Reached only with a readable envelope, a status other than 0 and a "data" element, so a
    // refusal cannot overwrite the kept list. The whole text is written, not just "data", because
    // it comes back through this method and needs its envelope. Text that came from the cache is
    // not written again.
    if (Cacheable(data) && !cached) Cache::Instance()->WriteAllRank(data.date, *text);
    data.onRespondSuccessed(cached ? 2 : 1, *it);
}

}  // namespace Network
