#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Text;
}

/// The title of a list: a big and a small label.
class ListTitleComponentHelper : public engine::Behaviour {
public:
    engine::ui::Text* bigLabel = nullptr;
    engine::ui::Text* smallLabel = nullptr;

    /// Writes both labels (the colour is not used).
    void Setup(const std::string& text, const std::string& descripe, const engine::Color& colour);
};
