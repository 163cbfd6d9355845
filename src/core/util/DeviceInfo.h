#pragma once

#include <string>
#include <utility>

#include "engine/lang/EnumTable.h"

/// Facts about the device that choose quality levels and layouts.
class DeviceInfo {
public:
    /// How capable the device is.
    enum class PerformanceLevel { Low = 0, Medium = 1, High = 2 };
    /// The device class.
    enum class FormFactor {
        iPhone = 0,
        iPad = 1,
        small = 2,
        medium = 3,
        large = 4,
        iPhone5 = 5,
        iPhone6 = 6,
        iPhone6Plus = 7
    };

    /// The facts, gathered on first access (and again after Engine::Reset).
    static DeviceInfo& Instance();
    /// Whether the processor count, processor description and memory sizes mark a low-end device.
    static bool isDeviceLowPerformance();
    /// Whether the display measures 6 inches or more across (pixels over the reported density, or taken as
    /// inches when the system reports none).
    static bool isTablet();

    /// High, or Low when the device is low-end.
    PerformanceLevel performanceLevel = PerformanceLevel::High;
    /// The device model the system reports.
    std::string deviceModel;
    /// The screen density (300 when the system reports none).
    float dpi = 0.0f;
    /// Always `small` (the screen classification is not kept).
    FormFactor formFactor = FormFactor::small;
    /// Always false.
    bool isHighres = false;

private:
    DeviceInfo();
};

/// Names of the performance levels.
template <>
struct engine::EnumTable<DeviceInfo::PerformanceLevel> {
    using T = DeviceInfo::PerformanceLevel;
    /// Level names.
    static constexpr std::pair<T, const char*> entries[] = {
        {T::Low, "Low"}, {T::Medium, "Medium"}, {T::High, "High"}};
};

/// Names of the device classes.
template <>
struct engine::EnumTable<DeviceInfo::FormFactor> {
    using T = DeviceInfo::FormFactor;
    /// Class names.
    static constexpr std::pair<T, const char*> entries[] = {
        {T::iPhone, "iPhone"},   {T::iPad, "iPad"},
        {T::small, "small"},     {T::medium, "medium"},
        {T::large, "large"},     {T::iPhone5, "iPhone5"},
        {T::iPhone6, "iPhone6"}, {T::iPhone6Plus, "iPhone6Plus"}};
};
