/*
 * Loads scenes by name and reports back when each has arrived. LoadScene() files a request in
 * loading and loaders, which share their indices, and OnSceneLoaded() moves the name to hasLoaded
 * and runs the callback. Both lists must change together, or a callback would go to the wrong
 * scene.
 */
#include "run/SceneLoaderManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

Ref<SceneLoaderManager> registered;

const bool registration = [] {
    ComponentRegistry::Register<SceneLoaderManager>("SceneLoaderManager");
    return true;
}();

}  // namespace

SceneLoaderManager* SceneLoaderManager::Instance() {
    if (!registered) registered = Object::FindObjectOfType<SceneLoaderManager>(true);
    return registered.Get();
}

void SceneLoaderManager::Awake() {
    if (!registered) registered = this;
}

void SceneLoaderManager::OnDestroy() {
    SceneManager::sceneLoaded().Remove(this, &SceneLoaderManager::OnSceneLoaded);
    if (registered.Get() == this) registered = nullptr;
}

void SceneLoaderManager::LoadScene(const std::string& sceneName, LoadSceneMode mode,
                                   std::function<void()> onFinished) {
    // A scene that has already loaded returns here without calling onFinished.
    if (std::find(hasLoaded.begin(), hasLoaded.end(), sceneName) != hasLoaded.end()) return;
    const auto it = std::find(loading.begin(), loading.end(), sceneName);
    if (it != loading.end()) {
        SceneLoader& loader = *loaders[static_cast<size_t>(it - loading.begin())];
        if (!onFinished) return;
        if (!loader.onFinished) {
            loader.onFinished = std::move(onFinished);
        } else {
            // Joins the callbacks, so several requests for one pending scene run in the order they
            // were made.
            loader.onFinished = [first = std::move(loader.onFinished), second = std::move(onFinished)] {
                first();
                second();
            };
        }
        return;
    }
    auto loader = std::make_shared<SceneLoader>(sceneName, mode);
    loader->onFinished = std::move(onFinished);
    // Removing before adding keeps a single subscription however many scenes are requested.
    SceneManager::sceneLoaded().Remove(this, &SceneLoaderManager::OnSceneLoaded);
    SceneManager::sceneLoaded().Add(this, &SceneLoaderManager::OnSceneLoaded);
    loading.push_back(sceneName);
    loaders.push_back(std::move(loader));
}

void SceneLoaderManager::OnSceneLoaded(Scene* scene, LoadSceneMode) {
    if (scene == nullptr) return;
    const auto it = std::find(loading.begin(), loading.end(), scene->name());
    // Scenes loaded by other means are not in the list and are ignored.
    if (it == loading.end()) return;
    const size_t index = static_cast<size_t>(it - loading.begin());
    std::shared_ptr<SceneLoader> loader = std::move(loaders[index]);
    loading.erase(it);
    loaders.erase(loaders.begin() + static_cast<std::ptrdiff_t>(index));
    hasLoaded.push_back(scene->name());
    // Runs last, with the lists already settled, so the callback may itself call LoadScene(). The
    // local pointer keeps the loader alive meanwhile.
    if (loader->onFinished) loader->onFinished();
}
