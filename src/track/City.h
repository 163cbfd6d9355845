#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "track/SubScene.h"

/// The description of one city, read from the JSON resource "City/<cityName>".
class City {
public:
    std::string cityName;
    /// The city scene's name, matched against the start-up's race and debug scene names.
    std::string sceneName;
    /// The global shader vector "_Distort" while the city is the main city.
    engine::Vector4 distort;
    /// The city's stages.
    std::vector<SubScene> subScenes;
    /// Local distance within the city before any city change may happen.
    int minLength = 0;
    /// Ordinary city: portal run from which a portal may appear. Special city: run after which its
    /// exit is forced, and the gap before its first entry.
    int minIntervalLength = 0;
    /// Ordinary city: portal run from which a portal is forced. Special city: the gap before each
    /// later entry.
    int maxIntervalLength = 0;
    bool allowSnow = false;
    /// A special (bonus) city.
    bool special = false;
    engine::Color fogGradientTop;
    engine::Color fogGradientBottom;
    engine::Color fogSilhouetteColor;
    float fogGradientOffset = 0.0f;
    /// The place in the city sequence; a special city carries the order of its ordinary city.
    int order = 0;

    /// Reads the description at resource path `path`; null (logged) when absent or not an object.
    /// Fields of the wrong kind are logged and keep their defaults.
    static std::unique_ptr<City> Load(std::string_view path);
};
