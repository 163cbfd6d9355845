#pragma once

#include <string>

namespace engine {

/// Facts about the device the game runs on. Headless, they describe the simulated phone; the phone
/// simulation and tests set them. Engine::Reset restores the defaults.
class SystemInfo {
public:
    /// The number of processor cores.
    static int processorCount();
    /// Sets the processor count.
    static void SetProcessorCount(int count);
    /// The processor's description text (as the system reports it).
    static const std::string& processorType();
    /// Sets the processor description.
    static void SetProcessorType(std::string description);
    /// The system memory in megabytes.
    static int systemMemorySize();
    /// Sets the system memory.
    static void SetSystemMemorySize(int megabytes);
    /// The graphics memory in megabytes.
    static int graphicsMemorySize();
    /// Sets the graphics memory.
    static void SetGraphicsMemorySize(int megabytes);
    /// The device model text.
    static const std::string& deviceModel();
    /// Sets the device model.
    static void SetDeviceModel(std::string model);
    /// The screen density in dots per inch; 0 when the system does not know it.
    static float screenDpi();
    /// Sets the screen density.
    static void SetScreenDpi(float dpi);
    /// The device's own unique identifier; empty when the system gives none (the headless default).
    static const std::string& deviceUniqueIdentifier();
    /// Sets the device identifier (the phone simulation, tests, a second simulated device).
    static void SetDeviceUniqueIdentifier(std::string id);
    /// Restores the simulated phone's defaults.
    static void Reset();
};

}  // namespace engine
