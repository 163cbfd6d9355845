#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Helmet;
class UITweener;

/// A helmet button for the helmet stock bought in the shop: it shows the count, slides in and out, and
/// shows the helmet's cool-down. The scene set-up decides whether it shows and wires its click.
class HelmetButtonHelp : public engine::Behaviour {
public:
    enum class State { Normal = 0, Using = 1, ColdDown = 2, None = 3 };
    enum class AnimatingState { _notset = 0, OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4 };

    State state = State::None;
    engine::Transform* target = nullptr;
    engine::Vector3 onScreen;
    engine::Vector3 offScreen;
    float _duration = 0.5f;
    engine::ui::Text* amountLbl = nullptr;
    UITweener* tr = nullptr;
    engine::ui::Image* coldDownSprite = nullptr;
    AnimatingState animatingState = AnimatingState::OffScreen;
    float _current = 0.0f;
    Helmet* helmet = nullptr;
    bool isActive = false;

    float duration() const { return _duration; }
    float current() const { return _current; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void Show();
    void UpdateLabels();
    void SetState(State newState);
    void OnClick();
    void OnEndHelmet();
    void OnSwitchHelmet(engine::GameObject* go);
    void OnHelmetInCooling(float rate);
};
