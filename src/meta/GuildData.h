#pragma once

namespace engine {
class Transform;
}

/// One step of a new-player guide. Its timing and target so far; the kind and speech come with the
/// guide overlay.
class GuildData {
public:
    /// The control the step points at (set at run time by the screen that owns it).
    engine::Transform* target = nullptr;
    /// Seconds before the step shows.
    float delay = 0.0f;
    /// Seconds the step's animation takes.
    float duration = 0.0f;
};
