#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

/// Whether a director is playing.
enum class PlayState { Paused = 0, Playing = 1 };
/// What a director does at the end of its sequence.
enum class DirectorWrapMode {
    /// Holds the last moment and keeps playing.
    Hold = 0,
    /// Starts again from the beginning.
    Loop = 1,
    /// Stops (time back to 0) and raises stopped.
    None = 2,
};
/// Which clock advances a director.
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

/// The timeline player stand-in: plays a TimelineAsset's time line (its tracks drive nothing
/// headless), binds track outputs to objects, raises signalReceived when it passes a marker, and
/// stopped when it stops (by Stop, or at the end with wrap mode None).
class PlayableDirector : public Behaviour {
public:
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    /// The sequence played.
    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    /// Sets the sequence (stops the current playback first).
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
    /// The sequence's length, or 0.
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    /// The playback position in seconds.
    double time() const { return time_; }
    /// Moves the playback position (clamped to the sequence).
    void SetTime(double seconds);
    /// Whether it is playing.
    PlayState state() const { return state_; }
    /// Whether it starts playing when enabled (default true).
    bool playOnAwake() const { return playOnAwake_; }
    /// Sets whether it plays when enabled.
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    /// What happens at the end (default None).
    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    /// Sets what happens at the end.
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    /// The clock that advances it (default GameTime).
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    /// Chooses the clock.
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

    /// Plays from the current position; without a sequence it logs and does nothing.
    void Play();
    /// Pauses where it stands.
    void Pause();
    /// Goes on after a pause.
    void Resume();
    /// Stops and goes back to the start; raises stopped when it had been started.
    void Stop();
    /// Applies the current moment (headless: nothing to apply).
    void Evaluate() {}
    /// Advances by dt seconds (the animation step calls it unless the update mode is Manual).
    void Advance(double dt);

    /// Binds a track's output to an object.
    void SetGenericBinding(const TimelineTrack* track, Object* value);
    /// The object a track's output is bound to, or null.
    Object* GetGenericBinding(const TimelineTrack* track) const;

    /// Raised when playback starts.
    Event<PlayableDirector*> played;
    /// Raised when playback pauses.
    Event<PlayableDirector*> paused;
    /// Raised when playback stops.
    Event<PlayableDirector*> stopped;
    /// Raised when playback passes a marker, with its name.
    Event<PlayableDirector*, const std::string&> signalReceived;

    /// Joins the animation step (and plays when playOnAwake).
    void OnEnable() override;
    /// Leaves the animation step.
    void OnDisable() override;

private:
    void Signals(double from, double to);
    void ReserveBindings();
    std::shared_ptr<TimelineAsset> asset_;
    std::vector<std::pair<const TimelineTrack*, Ref<Object>>> bindings_;
    double time_ = 0.0;
    PlayState state_ = PlayState::Paused;
    bool started_ = false;
    bool playOnAwake_ = true;
    bool registered_ = false;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
};

}  // namespace engine
