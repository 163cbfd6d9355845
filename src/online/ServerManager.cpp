#include "online/ServerManager.h"

#include <memory>

#include "engine/core/Singletons.h"
#include "online/SecondManager.h"

namespace Network {

namespace {

std::unique_ptr<ServerManager> instance;

}  // namespace

ServerManager& ServerManager::Instance() {
    if (!instance) {
        instance = std::make_unique<ServerManager>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

bool ServerManager::CanUploadPlayerName() const {
    const SecondManager& login = SecondManager::Instance();
    return PlayerName.has_value() && login.hasInited && !login.facebook;
}

void ServerManager::UploadPlayerName(const std::string& name) {
    // The server's confirmation, which stores the name and raises the change, comes with the online services.
    uploadedNames.push_back(name);
}

}  // namespace Network
