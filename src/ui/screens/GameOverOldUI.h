#pragma once

#include "engine/core/Behaviour.h"
#include "ui/screens/IGameOverUI.h"

namespace engine {
class Collider;
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

class UITweener;

/// The older offers part of the game-over screen: one double-coins or one trial button, which the
/// count-up shows with the footer. The screen uses the newer part; a template may use this one.
class GameOverOldUI : public engine::Behaviour, public IGameOverUI {
public:
    engine::GameObject* doubleViewGo = nullptr;
    engine::GameObject* tryCharacterGo = nullptr;
    UITweener* ts_double = nullptr;
    /// The double button's tap area and image.
    engine::ui::Button* collider_double = nullptr;
    engine::ui::Image* doubleViewSpr = nullptr;
    /// The trial button's tap.
    engine::ui::Button* tryButton = nullptr;

    void Init(GameOverScreen* screen) override;
    void Show() override;
    void Hide() override;
    void RefreshUI(bool showTryRole, int coins) override;
    void AfterTryCharacter() override;
    /// Pays the run's coins twice over (four times for a subscriber) through the reward road.
    void AfterDoubleCoins(int coins) override;
    bool FootAutoShow() override { return true; }

    void OnDoubleClick();
    void OnTryClick();

    /// The multiple of the run's coins a doubled reward pays: 4 for a subscriber, else 2.
    static int DoubleFactor();

private:
    GameOverScreen* screen_ = nullptr;
    bool connected_ = false;
};
