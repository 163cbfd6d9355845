#include "play/GameWorld.h"

#include <string>

#include "character/CoinMagnet.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Elephant.h"
#include "character/Helmet.h"
#include "decoration/DataBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Slider.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"
#include "run/LoadScene.h"
#include "run/RaceManager.h"
#include "run/Record.h"
#include "run/Revive.h"
#include "run/SpeedManager.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/waypoints/PointsManager.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

namespace {

Ref<ui::Slider> loadingBar;

void BuildStartUp() {
    auto* init = GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
    init->citySceneNames = {"City", "Roof", "Mine"};
    init->raceSceneName = "Race";

    GameObject* loading = GameObject::Create("Loading");
    GameObject* bar = GameObject::Create("Bar", loading->transform());
    auto* slider = bar->AddComponent<ui::Slider>();
    loadingBar = slider;
    loading->AddComponent<LoadScene>()->slider = slider;
}

// The run's world, created in the order in which its start-up reads each other.
void BuildWorld() {
    // Swipes are measured in world units before the UI camera, which sees the whole screen.
    auto* uiCamera = GameObject::Create("UICamera")->AddComponent<Camera>();
    uiCamera->SetFieldOfView(60.0f);
    UIScreenController::mainCamera = uiCamera;

    GameObject::Create("TrackController")->AddComponent<TrackController>();
    auto* speeds = GameObject::Create("Speeds")->AddComponent<SpeedManager>();
    // The race bands: a race of 10000 units takes 70 to 80 s at the race band's top.
    speeds->raceSpeed.EndlessReset(100.0f, 135.0f, 3.0f);
    speeds->sprintSpeed.EndlessReset(170.0f, 190.0f, 2.0f);
    speeds->highSpeed.EndlessReset(160.0f, 175.0f, 1.0f);
    speeds->lowSpeed.EndlessReset(95.0f, 100.0f, 1.0f);

    // The runner, its volumes and effects; tutorial zones and triggers know it by its name "Character".
    GameObject* runner = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Runner"));
    runner->SetName("Character");

    // The movement states with their authored curves, chest and head-start groups.
    Object::Instantiate(TemplateCache::Load("Prefabs/Characters/States"))->SetName("States");
    GameObject* powerups = GameObject::Create("Powerups");
    powerups->AddComponent<Helmet>();
    powerups->AddComponent<CoinMagnet>();
    powerups->AddComponent<DoubleCoins>();
    powerups->AddComponent<DoubleScore>();
    powerups->AddComponent<Elephant>()->eleGameObject =
        TemplateCache::Load("Prefabs/Characters/ElephantMount");

    Object::Instantiate(TemplateCache::Load("Prefabs/Characters/CameraRig"))->SetName("CameraRig");
    // The thief, parked off the track until a thief piece's trigger starts its chase.
    Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Thief"))->SetName("Thief");

    // The sky and the shared materials the managers' top-menu routines and the track ask for.
    GameObject::Create("Assets")->AddComponent<InitAssets>();

    // The figures behind the menu, made before the managers that start them; the runner walks its own.
    if (GameObject* figures = TemplateCache::Load("Prefabs/TopMenu/TopMenuFigures")) {
        auto* menu = Object::Instantiate(figures)->GetComponent<TopMenuAnimations>();
        if (menu != nullptr && menu->player != nullptr) menu->player->trans = runner->transform();
    }

    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<EndlessManager>();
    managers->AddComponent<RaceManager>();
    managers->AddComponent<Record>();
    auto* revive = managers->AddComponent<Revive>();
    GameObject* reviveEffect = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/ReviveEffect"));
    revive->reviveParticle = reviveEffect->GetComponent<ParticleSystem>();
    reviveEffect->SetActive(false);
    GameObject::Create("Game")->AddComponent<Game>();
    Object::Instantiate(TemplateCache::Load("Prefabs/Managers/Trials"))->SetName("Trials");
}

}  // namespace

namespace GameWorld {

void RegisterScenes() {
    SceneManager::RegisterScene(kMainScene, [](Scene&) {
        BuildStartUp();
        BuildWorld();
    });
    SceneManager::RegisterScene(LoadScene::kUiScene, [](Scene& scene) {
        if (!SceneFile::BuildScene(SceneFile::ScenePath("UI"), scene)) return false;
        // In the game the menus open once loading is done; the UI scene alone (tests) opens nothing.
        for (GameObject* root : scene.GetRootGameObjects())
            if (auto* ui = root->GetComponent<UIScreenController>()) ui->LoadMenuOnStart = true;
        return true;
    });
    // The decoration rooms have no content yet: the current room's scene is empty.
    SceneManager::RegisterScene(std::to_string(Cultivate::DataBase::Instance().currentRoom), [](Scene&) {});
}

ui::Slider* LoadingBar() {
    return loadingBar.Get();
}

}  // namespace GameWorld
