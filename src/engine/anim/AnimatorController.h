#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

/// The type of an Animator parameter (numbered as common engines number them).
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// How a transition condition tests its parameter.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

/// The state machine an Animator runs, as shared data: parameters, states with lengths, the default
/// state, and transitions taken by trigger, by parameter tests and/or at an exit time. Loaded from a
/// JSON resource:
///     {"parameters": [{"name": "trigger", "type": "Trigger"}, {"name": "speed", "type": "Float", "default":
///     1}],
///      "defaultState": "enter",
///      "states": [{"name": "enter", "length": 0.5}, {"name": "idle", "length": 1, "loop": true}],
///      "transitions": [{"from": "enter", "to": "idle", "exitTime": 1},
///                      {"from": "Any State", "to": "exit", "trigger": "trigger"},
///                      {"from": "idle", "to": "fast", "conditions": [{"parameter": "speed", "mode":
///                      "Greater",
///                       "threshold": 2}]}],
///      "behaviours": [{"state": "enter", "type": "MyBehaviour", "speed": 2}]}
/// A behaviour names a type registered with RegisterBehaviour; its other members are its settings.
class AnimatorController {
public:
    /// A parameter with its default value.
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultValue = 0.0f;  // a bool or int default as a number
    };
    /// A state with its playback length.
    struct State {
        std::string name;
        int hash = 0;
        float length = 1.0f;
        float speed = 1.0f;
        bool loop = false;
    };
    /// One test of a transition.
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        std::string parameter;
        float threshold = 0.0f;
    };
    /// A transition; `from` empty means any state.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };
    /// Makes a fresh behaviour for a state of each Animator that runs this controller.
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    /// Makes a behaviour of a named type from its settings in a controller file.
    using NamedBehaviourFactory =
        std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::ordered_json& settings)>;

    /// Lets controller files attach behaviours of type `name` (a second registration of a name is
    /// refused with a log line).
    static void RegisterBehaviour(std::string name, NamedBehaviourFactory factory);

    /// The name used for "any state" in the JSON form.
    static constexpr std::string_view kAnyState = "Any State";

    /// Loads a controller from a JSON resource path; null (logged) when missing or unusable.
    static std::shared_ptr<AnimatorController> Load(std::string_view resourcePath);
    /// Parses the JSON form; bad entries are logged and skipped.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::ordered_json& json,
                                                     std::string_view source);

    /// Adds a parameter (a second one of the same name is refused with a log line).
    void AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
    /// Adds a state (the first one added is the default until SetDefaultState).
    void AddState(std::string name, float length, bool loop = false, float speed = 1.0f);
    /// Makes a state the default (unknown names are refused with a log line).
    void SetDefaultState(std::string_view name);
    /// Adds a transition taken when `trigger` is set (empty: no trigger test).
    Transition& AddTransition(std::string from, std::string to, std::string trigger = {});
    /// Adds a transition from any state.
    Transition& AddAnyStateTransition(std::string to, std::string trigger);
    /// Has every Animator running this controller create a behaviour of type T on the state.
    template <class T>
    void AddStateBehaviour(std::string state) {
        AddStateBehaviour(std::move(state), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    /// Has every Animator create a behaviour from `factory` on the state.
    void AddStateBehaviour(std::string state, BehaviourFactory factory);

    /// The parameters, states and transitions.
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    /// The default state's index, or -1 when there are no states.
    int defaultState() const { return defaultState_; }
    /// The index of a state, or -1.
    int FindState(std::string_view name) const;
    /// The behaviour factories by state.
    const std::vector<std::pair<std::string, BehaviourFactory>>& behaviours() const { return behaviours_; }

private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::pair<std::string, BehaviourFactory>> behaviours_;
    int defaultState_ = -1;
};

}  // namespace engine
