/*
 * Runs the start-up loading as one routine: the UI scene at once, then the other scenes as held
 * async loads that are released one at a time. Awake clears the bar and Start launches the
 * routine, which fills aoList, steps through it in order and moves the bar. At the end it sets the
 * shared flag `finished` and destroys its own object.
 */
#include "run/LoadScene.h"

#include <string>

#include "decoration/DataBase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Slider.h"
#include "run/GlobalInit.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<LoadScene>("LoadScene")
        .Field("slider", &LoadScene::slider)
        .Field("background", &LoadScene::background);
    return true;
}();

}  // namespace

void LoadScene::Awake() {
    // `finished` lasts for the process; an engine reset (a test) starts a new one.
    Singletons::Register([] { finished = false; });
    SetBar(0.0f);
}

void LoadScene::Start() {
    StartRoutine(Loading());
}

void LoadScene::SetBar(float value) {
    if (slider != nullptr) slider->SetValue(value);
}

Routine LoadScene::Loading() {
    GlobalInit* init = GlobalInit::Instance();
    // The UI scene takes the bar to half of this: 0.35 in debug, otherwise 0.25, also without a
    // start-up object.
    const float ratio = init != nullptr && init->debug ? 0.7f : 0.5f;
    co_await WaitForSeconds(0.5f);

    Debug::Log("LoadStart:" + std::to_string(Time::realtimeSinceStartup()));
    SceneManager::LoadScene(kUiScene, LoadSceneMode::Additive);
    SetBar(ratio * 0.5f);
    co_await NextFrame();

    auto start = [this](const std::string& name) {
        ao = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        // Holds the scene back until the loop below releases it, so scenes come in one by one in
        // list order.
        ao->allowSceneActivation = false;
        aoList.push_back(ao);
    };
    if (init != nullptr) {
        for (const std::string& name : init->citySceneNames)
            start(name);
        start(init->raceSceneName);
    } else {
        Debug::LogWarning("no start-up object: only the UI and room scenes are loaded");
    }
    start(std::to_string(Cultivate::DataBase::Instance().currentRoom));
    // The decoration system is told which room scene is loaded once its room screens exist.

    const float v = slider != nullptr ? slider->value() : ratio * 0.5f;
    const float r = 1.0f - v;
    const float count = static_cast<float>(aoList.size());
    for (size_t i = 0; i < aoList.size(); ++i) {
        const std::shared_ptr<SceneLoadOperation> op = aoList[i];
        op->allowSceneActivation = true;
        while (!op->isDone()) {
            // The rest of the bar is split evenly between the loads: with v at 0.25, four loads
            // and the second at 0.5, it shows 0.25 + 0.75 * 1.5 / 4, about 0.53.
            SetBar(v + r * (op->progress() + static_cast<float>(i)) / count);
            co_await NextFrame();
        }
    }

    // Set before the closing wait, so code waiting for it can go on while the loading screen is
    // still up.
    finished = true;
    Debug::Log("LoadEnd:" + std::to_string(Time::realtimeSinceStartup()));
    SetBar(1.0f);
    co_await WaitForSeconds(0.3f);
    Resources::UnloadUnusedAssets();
    Destroy(gameObject());
}
