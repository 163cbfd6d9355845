#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class Task;

/// A task panel for the game-over screen: three task rows with their marks and progress bars. It
/// holds its rows and speeds; no screen of this game fills it.
class GameOverTaskUI : public engine::Behaviour {
public:
    /// The panel in the loaded scene, found on first use.
    static GameOverTaskUI* Instance();

    engine::ui::Text* Multiple = nullptr;
    engine::Animation* MultipleAnimation = nullptr;
    engine::ui::Text* Task_1_Label = nullptr;
    engine::ui::Text* Task_2_Label = nullptr;
    engine::ui::Text* Task_3_Label = nullptr;
    std::array<engine::ui::Image*, 3> TaskUnCheckMarks{};
    std::array<engine::ui::Image*, 3> TaskCheckMarks{};
    std::array<engine::ui::Slider*, 3> TaskProgress{};
    std::array<float, 3> timeArray{};
    engine::GameObject* Task1Objs = nullptr;
    engine::GameObject* Task2Objs = nullptr;
    engine::GameObject* Task3Objs = nullptr;
    engine::Vector3 obj1pos;
    engine::Vector3 obj2pos;
    engine::Vector3 obj3pos;
    std::vector<Task*> _currentTasks;
    float ProgerssValueSpeed = 1.0f;
    float OnClickSpeed = 2.0f;
    bool canPlayMultipleAnimation = false;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A tap on the panel speeds the progress bars up.
    void OnClickTaskUI();
    /// The four power-ups (double multiplier, coin magnet, double coins, jetpack) not yet picked up in
    /// this run; 4 outside a run.
    int oneOfEach() const;
};
