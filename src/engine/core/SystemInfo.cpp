#include "engine/core/SystemInfo.h"

#include "engine/core/Singletons.h"

namespace engine {

namespace {

// A mid-range phone, so that nothing in the game takes its low-end paths unless a test asks.
struct DeviceFacts {
    int processorCount = 8;
    std::string processorType = "ARMv8 Processor rev 4 (v8l)";
    int systemMemorySize = 4096;
    int graphicsMemorySize = 1024;
    std::string deviceModel = "Tubrail Simulated Phone";
    float screenDpi = 420.0f;
    // A headless machine has no device identity of its own to hand out.
    std::string deviceUniqueIdentifier;
};

DeviceFacts& S() {
    static DeviceFacts facts;
    return facts;
}

// Changes are undone by the next Engine::Reset; one registration covers every change until then.
void Changed() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Singletons::Register([] {
        registered = false;
        SystemInfo::Reset();
    });
}

}  // namespace

int SystemInfo::processorCount() {
    return S().processorCount;
}
void SystemInfo::SetProcessorCount(int count) {
    Changed();
    S().processorCount = count;
}
const std::string& SystemInfo::processorType() {
    return S().processorType;
}
void SystemInfo::SetProcessorType(std::string description) {
    Changed();
    S().processorType = std::move(description);
}
int SystemInfo::systemMemorySize() {
    return S().systemMemorySize;
}
void SystemInfo::SetSystemMemorySize(int megabytes) {
    Changed();
    S().systemMemorySize = megabytes;
}
int SystemInfo::graphicsMemorySize() {
    return S().graphicsMemorySize;
}
void SystemInfo::SetGraphicsMemorySize(int megabytes) {
    Changed();
    S().graphicsMemorySize = megabytes;
}
const std::string& SystemInfo::deviceModel() {
    return S().deviceModel;
}
void SystemInfo::SetDeviceModel(std::string model) {
    Changed();
    S().deviceModel = std::move(model);
}
float SystemInfo::screenDpi() {
    return S().screenDpi;
}
void SystemInfo::SetScreenDpi(float dpi) {
    Changed();
    S().screenDpi = dpi;
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
    return S().deviceUniqueIdentifier;
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
    Changed();
    S().deviceUniqueIdentifier = std::move(id);
}

void SystemInfo::Reset() {
    S() = DeviceFacts();
}

}  // namespace engine
