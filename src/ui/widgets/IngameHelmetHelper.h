#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

class Game;

/// The in-run display of the helmet charge: a ring that fills as coins come in, a button that lights up
/// once the equipped helmet can be used, and a draining ring while it is worn. It greys out while another
/// movement power-up or a scripted sequence runs.
class IngameHelmetHelper : public engine::Behaviour {
public:
    enum class State { None = 0, InProgressing = 1, CanUse = 2, InUsing = 3, All = 4 };

    engine::ui::Image* backSpr = nullptr;
    engine::ui::Image* foreSpr = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* icon2 = nullptr;
    engine::ui::Image* btnSpr = nullptr;
    engine::ui::Image* circleSpr = nullptr;
    /// Shown while greyed.
    engine::GameObject* locked = nullptr;
    engine::ui::Button* btn = nullptr;
    engine::GameObject* progressGo = nullptr;
    engine::GameObject* btnParticle = nullptr;
    engine::GameObject* useBtn = nullptr;
    /// Fill speed of the charge ring, per second.
    float upSpeed = 1.0f;
    /// Coins for a full charge.
    int full = 1;
    /// The charge to show (1 and more is full).
    float target = 0.0f;
    Game* game = nullptr;
    State state = State::None;
    /// Set during a scripted sequence.
    bool outC = false;
    bool gray = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// At run start: the equipped helmet's icons and charge, or nothing without a helmet.
    void Init();
    /// Each frame from the in-run screen: the charge towards the next use.
    void Show();
    void ChangeState(State newState);
    void Gray(bool enable);
    /// The use button: puts the helmet on when the charge is full.
    void OnUseClick();

    void OnFlypackStart(bool isStart);
    void OnFlypackStop();
    void OnSpringJumpStart();
    void OnSpringJumpStop();
    void OnBoundJumpStart();
    void OnBoundJumpStop();
    void OnElephantStart();
    void OnElephantStop();
    void OnElephantByHelmnetStop(engine::GameObject* go);
    void OnSwitchToHelmet(engine::GameObject* go);
    void OnUpdateHelmet(float timeleft, float time);
    void OnEndHelmet();
    void OnOutControllerStart(bool start);
    void OnOutControllerStop(bool start);

private:
    void Subscribe(bool on);

    bool bound_ = false;
};
