/*
 * Holds the player data of each user seen in this process and routes calls to the current one.
 * RequestUserInformation is the way in: the login calls it when it has an id, and the clock calls
 * it again if the server time was missing. It selects or creates a ServerData, whose values then
 * appear over the next frames. The upload and synchronise methods do nothing without a current
 * user. Change events and shared leaderboard entries are kept here too, independent of which user
 * is current.
 */
#include "online/ServerManager.h"

#include "core/util/CoroutineC.h"
#include "online/CountryCode.h"
#include "online/PictureUrl.h"
#include "online/PlatFormType.h"
#include "online/PlayerName.h"
#include "online/RankID.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerData.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"

#include "engine/core/Singletons.h"

namespace Network {

namespace {

std::unique_ptr<ServerManager> instance;

std::shared_ptr<TopRun> Find(const std::map<std::string, std::shared_ptr<TopRun>>& entries,
                             const std::string& userId) {
    // Uses find rather than operator[], so looking up an unknown user adds no empty entry.
    auto it = entries.find(userId);
    return it != entries.end() ? it->second : nullptr;
}

void Keep(std::map<std::string, std::shared_ptr<TopRun>>& entries, std::shared_ptr<TopRun> topRun) {
    if (!topRun) return;
    // The key is copied out before the pointer is moved into the map.
    const std::string userId = topRun->userId;
    // emplace leaves an existing key alone, so a second entry for the same user is discarded and
    // holders of the first still share the one in the map.
    entries.emplace(userId, std::move(topRun));
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// ServerData, and destroying the unique_ptrs in serverDatas needs the full type.
ServerManager::ServerManager() = default;
ServerManager::~ServerManager() = default;

ServerManager& ServerManager::Instance() {
    if (!instance) {
        instance = std::make_unique<ServerManager>();
        // Registered once per created instance; the callback destroys it, and a later Instance()
        // call would make and register a new one.
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

bool ServerManager::IsLoggedIn() {
    // Goes through SecondManager::Instance(), so even this question creates the login component if
    // there is none.
    return SecondManager::Instance()->hasInited();
}

bool ServerManager::IsTimeKnown() {
    return ServeTimeUpdate::Instance()->ServerTimeValid();
}

std::string ServerManager::CurrentUserId() {
    return SecondManager::Instance()->userId();
}

std::string ServerManager::WeekString() {
    return ServeTimeUpdate::Instance()->Date();
}

void ServerManager::RequestUserInformation(PlatFormType platForm, const std::string& userId) {
    ServeTimeUpdate* clock = ServeTimeUpdate::Instance();
    // With the server time unknown, this call has also noted the request, and the clock repeats it
    // when the time arrives. The login can therefore disable itself after asking once.
    if (!clock->ChechCanRequestDatas()) return;
    // Clears the note, so a later server time does not start the same request again.
    clock->_requestDatasAfter = false;
    // A returning user gets the existing values back: no routine is started, and platForm is not
    // looked at.
    if (auto it = serverDatas.find(userId); it != serverDatas.end()) {
        currentServerData = it->second.get();
        return;
    }
    auto data = std::make_unique<ServerData>(userId);
    // The raw pointer stays valid after the move, since the map's unique_ptr owns the same object;
    // it must not be erased while currentServerData or a running routine uses it.
    ServerData* made = data.get();
    serverDatas.emplace(userId, std::move(data));
    // Made current before the routine starts, so the accessors below can see each value as soon as
    // it exists.
    currentServerData = made;
    if (platForm == PlatFormType::facebook)
        CoroutineC::Instance()->StartCoroutineC(made->RequestFacebook());
    else if (platForm == PlatFormType::guest)
        CoroutineC::Instance()->StartCoroutineC(made->RequestGuest());
}

// The return type names the class, but inside the class scope PlayerName means this method; that
// is why the header writes "class PlayerName*". The same holds for CountryCode and PictureUrl.
PlayerName* ServerManager::PlayerName() const {
    return currentServerData != nullptr ? currentServerData->playerName.get() : nullptr;
}

CountryCode* ServerManager::CountryCode() const {
    return currentServerData != nullptr ? currentServerData->countryCode.get() : nullptr;
}

PictureUrl* ServerManager::PictureUrl() const {
    return currentServerData != nullptr ? currentServerData->pictureUrl.get() : nullptr;
}

Score* ServerManager::Score_Week() const {
    return currentServerData != nullptr ? currentServerData->score_week.get() : nullptr;
}

RankID* ServerManager::RankID_Week() const {
    return currentServerData != nullptr ? currentServerData->rankID_week.get() : nullptr;
}

bool ServerManager::CanUploadPlayerName() const {
    const SecondManager* login = SecondManager::Instance();
    // Needs the name value itself, not just a login, because it is created some time after the id
    // arrives. facebook() is true only for a Facebook login that has its id.
    return PlayerName() != nullptr && login->hasInited() && !login->facebook();
}

void ServerManager::UploadPlayerName(const std::string& name) {
    // Two null checks guard this path: the current user here, and the value inside ServerData.
    // Failing either one drops the call silently, and the same goes for the forwarding methods
    // that follow.
    if (currentServerData != nullptr) currentServerData->UploadPlayerName(name);
}

void ServerManager::UploadScore(int score) {
    if (currentServerData != nullptr) currentServerData->UploadScore(score);
}

void ServerManager::UploadSubscription(const std::string& value) {
    if (currentServerData != nullptr) currentServerData->UploadSubscription(value);
}

void ServerManager::SynchronisePlayerName(const std::string& name) {
    if (currentServerData != nullptr) currentServerData->SynchronisePlayerName(name);
}

void ServerManager::SynchroniseCountryCode(const std::string& code) {
    if (currentServerData != nullptr) currentServerData->SynchroniseCountryCode(code);
}

void ServerManager::SynchronisePictrueUrl(const std::string& url) {
    if (currentServerData != nullptr) currentServerData->SynchronisePictrueUrl(url);
}

void ServerManager::SynchroniseScore(int score) {
    if (currentServerData != nullptr) currentServerData->SynchroniseScore(score);
}

void ServerManager::SynchroniseRankID(int rank) {
    if (currentServerData != nullptr) currentServerData->SynchroniseRankID(rank);
}

void ServerManager::UploadPlayerNameWhenOutofExpire() {
    if (currentServerData != nullptr) currentServerData->UploadPlayerNameWhenOutofExpire();
}

void ServerManager::UploadCountryCodeWhenOutofExpire() {
    if (currentServerData != nullptr) currentServerData->UploadCountryCodeWhenOutofExpire();
}

void ServerManager::UploadPictrueUrlWhenOutofExpire() {
    if (currentServerData != nullptr) currentServerData->UploadPictrueUrlWhenOutofExpire();
}

void ServerManager::UpdateMedals() {
    // Has no effect until the current user's routine has made the medals record, its last step.
    if (currentServerData != nullptr) currentServerData->UpdateMedals();
}

void ServerManager::RegisterOnPlayerNameChange(const void* owner, std::function<void()> callback) {
    // Removing first leaves one callback per owner: registering twice with the same owner replaces
    // the first callback instead of running both. The other Register methods follow the same
    // pattern.
    onPlayerNameChange.Remove(owner);
    onPlayerNameChange.Add(owner, std::move(callback));
}
void ServerManager::UnregisterOnPlayerNameChange(const void* owner) {
    // The owner pointer is the only handle to a callback, so the pointer given here must be the
    // one used to register. An owner captured by its callback has to unregister before it is
    // destroyed.
    onPlayerNameChange.Remove(owner);
}
void ServerManager::RegisterOnScoreChange(const void* owner, std::function<void()> callback) {
    onScoreChange.Remove(owner);
    onScoreChange.Add(owner, std::move(callback));
}
void ServerManager::UnregisterOnScoreChange(const void* owner) {
    onScoreChange.Remove(owner);
}
void ServerManager::RegisterOnRankIDChange(const void* owner, std::function<void()> callback) {
    onRankIDChange.Remove(owner);
    onRankIDChange.Add(owner, std::move(callback));
}
void ServerManager::UnregisterOnRankIDChange(const void* owner) {
    onRankIDChange.Remove(owner);
}
void ServerManager::RegisterOnCountryCodeChange(const void* owner, std::function<void()> callback) {
    onCountryCodeChange.Remove(owner);
    onCountryCodeChange.Add(owner, std::move(callback));
}
void ServerManager::UnregisterOnCountryCodeChange(const void* owner) {
    onCountryCodeChange.Remove(owner);
}
void ServerManager::RegisterOnPictrueUrlChange(const void* owner, std::function<void()> callback) {
    onPictureURLChange.Remove(owner);
    onPictureURLChange.Add(owner, std::move(callback));
}
void ServerManager::UnregisterOnPictrueUrlChange(const void* owner) {
    onPictureURLChange.Remove(owner);
}

std::shared_ptr<TopRunInfo> ServerManager::GetTopRunInfo(const std::string& userId) {
    // Two calls with an empty id return two separate records, so users without an id never share
    // data.
    if (userId.empty()) return std::make_shared<TopRunInfo>();
    // operator[] inserts a null pointer for a new id, and the reference lets the next line fill
    // that slot without a second lookup. Later calls return the same record, so a change made by
    // one holder is seen by all.
    std::shared_ptr<TopRunInfo>& info = allTopRunDatas[userId];
    if (!info) info = std::make_shared<TopRunInfo>();
    return info;
}

std::shared_ptr<TopRunInfo> ServerManager::GetTopRunInfo(const TopRun& topRun) {
    return GetTopRunInfo(topRun.userId);
}

// The three leaderboards use separate maps, so one user can have a different entry in each, while
// GetTopRunInfo gives a single record shared between them.
std::shared_ptr<TopRun> ServerManager::GetGlobalTopRun(const std::string& userId) const {
    return Find(globalDatas, userId);
}
void ServerManager::AddGlobalTopRun(std::shared_ptr<TopRun> topRun) {
    // A null entry is ignored by Keep, and so is a user already present; an existing entry has to
    // be changed through the pointer that the getter returns.
    Keep(globalDatas, std::move(topRun));
}
std::shared_ptr<TopRun> ServerManager::GetFriendTopRun(const std::string& userId) const {
    return Find(friendDatas, userId);
}
void ServerManager::AddFriendTopRun(std::shared_ptr<TopRun> topRun) {
    Keep(friendDatas, std::move(topRun));
}
std::shared_ptr<TopRun> ServerManager::GetVipTopRun(const std::string& userId) const {
    return Find(vipDatas, userId);
}
void ServerManager::AddVipTopRun(std::shared_ptr<TopRun> topRun) {
    Keep(vipDatas, std::move(topRun));
}

}  // namespace Network
