#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"

/// The street's light cycle in the top menu: red for 30 s, green for 10 s, announced to the light
/// posts and the cars.
class TrafficSystem : public engine::Behaviour {
public:
    /// The light state.
    enum class State { Red = 0, Green = 1, None = 2 };

    /// The cycle runs.
    bool isActive = false;
    State state = State::None;
    /// Game time of the next change.
    float time = 0.0f;
    /// Fired with the new state.
    engine::Event<State> OnTrafficLightChange;

    /// How long each phase lasts.
    static constexpr float kGreenSeconds = 10.0f;
    static constexpr float kRedSeconds = 30.0f;

    /// The scene's traffic system; a new object "TrafficSystem" carries one when there is none.
    static TrafficSystem* Instance();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Starts the cycle.
    void SetActive() { isActive = true; }
    /// Stops the cycle.
    void SetDisactive() { isActive = false; }
    /// Goes to `s` (nothing when it is the current state) and announces it.
    void SetState(State s);
};

/// Names of the light states.
template <>
struct engine::EnumTable<TrafficSystem::State> {
    static constexpr std::pair<TrafficSystem::State, const char*> entries[] = {
        {TrafficSystem::State::Red, "Red"},
        {TrafficSystem::State::Green, "Green"},
        {TrafficSystem::State::None, "None"}};
};
