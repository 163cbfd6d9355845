/*
 * Plays named clip states: it moves their times and weights on each step and sends the clips'
 * events to the game object as messages. Play, CrossFade and the queue all start a state through
 * Begin, which also stops or fades out its rivals, while StopState is the one way back to rest.
 * Advance then drives each enabled state through AdvanceState and FireRange, and starts queued
 * entries last. An event receiver may call back into this class in the middle of a step, so
 * removed states are only marked until the outermost Advance ends, and stops are checked after
 * each message.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

// A clip named "<set>/<clip>" of the clip tables in Resources/Animation.
std::shared_ptr<AnimationClip> ClipByPath(const std::string& path, LoadContext& ctx) {
    // The last slash splits the path, so a set name may hold slashes itself: "a/b/run" is clip
    // "run" of set "a/b". A slash at either end would leave one part empty and is refused.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
        ctx.Error("expected \"<set>/<clip>\", found \"" + path + "\"");
        return nullptr;
    }
    auto clip = AnimationClipLibrary::Find(path.substr(0, slash), path.substr(slash + 1));
    if (!clip) ctx.Error("no clip \"" + path + "\"");
    return clip;
}

const bool registered = [] {
    ComponentRegistry::Register<Animation>("Animation")
        .Property("playAutomatically", &Animation::SetPlayAutomatically)
        .Custom("wrapMode",
                [](Animation& a, const SceneJson& v, LoadContext& ctx) {
                    WrapMode mode = a.wrapMode();
                    // A whole number is turned into its text and goes through the same parser as a
                    // name, so 2 is read as "2". Any other JSON type fails.
                    const bool ok = v.is_string() ? TryParseWrapMode(v.get<std::string>(), mode)
                                                  : v.is_number_integer() && TryParseWrapMode(v.dump(), mode);
                    if (!ok) {
                        ctx.Error("unknown wrap mode " + v.dump());
                        return false;
                    }
                    a.SetWrapMode(mode);
                    return true;
                })
        .Custom("clipSet",
                [](Animation& a, const SceneJson& v, LoadContext& ctx) {
                    if (!v.is_string()) {
                        ctx.Error("expected the name of a clip table");
                        return false;
                    }
                    const auto& clips = AnimationClipLibrary::Load(v.get<std::string>());
                    if (clips.empty()) {
                        ctx.Error("no clips in the table \"" + v.get<std::string>() + "\"");
                        return false;
                    }
                    // The states share the library's clip objects. A name that already has a state
                    // gets its clip replaced instead of a second state.
                    for (const auto& clip : clips)
                        a.AddClip(clip, clip->name());
                    return true;
                })
        .Custom("clip", [](Animation& a, const SceneJson& v, LoadContext& ctx) {
            if (!v.is_string()) {
                ctx.Error("expected \"<set>/<clip>\"");
                return false;
            }
            auto clip = ClipByPath(v.get<std::string>(), ctx);
            if (!clip) return false;
            a.SetClip(std::move(clip));
            return true;
        });
    return true;
}();

}  // namespace

namespace {
// Clips queued at once; queuing happens in the middle of a run (a lane change queues its clip).
constexpr size_t kQueuedClips = 8;
}  // namespace

Animation::Animation() {
    queue_.reserve(kQueuedClips);
}

// Copies the setup of each live state but not its playback: time, weight and enabled flag start as
// in a new state. The queue stays behind because its entries point at the other object's states,
// and registered_ stays false until the copy is enabled itself.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip_(other.clip_),
      playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_) {
    queue_.reserve(kQueuedClips);
    for (const auto& s : other.states_) {
        if (s->removed_) continue;
        std::unique_ptr<AnimationState> copy(new AnimationState(s->name_, s->clip_));
        copy->speed_ = s->speed_;
        copy->layer_ = s->layer_;
        copy->wrapMode_ = s->wrapMode_;
        copy->mixes_ = s->mixes_;
        states_.push_back(std::move(copy));
    }
}

Animation::~Animation() {
    // The system was given a raw pointer to this object, so it has to be taken out before the
    // memory goes.
    if (registered_) detail::AnimationSystem::Get().Remove(this);
}

void Animation::OnEnable() {
    // The flag keeps the component in the system at most once, and tells OnDisable and the
    // destructor whether there is anything to remove.
    if (!registered_) {
        registered_ = true;
        detail::AnimationSystem::Get().Add(this);
    }
    if (playAutomatically_ && clip_) Play();
}

void Animation::OnDisable() {
    if (registered_) {
        registered_ = false;
        detail::AnimationSystem::Get().Remove(this);
    }
}

void Animation::RemapReferences(const CloneMap& map) {
    for (auto& s : states_) {
        for (AnimationState::Mix& m : s->mixes_) {
            // The transform is read out, remapped in a local pointer and stored back, since Remap
            // works on the pointer it is given.
            Transform* t = m.transform.Get();
            map.Remap(t);
            m.transform = t;
        }
    }
}

// ---- states ------------------------------------------------------------------------------------

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (!s->removed_ && s->name_ == name) return s.get();
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) const {
    return Find(name);
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    for (const auto& s : states_)
        if (!s->removed_) out.push_back(s.get());
    return out;
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    // A state that already has this name keeps the clip it holds; only a missing state is added.
    if (clip_ && Find(clip_->name()) == nullptr) AddClip(clip_, clip_->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view newName) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: no clip given for '" + std::string(newName) + "' on '" + name() +
                        "'");
        return;
    }
    // Only the clip is swapped. The state object stays, so pointers to it, its time, speed and
    // layer, and queue entries naming it remain good.
    if (AnimationState* s = Find(newName)) {
        s->clip_ = std::move(clip);
        return;
    }
    states_.push_back(
        std::unique_ptr<AnimationState>(new AnimationState(std::string(newName), std::move(clip))));
}

// Queue entries hold raw state pointers, so they go first. The state is then stopped and marked,
// which hides it from Find at once. It is freed here only when no Advance is running, because an
// event receiver may remove the very state whose events are being fired.
void Animation::RemoveClip(std::string_view name) {
    AnimationState* s = Find(name);
    if (s == nullptr) return;
    std::erase_if(queue_, [&](const Queued& q) { return q.state == s; });
    StopState(s);
    s->removed_ = true;
    purge_ = true;
    if (advancing_ == 0) Purge();
}

void Animation::RemoveClip(const std::shared_ptr<AnimationClip>& clip) {
    // The names are copied first because each RemoveClip call may erase from states_, which would
    // upset a loop still walking it.
    std::vector<std::string> names;
    for (const auto& s : states_)
        if (!s->removed_ && s->clip_ == clip) names.push_back(s->name_);
    for (const std::string& n : names)
        RemoveClip(n);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    AnimationState* s = Find(name);
    return s != nullptr ? s->clip_ : nullptr;
}

void Animation::Purge() {
    std::erase_if(states_, [](const std::unique_ptr<AnimationState>& s) { return s->removed_; });
    purge_ = false;
}

// ---- playing ------------------------------------------------------------------------------------

void Animation::StopState(AnimationState* s) {
    s->enabled_ = false;
    s->time_ = 0.0f;
    s->weight_ = 0.0f;
    s->fading_ = false;
    s->stopWhenFaded_ = false;
    s->fresh_ = true;
    s->pingPongDirection_ = 1.0f;
}

void Animation::DropQueue(int layer, PlayMode mode) {
    std::erase_if(queue_, [&](const Queued& q) { return mode == PlayMode::StopAll || q.layer == layer; });
}

// Starts s and deals with its rivals: the other enabled states of its layer, or of all layers with
// StopAll. Time is left alone, so a state that is already playing carries on from where it stands.
void Animation::Begin(AnimationState* s, float fadeLength, PlayMode mode) {
    const bool fade = fadeLength > 0.0f;
    for (const auto& other : states_) {
        AnimationState* o = other.get();
        if (o == s || o->removed_ || !o->enabled_) continue;
        if (mode != PlayMode::StopAll && o->layer_ != s->layer_) continue;
        // A rival without weight has nothing to fade and stops at once, as it does when no fade is
        // asked for.
        if (!fade || o->weight_ <= 0.0f) {
            StopState(o);
        } else {
            o->fading_ = true;
            o->fadeTarget_ = 0.0f;
            // The rate is that of a full fade from 1 to 0. With a fade length of 0.5 the rate is 2
            // per second, so a rival at weight 0.5 is gone after 0.25 seconds.
            o->fadeRate_ = 1.0f / fadeLength;
            o->stopWhenFaded_ = true;
        }
    }
    if (!s->enabled_) {
        s->enabled_ = true;
        s->fresh_ = true;
    }
    // Cancels the stop that an earlier fade-out had planned for this state.
    s->stopWhenFaded_ = false;
    if (!fade || s->weight_ >= 1.0f) {
        s->weight_ = 1.0f;
        s->fading_ = false;
    } else {
        s->fading_ = true;
        s->fadeTarget_ = 1.0f;
        s->fadeRate_ = 1.0f / fadeLength;
    }
}

bool Animation::Play(PlayMode mode) {
    if (!clip_) return false;
    // The default clip is played through the state that carries its name, so this fails with the
    // warning below if that state was removed.
    return Play(clip_->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Find(name);
    if (s == nullptr) {
        Debug::LogWarning("The animation state '" + std::string(name) + "' could not be played: '" +
                          this->name() + "' has no such clip");
        return false;
    }
    // Waiting entries are dropped before the start; otherwise they would cut in once this state
    // ends.
    DropQueue(s->layer_, mode);
    Begin(s, 0.0f, mode);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = Find(name);
    if (s == nullptr) {
        Debug::LogWarning("The animation state '" + std::string(name) + "' could not be cross-faded: '" +
                          this->name() + "' has no such clip");
        return;
    }
    DropQueue(s->layer_, mode);
    // An infinite length would give a fade rate of 0 and a fade that never ends, so lengths that
    // are not finite become an immediate switch.
    Begin(s, std::isfinite(fadeLength) ? fadeLength : 0.0f, mode);
}

AnimationState* Animation::Queue(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode) {
    AnimationState* s = Find(name);
    if (s == nullptr) {
        Debug::LogWarning("The animation state '" + std::string(name) + "' could not be queued: '" +
                          this->name() + "' has no such clip");
        return nullptr;
    }
    if (!std::isfinite(fadeLength)) fadeLength = 0.0f;
    if (queue == QueueMode::PlayNow) {
        StopState(s);  // a queued play starts from the clip's beginning
        Begin(s, fadeLength, mode);
    } else {
        // The layer is stored with the entry, and RunQueue waits on that stored layer. Unlike
        // Play, neither branch here drops entries that are already waiting.
        queue_.push_back({s, fadeLength, mode, s->layer_});
    }
    return s;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return Queue(name, 0.0f, queue, mode);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
    return Queue(name, fadeLength, queue, mode);
}

void Animation::Stop() {
    for (const auto& s : states_)
        StopState(s.get());
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    // The queue is kept, so an entry waiting for this state's layer can start on the next Advance.
    if (AnimationState* s = Find(name)) StopState(s);
}

void Animation::Rewind() {
    for (const auto& s : states_)
        s->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name)) s->SetTime(0.0f);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s != nullptr && s->enabled_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const std::unique_ptr<AnimationState>& s) { return !s->removed_ && s->enabled_; });
}

bool Animation::LayerPlaying(int layer) const {
    return std::any_of(states_.begin(), states_.end(), [layer](const std::unique_ptr<AnimationState>& s) {
        return !s->removed_ && s->enabled_ && s->layer_ == layer;
    });
}

// The first setting that is not Default wins: state, then component, then clip, then Once. A
// component set to Loop therefore loops a clip marked Once, unless the state has a mode of its
// own.
WrapMode Animation::EffectiveWrap(const AnimationState* s) const {
    if (s->wrapMode_ != WrapMode::Default) return s->wrapMode_;
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    if (s->clip_ && s->clip_->wrapMode() != WrapMode::Default) return s->clip_->wrapMode();
    return WrapMode::Once;
}

// ---- advancing ----------------------------------------------------------------------------------

void Animation::Advance(float dt) {
    // A counter rather than a flag, so that a nested call does not purge states the outer one
    // still uses.
    ++advancing_;
    // Walked by index because a receiver may add clips and make the vector grow. The states are
    // held by pointer and do not move, so s stays good.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState* s = states_[i].get();
        if (s->removed_ || !s->enabled_) continue;
        if (!AdvanceState(s, dt)) break;  // an event switched this component off
    }
    if (isActiveAndEnabled()) RunQueue();
    if (--advancing_ == 0 && purge_) Purge();
}

void Animation::RunQueue() {
    for (size_t i = 0; i < queue_.size();) {
        // States that are fading out are still enabled and keep the layer busy, and so does a
        // ClampForever state resting at its end.
        if (LayerPlaying(queue_[i].layer)) {
            ++i;
            continue;
        }
        const Queued q = std::move(queue_[i]);
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
        AnimationState* s = q.state;
        if (s->removed_) continue;
        StopState(s);
        Begin(s, q.fadeLength, q.mode);
        // A StopAll start may also have freed layers passed over earlier. The loop still ends,
        // since each restart follows the removal of an entry.
        i = 0;  // later entries of this layer now wait for it
    }
}

Animation::Fired Animation::FireRange(AnimationState* s, float from, float to, bool includeStart) {
    // A shared copy keeps the clip alive if a receiver gives the state another one.
    const std::shared_ptr<AnimationClip> clip = s->clip_;
    if (!clip || clip->events().empty()) return Fired::Go;
    const uint32_t version = clip->eventsVersion();
    const size_t n = clip->events().size();
    const bool forward = to >= from;
    for (size_t k = 0; k < n; ++k) {
        if (clip->eventsVersion() != version) break;  // changed under us by a receiver
        const size_t index = forward ? k : n - 1 - k;
        const float t = clip->events()[index].time;
        const bool after =
            forward ? (t > from || (includeStart && t == from)) : (t < from || (includeStart && t == from));
        const bool within = forward ? t <= to : t >= to;
        if (!after || !within) continue;
        const AnimationEvent e = clip->events()[index];  // a receiver may change the clip's events
        const bool handled = gameObject()->SendMessage(e.functionName, e.argument);
        if (!handled && e.messageOptions == SendMessageOptions::RequireReceiver) {
            Debug::LogWarning("AnimationEvent '" + e.functionName + "' of clip '" + clip->name() + "' on '" +
                              name() + "' has no receiver");
        }
        // The component is tested first because its being off ends the whole step, while a stopped
        // state ends only its own.
        if (!isActiveAndEnabled()) return Fired::ComponentStopped;
        if (s->removed_ || !s->enabled_) return Fired::StateStopped;
    }
    return Fired::Go;
}

bool Animation::AdvanceState(AnimationState* s, float dt) {
    if (s->fading_) {
        // Fades run on dt alone; the state's speed does not change them.
        const float step = s->fadeRate_ * dt;
        s->weight_ = s->weight_ < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight_ + step)
                                                 : std::max(s->fadeTarget_, s->weight_ - step);
        if (s->weight_ == s->fadeTarget_) {
            s->fading_ = false;
            if (s->fadeTarget_ <= 0.0f && s->stopWhenFaded_) {
                StopState(s);
                // A state that has faded out is stopped without moving its time or firing events
                // in this step.
                return true;
            }
        }
    }
    const float d = dt * s->speed_;
    // Leaving before fresh_ is cleared lets a state held at speed 0 still fire its start events
    // once it moves.
    if (d == 0.0f || !std::isfinite(d)) return true;
    const float len = s->length();
    const bool fresh = s->fresh_;
    s->fresh_ = false;
    float cur = s->time_;
    Fired fired = Fired::Go;
    switch (EffectiveWrap(s)) {
        case WrapMode::Loop:
        case WrapMode::PingPong: {
            // Without a length there is nothing to run through, and the fmod below would divide by
            // 0. Events at time 0 fire once per start.
            if (len <= 0.0f) {
                if (fresh) fired = FireRange(s, 0.0f, 0.0f, true);
                if (fired == Fired::Go) s->time_ = 0.0f;
                break;
            }
            const bool pingPong = EffectiveWrap(s) == WrapMode::PingPong;
            // Brings an outside time into the clip, negative ones included: with length 2, -0.5
            // becomes 1.5 and 5 becomes 1.
            if (cur < 0.0f || cur > len) cur = std::fmod(std::fmod(cur, len) + len, len);
            float dir = (d > 0.0f ? 1.0f : -1.0f) * (pingPong ? s->pingPongDirection_ : 1.0f);
            float remaining = std::fabs(d);
            bool include = fresh;
            for (int pass = 0; remaining > 0.0f && fired == Fired::Go; ++pass) {
                if (pass > 16) {  // a huge step: skip the passes in between
                    // Two lengths are two loops or one trip there and back, so dropping whole
                    // multiples changes neither position nor direction. Only the events of the
                    // dropped passes are lost.
                    remaining = std::fmod(remaining, 2.0f * len);
                    pass = 0;
                }
                const float room = dir > 0.0f ? len - cur : cur;  // up to the end being run towards
                if (remaining < room) {
                    const float target = cur + dir * remaining;
                    fired = FireRange(s, cur, target, include);
                    cur = target;
                    break;
                }
                const float bound = dir > 0.0f ? len : 0.0f;
                // Runs to the end, then goes on with the rest. With length 1, time 0.9 and a step
                // of 0.3, a loop fires the events after 0.9 up to 1, then those from 0 to 0.2;
                // ping-pong turns and runs back from 1 to 0.8.
                fired = FireRange(s, cur, bound, include);
                remaining -= room;
                cur = bound;
                if (remaining <= 0.0f) break;  // exactly at the end: it wraps on the next advance
                if (pingPong) {
                    dir = -dir;  // bounce; the bound's events fired on arrival
                    include = false;
                } else {
                    cur = dir > 0.0f ? 0.0f : len;  // wrap; the far end's events fire again
                    include = true;
                }
            }
            // Stored relative to the sign of the step, so that reversing the speed also reverses a
            // running ping-pong.
            if (pingPong) s->pingPongDirection_ = (d > 0.0f ? 1.0f : -1.0f) * dir;
            // Written only if no receiver stopped the state, since StopState has set the time to 0
            // and this would undo the rewind.
            if (fired == Fired::Go) s->time_ = cur;
            break;
        }
        case WrapMode::ClampForever: {
            // The state stays enabled at the end. Later steps then run from the end to the end,
            // and as the start is left out, its events do not repeat.
            const float target = std::clamp(cur + d, 0.0f, len);
            fired = FireRange(s, std::clamp(cur, 0.0f, len), target, fresh);
            if (fired == Fired::Go) s->time_ = target;
            break;
        }
        default: {  // Once (= Clamp): stop and rewind at the end
            const float next = cur + d;
            // The target is cut at the end so that events there still fire before the stop: with
            // length 1, time 0.9 and a step of 0.2, the range ends at 1 and the state then
            // rewinds.
            const float target = d > 0.0f ? std::min(next, len) : std::max(next, 0.0f);
            fired = FireRange(s, cur, target, fresh);
            if (fired != Fired::Go) break;
            if (d > 0.0f ? next >= len : next <= 0.0f) {
                StopState(s);
            } else {
                s->time_ = target;
            }
            break;
        }
    }
    // A state stopped by its own event still returns true, so the remaining states get their step.
    return fired != Fired::ComponentStopped;
}

}  // namespace engine
