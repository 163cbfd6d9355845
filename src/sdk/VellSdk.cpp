#include "sdk/VellSdk.h"

#include <memory>

#include "engine/core/Singletons.h"
#include "engine/io/Application.h"

namespace {

std::unique_ptr<VellSdk> bridge;

}  // namespace

VellSdk& VellSdk::Instance() {
    if (!bridge) {
        bridge = std::make_unique<VellSdk>();
        engine::Singletons::Register([] { bridge.reset(); });
    }
    return *bridge;
}

void VellSdk::TrackEventToFirebase(const std::string& category, const std::string& keyValueData) {
    // An unbound bridge answers every call with nothing; the platform layer binds it.
    (void)category;
    (void)keyValueData;
}

void VellSdk::OnExit() {
    ++exitRequests;
}

void VellSdk::Init() {
    Instance().initialized = true;
}

bool VellSdk::IsNetworkConnected() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void VellSdk::TrackEvent(const std::string& category, const std::string& keyValueData) {
    (void)category;
    (void)keyValueData;
}
