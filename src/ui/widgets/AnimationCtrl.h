#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/lang/EnumTable.h"

namespace engine {
class Animation;
}

/// A four-state clip player for animated UI elements: enter, idle, selected and quit clips.
class AnimationCtrl : public engine::Behaviour {
public:
    enum class AniState { none = 0, enter = 1, idle = 2, selected = 3, quit = 4 };

    engine::Animation* _animation = nullptr;
    AniState state = AniState::none;
    std::string idleName;
    std::string enterName;
    std::string selectName;
    std::string quitName;
    bool isInAnimation = false;
    std::map<AniState, std::string> state2clip;

    bool IsInAnimation() const { return isInAnimation; }

    void Start() override;
    /// Cross-fades to the state's clip; a clip that does not loop marks the element busy for its length.
    void SetState(AniState newstate);
    void PlayEnterAni() { SetState(AniState::enter); }
    void PlayQuitAni() { SetState(AniState::quit); }
    void PlaySelectAni() { SetState(AniState::selected); }
    void PlayIdleAni() { SetState(AniState::idle); }

private:
    engine::Routine Busy(float seconds);
    engine::RoutineHandle busy_;
};

/// Names of the states.
template <>
struct engine::EnumTable<AnimationCtrl::AniState> {
    static constexpr std::pair<AnimationCtrl::AniState, const char*> entries[] = {
        {AnimationCtrl::AniState::none, "none"},
        {AnimationCtrl::AniState::enter, "enter"},
        {AnimationCtrl::AniState::idle, "idle"},
        {AnimationCtrl::AniState::selected, "selected"},
        {AnimationCtrl::AniState::quit, "quit"}};
};
