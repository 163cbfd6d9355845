/*
 * Gathers facts about the device once and keeps them in a single object behind Slot(). The first
 * Instance() call runs the constructor, which stores the verdict of isDeviceLowPerformance() along
 * with the model and density. Both static checks query the system afresh on each call and don't
 * need the instance.
 */
#include "core/util/DeviceInfo.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/core/Singletons.h"
#include "engine/core/SystemInfo.h"
#include "engine/lang/Parse.h"
#include "engine/render/Screen.h"

namespace {
std::unique_ptr<DeviceInfo>& Slot() {
    static std::unique_ptr<DeviceInfo> instance;
    return instance;
}
}  // namespace

DeviceInfo::DeviceInfo() {
    performanceLevel = isDeviceLowPerformance() ? PerformanceLevel::Low : PerformanceLevel::High;
    deviceModel = engine::SystemInfo::deviceModel();
    const float reported = engine::SystemInfo::screenDpi();
    dpi = reported > 0.0f ? reported : 300.0f;
    formFactor = FormFactor::small;
    isHighres = false;
}

DeviceInfo& DeviceInfo::Instance() {
    std::unique_ptr<DeviceInfo>& slot = Slot();
    if (!slot) {
        slot.reset(new DeviceInfo());
        // The reset goes through Slot(), so the next Instance() builds and registers a new object.
        // References taken before a reset dangle after it.
        engine::Singletons::Register([] { Slot().reset(); });
    }
    return *slot;
}

bool DeviceInfo::isTablet() {
    const float reported = engine::SystemInfo::screenDpi();
    const float scale = reported > 0.0f ? reported : 1.0f;
    const float width = static_cast<float>(engine::Screen::currentResolutionWidth()) / scale;
    const float height = static_cast<float>(engine::Screen::currentResolutionHeight()) / scale;
    // Pythagoras on the sides in inches: 2048 by 1536 pixels at 264 per inch is about 7.8 by 5.8,
    // a diagonal near 9.7, so true.
    return std::sqrt(width * width + height * height) >= 6.0f;
}

bool DeviceInfo::isDeviceLowPerformance() {
    const int processors = engine::SystemInfo::processorCount();
    // Four or more processors settle the answer; the description and memory sizes are not read.
    if (processors > 3) return false;
    // Older chips announce themselves as "... rev N (...)"; revision 6 and up with enough memory is fine.
    const std::string& description = engine::SystemInfo::processorType();
    const size_t rev = description.find("rev");
    if (rev == std::string::npos) return true;
    // For "Processor rev 4 (v7l)" this leaves "4 (v7l)"; the text up to the space parses as 4,
    // which is below 6, so the device is low-end.
    const std::string_view after = engine::TrimWhiteSpace(std::string_view(description).substr(rev + 3));
    const size_t space = after.find(' ');
    // The number must be followed by a space; a description ending in "rev 7" counts as low-end.
    if (space == std::string_view::npos) return true;
    int revision = 0;
    if (!engine::TryParseInt(engine::TrimWhiteSpace(after.substr(0, space)), revision)) return true;
    const bool capable = processors >= 2 && revision >= 6 && engine::SystemInfo::systemMemorySize() >= 512 &&
                         engine::SystemInfo::graphicsMemorySize() >= 250;
    return !capable;
}
