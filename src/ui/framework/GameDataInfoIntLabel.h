#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "ui/framework/IntLabel.h"

namespace engine::ui {
class Text;
}

/// A label showing one profile number through its own format, kept current while it is enabled.
class GameDataInfoIntLabel : public engine::Behaviour {
public:
    engine::ui::Text* lbl = nullptr;
    IntLabel::Key key = IntLabel::Key::Coin;
    /// Composite format with the value as {0}.
    std::string format = "{0}";
    /// Shown when the key has no source.
    int32_t value = 0;

    /// Writes the value through the format.
    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
