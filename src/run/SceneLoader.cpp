/*
 * Construction starts the load at once; onFinished stays empty until set.
 */
#include "run/SceneLoader.h"

SceneLoader::SceneLoader(std::string_view sceneName, engine::LoadSceneMode mode)
    : ao(engine::SceneManager::LoadSceneAsync(sceneName, mode)) {}
