#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SceneLoadOperation;
namespace ui {
class Slider;
}
}  // namespace engine

/// The loading screen of the first scene: loads the UI scene, then the city, race and room scenes
/// additively and one after another, behind a progress bar, and removes itself when all are in.
class LoadScene : public engine::Behaviour {
public:
    /// The progress bar (0 to 1).
    engine::ui::Slider* slider = nullptr;
    /// The loading picture.
    engine::GameObject* background = nullptr;
    /// The most recently started scene load.
    std::shared_ptr<engine::SceneLoadOperation> ao;
    /// True once every scene has been loaded (the menus wait for it before showing popups).
    static inline bool finished = false;
    /// The started scene loads, in start order.
    std::vector<std::shared_ptr<engine::SceneLoadOperation>> aoList;

    /// The UI scene, loaded first and at once.
    static constexpr const char* kUiScene = "Merge_UGUI";

    /// Empties the bar.
    void Awake() override;
    /// Starts the loading routine.
    void Start() override;

    /// The loading routine.
    engine::Routine Loading();

private:
    void SetBar(float value);
};
