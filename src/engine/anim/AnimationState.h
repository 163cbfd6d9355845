#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Animation;

/// One named clip slot of an Animation: where its playback stands. Reached with Animation::GetState.
class AnimationState {
public:
    /// The name the clip was added under.
    const std::string& name() const { return name_; }
    /// The clip played.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    /// Whether the state is playing (advancing).
    bool enabled() const { return enabled_; }
    /// Starts or pauses the state where it stands.
    void SetEnabled(bool value);
    /// The playback position in seconds.
    float time() const { return time_; }
    /// Moves the playback position (an event exactly there fires on the next advance).
    void SetTime(float seconds);
    /// The position as a fraction of the clip's length.
    float normalizedTime() const;
    /// Moves the position to a fraction of the clip's length.
    void SetNormalizedTime(float value);
    /// The playback speed (1 = normal, negative plays backwards).
    float speed() const { return speed_; }
    /// Sets the playback speed.
    void SetSpeed(float value) { speed_ = value; }
    /// The blend weight (0..1).
    float weight() const { return weight_; }
    /// Sets the blend weight, ending any fade.
    void SetWeight(float value);
    /// The layer; playing a state stops others of its layer.
    int layer() const { return layer_; }
    /// Moves the state to another layer.
    void SetLayer(int value) { layer_ = value; }
    /// The clip's length in seconds.
    float length() const;
    /// The state's own wrap mode (Default: the animation's, then the clip's, then Once).
    WrapMode wrapMode() const { return wrapMode_; }
    /// Sets the state's wrap mode.
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    /// Restricts the state to a part of the skeleton (kept as data; headless playback poses nothing).
    void AddMixingTransform(Transform* mix, bool recursive = true);
    /// Removes a mixing transform.
    void RemoveMixingTransform(Transform* mix);
    /// The mixing transforms still alive.
    std::vector<Transform*> mixingTransforms() const;

private:
    friend class Animation;
    struct Mix {
        Ref<Transform> transform;
        bool recursive;
    };
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    bool enabled_ = false;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    int layer_ = 0;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<Mix> mixes_;
    // Playback bookkeeping.
    bool fresh_ = true;  // the next advance also fires an event exactly at the current time
    bool fading_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second
    bool stopWhenFaded_ = false;
    float pingPongDirection_ = 1.0f;
    bool removed_ = false;
};

}  // namespace engine
