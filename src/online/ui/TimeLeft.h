#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Text;
}

/// The countdown to the end of the leaderboard week, from the server clock, refreshed once a second.
class TimeLeft : public engine::Behaviour {
public:
    /// The label (the object's own text when not set).
    engine::ui::Text* label = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    float counter_ = 0.0f;
};
