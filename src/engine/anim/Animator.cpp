/*
 * Runs the state graph of a shared AnimatorController for one object. Update moves time_ on, calls
 * the current state's behaviours and then takes at most one transition through Exit and Enter;
 * Play makes the same switch on demand. The controller is only read here, while the parameter
 * values, the position and the behaviour instances belong to the Animator. Callbacks may call Play
 * or swap the controller, so the loops that call behaviours check afterwards whether the indexes
 * they hold still apply.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

// The constant exists to run the registration during static initialisation; its value is not read.
const bool registered = [] {
    ComponentRegistry::Register<Animator>("Animator")
        .Property("speed", &Animator::SetSpeed)
        .Property("updateMode", &Animator::SetUpdateMode)
        .Property("keepAnimatorStateOnDisable", &Animator::SetKeepAnimatorStateOnDisable)
        .Custom("controller", [](Animator& a, const SceneJson& v, LoadContext& ctx) {
            if (!v.is_string()) {
                ctx.Error("expected the resource path of a controller");
                return false;
            }
            auto controller = AnimatorController::Load(v.get<std::string>());
            // Load has already logged the reason, so the failure is passed on without a second
            // message.
            if (!controller) return false;
            a.SetRuntimeAnimatorController(std::move(controller));
            return true;
        });
    return true;
}();

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // StringToHash never gives 0, so a hash of 0 can stand for no state and matches no name.
    return shortNameHash != 0 && Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char ch : name) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    // 0 is kept free to mean no state. The int may be negative: the empty name hashes to
    // 2166136261, which becomes -2128831035.
    return h == 0 ? 1 : static_cast<int>(h);
}

Animator::Animator(const Animator& other)
    : Behaviour(other), speed_(other.speed_), updateMode_(other.updateMode_), keepState_(other.keepState_) {
    // Behaviours are owned singly, so the copy builds its own from the factories and starts with
    // default parameters and no current state. registered_ is not copied either, which lets the
    // copy join the animation step in its own OnEnable.
    SetRuntimeAnimatorController(other.controller_);
}

Animator::~Animator() {
    // The system keeps raw pointers, so an entry left behind by an Animator destroyed while
    // registered would dangle.
    if (registered_) detail::AnimationSystem::Get().Remove(this);
}

void Animator::OnEnable() {
    if (!registered_) {
        registered_ = true;
        detail::AnimationSystem::Get().Add(this);
    }
}

void Animator::OnDisable() {
    if (registered_) {
        registered_ = false;
        detail::AnimationSystem::Get().Remove(this);
    }
    // Forgetting the state sends no OnStateExit, and the behaviour instances are kept with
    // whatever they have stored.
    if (!keepState_) ResetState();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // The old behaviours carry state indexes of the old controller, so they go before new ones are
    // attached. They get no OnStateExit.
    behaviours_.clear();
    if (controller_) {
        for (const auto& [stateName, factory] : controller_->behaviours()) {
            const int state = controller_->FindState(stateName);
            if (state < 0) {
                Debug::LogWarning("Animator on '" + name() + "': a behaviour names the unknown state '" +
                                  stateName + "'");
                continue;
            }
            if (std::unique_ptr<StateMachineBehaviour> b = factory ? factory() : nullptr)
                behaviours_.push_back({state, std::move(b)});
        }
    }
    // Has to follow the change of controller_, because it sizes values_ from the new controller's
    // parameters.
    ResetState();
}

void Animator::ResetState() {
    values_.clear();
    if (controller_) {
        // values_ runs parallel to parameters(): the same index serves both, so parameters have to
        // be added before the controller is set. A trigger starts cleared whatever its default
        // says.
        for (const auto& p : controller_->parameters())
            values_.push_back(p.type == AnimatorControllerParameterType::Trigger ? 0.0f : p.defaultValue);
    }
    // With no current state and entered_ false, the next Update enters the default state.
    current_ = -1;
    time_ = 0.0f;
    entered_ = false;
}

int Animator::ParameterIndex(std::string_view name, AnimatorControllerParameterType type,
                             const char* op) const {
    if (controller_) {
        const auto& params = controller_->parameters();
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i].name != name) continue;
            // Names are unique within a controller, so a match of the wrong type ends the search.
            if (params[i].type != type) break;
            return static_cast<int>(i);
        }
    }
    Debug::LogWarning(std::string("Animator.") + op + " on '" + this->name() + "': no parameter '" +
                      std::string(name) + "' of that type");
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Int, "SetInteger");
    // All parameter types share float storage, so integers are sure to be exact only up to
    // 16777216 in size; 16777217 reads back as 16777216.
    if (i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}

AnimatorStateInfo Animator::Info() const {
    AnimatorStateInfo info;
    if (!controller_ || current_ < 0) return info;
    const AnimatorController::State& s = controller_->states()[static_cast<size_t>(current_)];
    info.shortNameHash = s.hash;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // Not wrapped, even for a looping state: 1.25 s into a length of 0.5 gives 2.5. A state of
    // length 0 counts as finished.
    info.normalizedTime = s.length > 0.0f ? time_ / s.length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0) return AnimatorStateInfo{};
    return Info();
}

void Animator::Enter(int state, float normalizedTime) {
    // Position and state are set before the callbacks, so Info already describes the new state to
    // them.
    current_ = state;
    const float len = controller_->states()[static_cast<size_t>(state)].length;
    time_ = std::isfinite(normalizedTime) ? normalizedTime * len : 0.0f;
    const AnimatorController* c = controller_.get();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].state != state) continue;
        behaviours_[i].behaviour->OnStateEnter(this, Info(), 0);
        if (controller_.get() != c || current_ != state) return;  // the callback moved the machine on
    }
}

void Animator::Exit() {
    const int state = current_;
    // Taken once before the callbacks, so each of them sees the state as it was left, even if an
    // earlier one calls Play.
    const AnimatorStateInfo info = Info();
    const AnimatorController* c = controller_.get();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].state != state) continue;
        behaviours_[i].behaviour->OnStateExit(this, info, 0);
        if (controller_.get() != c) return;
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Debug::LogWarning("Animator.Play on '" + name() + "': only layer 0 exists");
        return;
    }
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Debug::LogWarning("Animator.Play on '" + name() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    if (entered_ && current_ >= 0) Exit();
    // Keeps the first Update from entering the default state over the one chosen here. Playing the
    // current state again restarts it, with an exit and an enter.
    entered_ = true;
    Enter(state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float /*normalizedTransitionDuration*/, int layer,
                         float normalizedTimeOffset) {
    Play(stateName, layer, normalizedTimeOffset);
}

