#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Which clock advances an Animator.
enum class AnimatorUpdateMode {
    /// Scaled time (stops at time scale 0).
    Normal = 0,
    /// Real time (runs while the game is paused, as screens' animations do).
    UnscaledTime = 2,
};

/// The state-machine animator stand-in: runs an AnimatorController's states (one layer) by their
/// lengths, takes transitions by trigger, parameter tests or exit time (switching at once, with no
/// blend), and calls the states' behaviours on enter, each update and exit. It enters the default
/// state on its first update; disabling it forgets its state and parameters unless
/// keepAnimatorStateOnDisable. Update can also be called by hand, enabled or not.
class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    /// The hash of a state or parameter name (the same name always gives the same value).
    static int StringToHash(std::string_view name);

    /// The controller run.
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    /// Runs another controller from its default state, with fresh parameters and behaviours.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    /// A multiplier on every state's speed.
    float speed() const { return speed_; }
    /// Sets the speed multiplier.
    void SetSpeed(float value) { speed_ = value; }
    /// The clock that advances it.
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    /// Chooses the clock.
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    /// Whether disabling keeps the state and parameters.
    bool keepAnimatorStateOnDisable() const { return keepState_; }
    /// Sets whether disabling keeps them.
    void SetKeepAnimatorStateOnDisable(bool value) { keepState_ = value; }

    /// Parameters (an unknown name or a parameter of another type is logged and ignored).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Sets a trigger: it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);

    /// Switches to a state at once, at a fraction of its length (layer 0 or -1 only).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// As Play: the headless animator does not blend.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    /// Where the current state stands (a default value for layers other than 0).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// Advances by deltaTime seconds (the animation step calls it; callers may too).
    void Update(float deltaTime);

    /// The first behaviour of type T on any state, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (T* t = dynamic_cast<T*>(b.behaviour.get())) return t;
        return nullptr;
    }

    /// Joins the animation step.
    void OnEnable() override;
    /// Leaves the animation step; forgets the state unless asked to keep it.
    void OnDisable() override;

private:
    struct Attached {
        int state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type, const char* op) const;
    void ResetState();
    void Enter(int state, float normalizedTime);
    void Exit();
    bool Conditions(const AnimatorController::Transition& t) const;
    AnimatorStateInfo Info() const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<Attached> behaviours_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepState_ = false;
    bool registered_ = false;
    bool entered_ = false;
    int current_ = -1;
    float time_ = 0.0f;
};

}  // namespace engine
