#pragma once

/// One step of a new-player guide. Only its timing exists so far; the target, kind and speech come
/// with the guide overlay.
class GuildData {
public:
    /// Seconds before the step shows.
    float delay = 0.0f;
    /// Seconds the step's animation takes.
    float duration = 0.0f;
};
