#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Text;
}

/// Meant to shorten a label that outgrows its place to its text less three characters and "...".
/// What should trigger that is not settled: the label is compared with itself, so it never shortens.
class UILabelLimiter : public engine::Behaviour {
public:
    engine::ui::Text* _label = nullptr;

    void Awake() override;
    void LateUpdate() override;

    /// The shortened form: a text of more than three characters loses its last three (whole UTF-8
    /// characters) and gets "..." appended.
    static std::string Truncate(const std::string& text);
};
