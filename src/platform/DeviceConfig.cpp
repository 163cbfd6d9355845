/*
 * Builds the simulated phone's settings from JSON. Load reads the shipped resource, merges the
 * override into it and passes the result to FromJson, which fills the typed members through
 * MapJson and the two text maps through ReadTexts. Unusable input does not stop the path: defaults
 * stand in for it, so the caller still gets a complete DeviceConfig.
 */
#include "platform/DeviceConfig.h"

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

namespace platform {

namespace {

/// Texts stay texts; anything else is kept as its JSON text (a record in remote configuration).
void ReadTexts(const DeviceConfig::Json& json, const char* name, std::map<std::string, std::string>& out) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if (!it->is_object()) {
        engine::Debug::LogWarning(std::string("Simulated device: \"") + name +
                                  "\" must be an object; ignored");
        return;
    }
    // Cleared once an object is known to be there, so an absent or mistyped member leaves the map
    // as it was. A number 5 is stored as the text "5".
    out.clear();
    for (auto member = it->begin(); member != it->end(); ++member)
        out[member.key()] = member->is_string() ? member->get<std::string>() : engine::JsonMap::Dump(*member);
}

}  // namespace

void DeviceConfig::MapJson(engine::JsonMap::Reader& json) {
    json("className", className);
    json("listener", listener);
    json("network", network);
    json("gdpr", gdpr);
    json("extraData", extraData);
    json("installedApps", installedApps);
    json("rewardAd", rewardAd);
    json("interstitial", interstitial);
    json("banner", banner);
    json("nativeAd", nativeAd);
    json("promotion", promotion);
    json("payments", payments);
    json("social", social);
    json("google", google);
    json("exitDialog", exitDialog);
}

DeviceConfig DeviceConfig::FromJson(const Json& json) {
    DeviceConfig config;
    if (!json.is_object()) {
        engine::Debug::LogError("Simulated device: the configuration is not a JSON object; defaults used");
        return config;
    }
    engine::JsonMap::ReadValue(json, config, "device");
    ReadTexts(json, "config", config.config);
    ReadTexts(json, "remoteConfig", config.remoteConfig);
    // The price list is looked up by bill id, so it has to be an object whatever kind of JSON was
    // read into it.
    if (!config.payments.prices.is_object()) {
        engine::Debug::LogWarning(
            "Simulated device: payments.prices must be an object; the price list is empty");
        config.payments.prices = Json::object();
    }
    // The friends are counted with size(), which gives the number of records for an array.
    if (!config.social.friends.is_array()) config.social.friends = Json::array();
    return config;
}

DeviceConfig DeviceConfig::Load() {
    Json merged = Json::object();
    if (auto shipped = engine::Resources::LoadJson(kResource)) {
        merged = std::move(*shipped);
    } else {
        engine::Debug::LogWarning("Simulated device: resource '" + std::string(kResource) +
                                  "' missing or damaged; built-in defaults used");
    }
    const std::string overridePath =
        engine::FileSystem::Join(engine::Application::persistentDataPath(), kOverrideFile);
    if (engine::FileSystem::Exists(overridePath)) {
        auto text = engine::FileSystem::ReadText(overridePath);
        // A file that cannot be read leaves patch empty and so ends in the same error branch as
        // damaged JSON.
        auto patch = text ? engine::JsonMap::Parse(*text, "Simulated device override " + overridePath)
                          : std::optional<Json>();
        // With {"network": true, "gdpr": false} shipped and {"network": false} as the patch,
        // network becomes false and gdpr stays false.
        if (patch && patch->is_object() && merged.is_object())
            merged.merge_patch(*patch);
        else
            engine::Debug::LogError("Simulated device: override " + overridePath +
                                    " ignored (not a JSON object)");
    }
    return FromJson(merged);
}

}  // namespace platform
