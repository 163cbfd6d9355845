#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "run/SceneLoader.h"

namespace engine {
class Scene;
}

/// Loads further scenes (the decoration rooms) on request, each only once, and calls back when a
/// scene has loaded.
class SceneLoaderManager : public engine::Behaviour {
public:
    /// Names of the scenes being loaded.
    std::vector<std::string> loading;
    /// The pending loads, index for index with `loading`.
    std::vector<std::shared_ptr<SceneLoader>> loaders;
    /// Names of the scenes loaded through the manager.
    std::vector<std::string> hasLoaded;

    /// The manager registered at creation, or the one found in the loaded scenes.
    static SceneLoaderManager* Instance();

    /// Registers the first manager created.
    void Awake() override;
    /// Stops listening for loads and forgets the registration.
    void OnDestroy() override;

    /// Loads `sceneName` once: nothing when it has loaded already, another callback when it is loading.
    void LoadScene(const std::string& sceneName, engine::LoadSceneMode mode,
                   std::function<void()> onFinished);

private:
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
};
