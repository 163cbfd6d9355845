#include "online/ServerManager.h"

#include "engine/core/Singletons.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"

namespace Network {

namespace {

std::unique_ptr<ServerManager> manager;

}  // namespace

ServerManager& ServerManager::Instance() {
    if (!manager) {
        manager = std::make_unique<ServerManager>();
        engine::Singletons::Register([] { manager.reset(); });
    }
    return *manager;
}

void ServerManager::UploadScore(int score) {
    (void)score;
    // comes with SecondManager: the current user's weekly score takes a better run (Score.UploadScore).
}

void ServerManager::UpdateMedals() {
    // comes with SecondManager: the current user's medals record, once it exists.
}

TopRunInfo& ServerManager::GetTopRunInfo(const std::string& userId) {
    if (userId.empty()) {
        unkept_ = std::make_unique<TopRunInfo>();
        return *unkept_;
    }
    std::unique_ptr<TopRunInfo>& info = allTopRunDatas[userId];
    if (!info) info = std::make_unique<TopRunInfo>();
    return *info;
}

TopRunInfo& ServerManager::GetTopRunInfo(const TopRun& topRun) {
    return GetTopRunInfo(topRun.userId);
}

std::shared_ptr<TopRun> ServerManager::GetGlobalTopRun(const std::string& userId) const {
    auto it = globalDatas.find(userId);
    return it != globalDatas.end() ? it->second : nullptr;
}

void ServerManager::AddGlobalTopRun(const std::shared_ptr<TopRun>& topRun) {
    if (topRun == nullptr || globalDatas.count(topRun->userId) != 0) return;
    globalDatas[topRun->userId] = topRun;
}

}  // namespace Network
