#pragma once

#include <string>
#include <utility>
#include <vector>

/// Recorded starting values of animated properties, kept as data for the scene set-up; nothing reads
/// them while the game runs.
class AnimationClipData {
public:
    /// One property's starting value.
    struct ClipData {
        float startValue = 0.0f;
        std::string path;
        std::string propertyName;

        ClipData() = default;
        ClipData(float startValue, std::string path, std::string propertyName)
            : startValue(startValue), path(std::move(path)), propertyName(std::move(propertyName)) {}
    };

    std::vector<ClipData> datas;
};