// All conditions must hold, so an empty list passes, and an unknown parameter fails the whole
// transition. Values are compared as floats: an Int of 3 passes Greater with threshold 2 but not
// with threshold 3.
bool Animator::Conditions(const AnimatorController::Transition& t) const {
    const auto& params = controller_->parameters();
    for (const AnimatorController::Condition& c : t.conditions) {
        int index = -1;
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i].name == c.parameter) index = static_cast<int>(i);
        if (index < 0) return false;
        const float v = values_[static_cast<size_t>(index)];
        bool pass = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                pass = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                pass = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                pass = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                pass = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                pass = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                pass = v != c.threshold;
                break;
        }
        if (!pass) return false;
    }
    return true;
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !std::isfinite(deltaTime)) return;
    const std::shared_ptr<AnimatorController> hold = controller_;  // callbacks may swap the controller
    const AnimatorController* c = hold.get();
    if (!entered_) {
        // Set before Enter, so an OnStateEnter that calls Update does not enter the default state
        // again. The same update then goes on to advance the new state by deltaTime.
        entered_ = true;
        if (c->defaultState() >= 0) Enter(c->defaultState(), 0.0f);
        if (controller_.get() != c) return;
    }
    if (current_ < 0) return;
    const int state = current_;
    const AnimatorController::State& s = c->states()[static_cast<size_t>(state)];
    // A step of 0.02 with speed_ 2 and a state speed of 1.5 adds 0.06 s. Negative speeds run time_
    // backwards, below 0 if need be.
    time_ += deltaTime * speed_ * s.speed;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].state != state) continue;
        behaviours_[i].behaviour->OnStateUpdate(this, Info(), 0);
        if (controller_.get() != c || current_ != state) return;
    }
    const float normalized = Info().normalizedTime;
    // Transitions from any state first, then the current state's, in the order given; one per update.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorController::Transition& t : c->transitions()) {
            if (pass == 0 ? !t.from.empty() : t.from != s.name) continue;
            const int target = c->FindState(t.to);
            // A transition from any state does not re-enter the state it is already in, or a Bool
            // condition would restart that state on each update. A state's own transition back to
            // itself is allowed.
            if (target < 0 || (pass == 0 && target == state)) continue;
            // As the position keeps counting over loops, an exit time of 2.5 is met halfway
            // through the third pass, and one below 1 stays met after the first.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!Conditions(t)) continue;
            // Triggers are cleared before Exit and Enter, so one set again by a callback survives
            // for a later transition.
            const auto& params = c->parameters();
            for (const AnimatorController::Condition& k : t.conditions) {
                for (size_t i = 0; i < params.size(); ++i) {
                    if (params[i].name == k.parameter &&
                        params[i].type == AnimatorControllerParameterType::Trigger)
                        values_[i] = 0.0f;  // a trigger is used up by the transition it fires
                }
            }
            Exit();
            // target is an index into the old controller's states and means nothing in another
            // one.
            if (controller_.get() != c) return;
            Enter(target, 0.0f);
            return;
        }
    }
}

}  // namespace engine
