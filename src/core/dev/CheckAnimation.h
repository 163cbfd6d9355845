#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}

/// A developer panel for previewing a model's clips: the clips are named in text fields, and playing
/// runs the first, then cross-fades through the others in turn, once ("Onlyone") or round and round
/// ("Recycle").
class CheckAnimation : public engine::Behaviour {
public:
    /// The player previewed (the object's own, or its children's, when not set).
    engine::Animation* anim = nullptr;
    /// 0 "Onlyone", 1 "Recycle".
    int mode = 0;
    /// How many clip fields are shown (2 to 10).
    int number = 2;
    /// The clip names.
    std::vector<std::string> names{"name1", "name2"};
    /// The clip playing, or -1.
    int playing = -1;
    /// Unscaled time at which the clip playing ends.
    float nextAt = 0.0f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// Plays the first clip of the list.
    void Play();
};
