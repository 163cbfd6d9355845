#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/SceneManager.h"

/// One pending scene load of the scene loader manager.
class SceneLoader {
public:
    /// Starts the asynchronous load of `sceneName` with `mode`.
    SceneLoader(std::string_view sceneName, engine::LoadSceneMode mode);

    /// The engine's load.
    std::shared_ptr<engine::SceneLoadOperation> ao;
    /// Called once the scene has loaded.
    std::function<void()> onFinished;

    /// The load's progress, 0 without a load.
    float Progress() const { return ao ? ao->progress() : 0.0f; }
};
