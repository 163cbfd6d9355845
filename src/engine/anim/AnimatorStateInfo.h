#pragma once

#include <string_view>

namespace engine {

/// Where an Animator's current state stands (a value, read with GetCurrentAnimatorStateInfo).
struct AnimatorStateInfo {
    /// The hash (Animator::StringToHash) of the state's name; 0 when no state is current.
    int shortNameHash = 0;
    /// Time in the state as a fraction of its length; goes past 1 (its whole part counts loops).
    float normalizedTime = 0.0f;
    /// The state's length in seconds.
    float length = 0.0f;
    /// The state's playback speed.
    float speed = 1.0f;
    /// Whether the state loops.
    bool loop = false;

    /// Whether the state is named `name`.
    bool IsName(std::string_view name) const;
};

}  // namespace engine
