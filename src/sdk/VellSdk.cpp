#include "sdk/VellSdk.h"

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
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

void VellSdk::Rate() {
    ++rateRequests;
}

void VellSdk::Suport(const std::string& mailAddress, const std::string& content) {
    supportMails.emplace_back(mailAddress, content);
}

void VellSdk::Init() {
    Instance().initialized = true;
}

bool VellSdk::IsNetworkConnected() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::vector<int> VellSdk::getAdConfigJson(const std::string& key, const std::vector<std::string>& names,
                                          const std::vector<int>& defaults) const {
    std::vector<int> values;
    for (size_t i = 0; i < names.size(); ++i)
        values.push_back(i < defaults.size() ? defaults[i] : 0);
    auto it = adConfig.find(key);
    if (it == adConfig.end()) return values;
    const nlohmann::json doc = nlohmann::json::parse(it->second, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogWarning("Remote setting " + key + " is not an object; using its defaults");
        return values;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        auto field = doc.find(names[i]);
        if (field == doc.end()) continue;
        // Numbers may come as text; anything else keeps the default.
        if (field->is_number_integer()) {
            const auto v = field->get<long long>();
            if (v >= INT_MIN && v <= INT_MAX) values[i] = static_cast<int>(v);
        } else if (field->is_string()) {
            try {
                values[i] = std::stoi(field->get<std::string>());
            } catch (...) {
            }
        }
    }
    return values;
}

void VellSdk::ShowRewardAd(const std::string& tag, int id) {
    (void)tag;
    shownRewardAds.push_back(id);
}

void VellSdk::TrackEvent(const std::string& category, const std::string& keyValueData) {
    Instance().TrackEventToFirebase(category, keyValueData);
}
