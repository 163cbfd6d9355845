/*
 * Builds one user's synchronised values step by step and passes uploads and leaderboard readings
 * on to them. The two Request routines create one value, wait a frame and go on, so for several
 * frames some pointers are still null. That is why the other methods test the pointer they use; a
 * call that comes too early is dropped, not queued. The medals record is made last and collects
 * the others' values when UpdateMedals runs.
 */
#include "online/ServerData.h"

#include "core/profile/GameDataInfo.h"
#include "online/CountryCode.h"
#include "online/FacebookID.h"
#include "online/FacebookManger.h"
#include "online/Medals.h"
#include "online/PictureUrl.h"
#include "online/PlayerName.h"
#include "online/RankID.h"
#include "online/Score.h"
#include "online/Subscription.h"
#include "online/ui/HighestScoreSystem.h"

namespace Network {

namespace {

// The weekly score and the weekly rank are both created with this key, in both routines.
constexpr const char* kRankKey = "allrank";

template <class T, class... A>
std::shared_ptr<T> Make(A&&... args) {
    // Init runs after construction, when a shared_ptr already owns the value.
    auto value = std::make_shared<T>(std::forward<A>(args)...);
    value->Init();
    return value;
}

}  // namespace

ServerData::ServerData(std::string userId) : userId(std::move(userId)) {}

ServerData::~ServerData() = default;

// The routine writes to this object after each wait, so the object must outlive it; ServerManager
// keeps it in serverDatas. A guest's medals follow six frames after the name, and facebookID stays
// null.
engine::Routine ServerData::RequestGuest() {
    playerName = Make<PlayerName>(userId);
    co_await engine::NextFrame();
    countryCode = Make<CountryCode>(userId);
    co_await engine::NextFrame();
    subscription = Make<Subscription>(userId);
    co_await engine::NextFrame();
    score_week = Make<Score>(userId, kRankKey);
    co_await engine::NextFrame();
    rankID_week = Make<RankID>(userId, kRankKey);
    co_await engine::NextFrame();
    pictureUrl = Make<PictureUrl>(userId);
    co_await engine::NextFrame();
    if (GameDataInfo::Instance().transcendByLeadborad())
        if (HighestScoreSystem* targets = HighestScoreSystem::Instance()) targets->Request();
    medals = Make<Medals>();
}

engine::Routine ServerData::RequestFacebook() {
    FacebookManger* facebook = FacebookManger::Instance();
    // A copy, held across the waits, so the name, id and picture come from the same record even if
    // facebook->me changes meanwhile. With no record it is a default-constructed person.
    const FaceBookPerson me = facebook->me.value_or(FaceBookPerson{});
    playerName = Make<PlayerName>(userId, me.name);
    co_await engine::NextFrame();
    facebookID = Make<FacebookID>(userId, me.id);
    co_await engine::NextFrame();
    countryCode = Make<CountryCode>(userId);
    co_await engine::NextFrame();
    subscription = Make<Subscription>(userId);
    co_await engine::NextFrame();
    score_week = Make<Score>(userId, kRankKey);
    co_await engine::NextFrame();
    rankID_week = Make<RankID>(userId, kRankKey);
    co_await engine::NextFrame();
    pictureUrl = Make<PictureUrl>(userId, me.picture);
    co_await engine::NextFrame();
    if (GameDataInfo::Instance().transcendByLeadborad())
        if (HighestScoreSystem* targets = HighestScoreSystem::Instance()) targets->Request();
    // Seven waits lie between the name and this line, one more than for a guest because of
    // facebookID.
    medals = Make<Medals>();
}

void ServerData::UpdateMedals() {
    // Medals exist only once the routine has passed every other value, so nothing is uploaded from
    // a half-built set.
    if (!medals) return;
    if (playerName) medals->playerName = playerName->Value();
    if (countryCode) medals->countryCode = countryCode->Value();
    if (subscription) medals->subscription = subscription->Value();
    if (pictureUrl) medals->picturlurl = pictureUrl->Value();
    // Null for guests, whose medals record keeps the facebookID it was made with.
    if (facebookID) medals->facebookID = facebookID->Value();
    medals->UploadJsonData();
}

void ServerData::UploadPlayerName(const std::string& name) {
    if (playerName) playerName->UploadKeyValue(name);
}

void ServerData::UploadScore(int score) {
    // The score is just offered; Score::UploadScore receives it as it is, and nothing is kept here
    // if score_week is not made yet.
    if (score_week) score_week->UploadScore(score);
}

void ServerData::UploadSubscription(const std::string& value) {
    if (subscription) subscription->UploadKeyValue(value);
}

void ServerData::SynchronisePlayerName(const std::string& name) {
    // Synchronise is a separate path from UploadKeyValue above: it hands over a value that was
    // read from a leaderboard, not one the player entered.
    if (playerName) playerName->Synchronise(name);
}

void ServerData::SynchroniseCountryCode(const std::string& code) {
    if (countryCode) countryCode->Synchronise(code);
}

void ServerData::SynchronisePictrueUrl(const std::string& url) {
    if (pictureUrl) pictureUrl->Synchronise(url);
}

void ServerData::SynchroniseScore(int score) {
    if (score_week) score_week->Synchronise(score);
}

void ServerData::SynchroniseRankID(int rank) {
    if (rankID_week) rankID_week->Synchronise(rank);
}

void ServerData::UploadPlayerNameWhenOutofExpire() {
    // The value itself decides what to do when the server has no data; this call carries no
    // replacement text.
    if (playerName) playerName->NoDataInServer();
}

void ServerData::UploadCountryCodeWhenOutofExpire() {
    if (countryCode) countryCode->NoDataInServer();
}

void ServerData::UploadPictrueUrlWhenOutofExpire() {
    if (pictureUrl) pictureUrl->NoDataInServer();
}

}  // namespace Network
