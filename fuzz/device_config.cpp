// The simulated phone's settings: "SimulatedDevice.json" in the persistent folder, merged over the
// shipped ones when the device is made (the game's first SDK call makes it). The game then asks the
// device what it asks at start and in play, and the frames that follow deliver what the device
// scripted. A damaged or hostile file gives the shipped settings or defaults, never a crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/JsonMap.h"
#include "engine/io/Application.h"
#include "platform/DeviceConfig.h"
#include "sdk/VellSdk.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine::Reset();
    fuzzsupport::ClearFolder();
    engine::Application::SetPersistentDataPath(fuzzsupport::Folder());
    fuzzsupport::WriteFile(fuzzsupport::Folder() + "/" + std::string(platform::DeviceConfig::kOverrideFile),
                           data, size);

    // The file as a whole configuration, as tests and tools hand it to the device.
    if (auto json = engine::JsonMap::Parse(std::string(reinterpret_cast<const char*>(data), size), "device"))
        platform::DeviceConfig::FromJson(*json);

    VellSdk& sdk = VellSdk::Instance();
    sdk.Init();
    for (int id = 1; id <= 11; ++id)
        sdk.GetConfig(id);
    sdk.GetExtraData();
    sdk.HasGDPR();
    sdk.IsNetworkConnected();
    sdk.HasApp("com.tubrail.other");
    sdk.GetRemoteConfigInt("Show_video_inter_loading_config");
    sdk.GetRemoteConfigString("Show_inter_between_3_position_config");
    sdk.getAdConfigJson("Saveme", {"show", "interval"}, {0, 2});
    sdk.getCharacterSpecialsConfigJson("role_sale");
    sdk.IsPaymentValid();
    sdk.GetPaymentDatas();
    sdk.GetPaymentData(3);
    sdk.Pay(3);
    sdk.HasRewardAd("default");
    sdk.ShowRewardAd("default", 8);
    sdk.HasInterstitial("passlevel");
    sdk.ShowAd("passlevel");
    sdk.HasBanner("default");
    sdk.ShowBanner("default", 1);
    sdk.HasNativeAd("native");
    sdk.Login();
    sdk.IsLogin();
    sdk.Me();
    sdk.GetFriends();
    sdk.Invite();
    sdk.Like();
    sdk.IsGoogleLogin();
    sdk.SilentLoginGoogle();
    sdk.LoginGoogle();
    sdk.OnExit();
    engine::Engine::Run(240, 1.0f / 60.0f);
    sdk.IsLogin();
    sdk.Me();
    sdk.GetFriends();
    engine::Engine::Reset();
    return 0;
}
