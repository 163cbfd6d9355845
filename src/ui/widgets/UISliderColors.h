#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

/// Colours a bar by its value along a list of colours (red, yellow, green by default).
class UISliderColors : public engine::Behaviour {
public:
    engine::ui::Image* sprite = nullptr;
    std::vector<engine::Color> colors{
        {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.9215686f, 0.01568628f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};
    engine::ui::Slider* mBar = nullptr;

    void Start() override;
    void Update() override;
};
