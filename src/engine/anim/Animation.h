#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Which states a Play or CrossFade stops.
enum class PlayMode {
    /// The other states of the played state's layer.
    StopSameLayer = 0,
    /// Every other state.
    StopAll = 4,
};

/// When a queued state starts.
enum class QueueMode {
    /// Once no other state of its layer plays any more.
    CompleteOthers = 0,
    /// At once, from its start.
    PlayNow = 2,
};

/// The legacy clip player: named clip states that play, cross-fade, queue and fire their clips'
/// events. It advances in the animation step of each frame by scaled time. A non-looping state that
/// reaches its end stops and rewinds; events fire in the frame their time is passed, as messages
/// (GameObject::SendMessage) to this object. Play and CrossFade drop what was queued on the layers they
/// stop. Playback is data only: nothing is posed.
class Animation : public Behaviour {
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    /// The default clip (played by Play() and, with playAutomatically, when enabled).
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    /// Sets the default clip, adding it under its own name when no state has that name.
    void SetClip(std::shared_ptr<AnimationClip> clip);
    /// Whether the default clip plays when the component is enabled.
    bool playAutomatically() const { return playAutomatically_; }
    /// Sets whether the default clip plays when enabled.
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
    /// The wrap mode of states that have none of their own.
    WrapMode wrapMode() const { return wrapMode_; }
    /// Sets that wrap mode.
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    /// Adds a clip under a name (an existing state of that name takes the new clip).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string_view newName);
    /// Removes the state of that name.
    void RemoveClip(std::string_view name);
    /// Removes every state that plays the clip.
    void RemoveClip(const std::shared_ptr<AnimationClip>& clip);
    /// The clip of the state of that name, or null.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    /// The number of states.
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// The state of that name, or null.
    AnimationState* GetState(std::string_view name) const;
    /// The state of that name, or null.
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    /// Every state, in the order they were added.
    std::vector<AnimationState*> states() const;

    /// Plays the default clip; false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// Plays a state at full weight at once, stopping others; a state already playing goes on from
    /// where it is. False (logged) when there is no such state.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades a state in over fadeLength seconds while the others fade out and stop.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    /// Plays a state once the others of its layer have finished (or at once).
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    /// Cross-fades to a state once the others of its layer have finished (or at once).
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    /// Stops and rewinds every state and drops the queue.
    void Stop();
    /// Stops and rewinds one state.
    void Stop(std::string_view name);
    /// Rewinds every state.
    void Rewind();
    /// Rewinds one state.
    void Rewind(std::string_view name);
    /// Applies the current state times to the pose; the headless engine has none, so it only keeps
    /// callers reading as on a device (it fires no events).
    void Sample() {}
    /// Whether the named state plays (false for an unknown name).
    bool IsPlaying(std::string_view name) const;
    /// Whether any state plays.
    bool isPlaying() const;

    /// Joins the animation step (and plays the default clip when playAutomatically).
    void OnEnable() override;
    /// Leaves the animation step; the states keep where they stand.
    void OnDisable() override;
    /// Points mixing transforms of a copy into the copied tree.
    void RemapReferences(const CloneMap& map) override;

    /// Advances every playing state by dt seconds (the animation step calls it).
    void Advance(float dt);

private:
    // The state itself, not its name: queuing and starting a clip in a run copies no text. A removed
    // state's entries go with it.
    struct Queued {
        AnimationState* state;
        float fadeLength;
        PlayMode mode;
        int layer;
    };
    enum class Fired { Go, StateStopped, ComponentStopped };
    AnimationState* Find(std::string_view name) const;
    void StopOthers(AnimationState* keep, PlayMode mode);
    void DropQueue(int layer, PlayMode mode);
    void Begin(AnimationState* s, float fadeLength, PlayMode mode);
    void StopState(AnimationState* s);
    WrapMode EffectiveWrap(const AnimationState* s) const;
    bool AdvanceState(AnimationState* s, float dt);
    Fired FireRange(AnimationState* s, float from, float to, bool includeStart);
    bool LayerPlaying(int layer) const;
    AnimationState* Queue(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode);
    void RunQueue();
    void Purge();

    std::shared_ptr<AnimationClip> clip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Queued> queue_;
    bool registered_ = false;
    int advancing_ = 0;
    bool purge_ = false;
};

}  // namespace engine
