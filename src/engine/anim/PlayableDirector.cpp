/*
 * Keeps a playback clock over a shared timeline and turns its progress into events. Enabling joins
 * the animation system, whose step drives Advance; Advance moves the time, has Signals raise the
 * markers passed, and applies the wrap mode at the end. Two flags shape control: the play state
 * says whether time moves, while started_ stays true through a pause, so Resume and Stop can tell
 * a paused director from a stopped one. Event receivers run inside these calls and may change the
 * director, so state is rechecked after markers are raised.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

// Runs during static initialisation, so the component and its properties are registered without an
// explicit call.
const bool registered = [] {
    ComponentRegistry::Register<PlayableDirector>("PlayableDirector")
        .Property("playOnAwake", &PlayableDirector::SetPlayOnAwake)
        .Property("extrapolationMode", &PlayableDirector::SetExtrapolationMode)
        .Property("timeUpdateMode", &PlayableDirector::SetTimeUpdateMode)
        .Custom("playableAsset", [](PlayableDirector& d, const SceneJson& v, LoadContext& ctx) {
            if (!v.is_string()) {
                ctx.Error("expected the resource path of a timeline");
                return false;
            }
            auto asset = TimelineAsset::Load(v.get<std::string>());
            // Load has already logged why it failed, so nothing is reported here.
            if (!asset) return false;
            d.SetPlayableAsset(std::move(asset));
            return true;
        });
    return true;
}();

}  // namespace

// Copies the setup only: the time, play state, registration and event receivers start fresh, so
// the copy joins the animation system through its own OnEnable.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      asset_(other.asset_),
      bindings_(other.bindings_),
      playOnAwake_(other.playOnAwake_),
      wrapMode_(other.wrapMode_),
      updateMode_(other.updateMode_) {
    ReserveBindings();
}

void PlayableDirector::ReserveBindings() {
    // One binding per track at most: a piece that binds its tracks when laid asks for no memory then.
    if (asset_) bindings_.reserve(static_cast<size_t>(asset_->trackCount()));
}

PlayableDirector::~PlayableDirector() {
    if (registered_) detail::AnimationSystem::Get().Remove(this);
}

void PlayableDirector::OnEnable() {
    if (!registered_) {
        registered_ = true;
        detail::AnimationSystem::Get().Add(this);
    }
    // OnDisable leaves the play state alone, so a director disabled while playing carries on from
    // its time without raising played again.
    if (playOnAwake_ && asset_ && state_ != PlayState::Playing) Play();
}

void PlayableDirector::OnDisable() {
    if (registered_) {
        registered_ = false;
        detail::AnimationSystem::Get().Remove(this);
    }
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    // Must run while the old sequence is still set, so that receivers of stopped see the one that
    // ended.
    if (started_) Stop();
    asset_ = std::move(asset);
    time_ = 0.0;
    ReserveBindings();
}

void PlayableDirector::SetTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, duration()) : 0.0;
}

void PlayableDirector::Play() {
    if (!asset_) {
        Debug::LogWarning("PlayableDirector.Play on '" + name() + "': no sequence to play");
        return;
    }
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    started_ = true;
    played.Invoke(this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(this);
}

void PlayableDirector::Resume() {
    if (!started_ || state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    played.Invoke(this);
}

void PlayableDirector::Stop() {
    const bool wasStarted = started_;
    // The fields are reset before the event is raised, so a receiver may call Play again and have
    // it last.
    state_ = PlayState::Paused;
    started_ = false;
    time_ = 0.0;
    if (wasStarted) stopped.Invoke(this);
}

void PlayableDirector::Signals(double from, double to) {
    if (!asset_) return;
    // Keeps the marker list alive if a receiver replaces the asset during the loop.
    const std::shared_ptr<TimelineAsset> hold = asset_;
    for (const TimelineAsset::Marker& m : hold->markers()) {
        // The start is excluded and the end included, so a marker on a step boundary fires once:
        // at 0.5 it fires in the step 0.25 to 0.5, not in 0.5 to 0.75.
        if (m.time > from && m.time <= to) signalReceived.Invoke(this, m.name);
        if (state_ != PlayState::Playing || asset_ != hold) return;  // a receiver stopped or replaced it
    }
}

void PlayableDirector::Advance(double dt) {
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (state_ != PlayState::Playing || !asset_ || !(dt > 0.0) || !std::isfinite(dt)) return;
    const double length = asset_->duration();
    const double from = time_ > 0.0 ? time_ : -1.0;  // a marker at the very start fires too
    const double to = time_ + dt;
    if (to < length) {
        // Set before the signals, so receivers read the new time and a SetTime they make is kept.
        time_ = to;
        Signals(from, to);
        return;
    }
    Signals(from, length);
    if (state_ != PlayState::Playing) return;
    switch (wrapMode_) {
        case DirectorWrapMode::Hold:
            time_ = length;
            break;
        case DirectorWrapMode::Loop:
            // With length 3, time 2.9 and dt 0.3, markers up to 3 fire first, then the time
            // becomes 0.2 and markers from the start through 0.2 fire.
            time_ = length > 0.0 ? std::fmod(to, length) : 0.0;
            Signals(-1.0, time_);
            break;
        case DirectorWrapMode::None:
            Stop();
            break;
    }
}

void PlayableDirector::SetGenericBinding(const TimelineTrack* track, Object* value) {
    if (track == nullptr) return;
    for (auto& b : bindings_) {
        if (b.first == track) {
            // Rebinding reuses the entry, so a track has one binding; a null value keeps the entry
            // but clears its object.
            b.second = value;
            return;
        }
    }
    bindings_.emplace_back(track, Ref<Object>(value));
}

Object* PlayableDirector::GetGenericBinding(const TimelineTrack* track) const {
    for (const auto& b : bindings_)
        if (b.first == track) return b.second.Get();
    return nullptr;
}

}  // namespace engine
