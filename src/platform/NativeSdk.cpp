/*
 * Chooses which SDK the game talks to and turns its answers into plain types. Bind goes through
 * Instance, which prefers the override and otherwise gives the simulated device. The typed helpers
 * go through Call and NativeValue's conversions, so an answer of the wrong kind becomes a default
 * value.
 */
#include "platform/NativeSdk.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "platform/SimulatedDevice.h"

namespace platform {

namespace {
// An empty optional means nothing was chosen, while a held null pointer means the phone has no
// SDK.
std::optional<NativeSdk*>& Override() {
    static std::optional<NativeSdk*> chosen;
    return chosen;
}
}  // namespace

bool NativeSdk::CallBool(std::string_view method, const Args& args) {
    return Call(method, args).AsBool();
}
int NativeSdk::CallInt(std::string_view method, const Args& args) {
    return Call(method, args).AsInt();
}
int64_t NativeSdk::CallLong(std::string_view method, const Args& args) {
    return Call(method, args).AsLong();
}
double NativeSdk::CallDouble(std::string_view method, const Args& args) {
    return Call(method, args).AsDouble();
}
std::string NativeSdk::CallString(std::string_view method, const Args& args) {
    return Call(method, args).AsString();
}

NativeSdk* NativeSdk::Instance() {
    if (Override().has_value()) return *Override();
    return &SimulatedDevice::Instance();
}

void NativeSdk::SetInstance(NativeSdk* sdk) {
    // Tested before the assignment below, so replacing one override with another does not register
    // a second reset.
    if (!Override().has_value()) engine::Singletons::Register([] { Override().reset(); });
    Override() = sdk;
}

NativeSdk* NativeSdk::Bind(std::string_view className) {
    NativeSdk* sdk = Instance();
    if (sdk == nullptr) {
        engine::Debug::LogError("Native SDK class '" + std::string(className) +
                                "' not found: no SDK on this device");
        return nullptr;
    }
    if (sdk->className() != className) {
        engine::Debug::LogError("Native SDK class '" + std::string(className) +
                                "' not found (the device has '" + std::string(sdk->className()) + "')");
        return nullptr;
    }
    return sdk;
}

}  // namespace platform
