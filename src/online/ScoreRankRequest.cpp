#include "online/ScoreRankRequest.h"

#include <memory>

#include "engine/core/Singletons.h"
#include "online/NetworkConnect.h"
#include "online/NetworkRequest.h"

namespace Network {

namespace {
std::unique_ptr<ScoreRankRequest> instance;
}  // namespace

ScoreRankRequest& ScoreRankRequest::Instance() {
    if (!instance) {
        instance = std::make_unique<ScoreRankRequest>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

void ScoreRankRequest::GetPromotionGameInfoDict(std::function<void(const std::string* reply)> handle) {
    NetworkConnect& connect = NetworkConnect::Instance();
    NetworkRequest::Instance()->Request(NetworkConnect::RequestCommand::GetPromotionGameInfo,
                                        connect.GetPromotionGameInfoDict(), std::move(handle));
}

}  // namespace Network
