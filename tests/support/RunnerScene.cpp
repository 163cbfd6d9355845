/*
 * Assembles a playable scene in code for tests and clears up the statics around it.
 * `RunnerSceneTest` drives it: set-up runs the base set-up, clears the statics, calls `Build` and
 * runs one frame, after which `StartRun` can begin a run. `Build` goes from the surroundings to
 * the runner, then to states, power-ups and managers, and ends with the `Game` object. The scene's
 * pointers do not own what they point to, while the statics belong to the process and carry over
 * between tests unless `Clear` resets them.
 */
#include "support/RunnerScene.h"

#include <new>

#include "character/BoundJump.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/CoinMagnet.h"
#include "character/Die.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/OutController.h"
#include "character/RacePlayerRendering.h"
#include "character/Running.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "character/Swing.h"
#include "character/TraversingCity.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/UIScreen.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/RaceManager.h"
#include "run/Revive.h"
#include "run/SaveMeManager.h"
#include "run/Speed.h"
#include "run/SpeedManager.h"
#include "track/SpawnUpgradeManager.h"
#include "track/Track.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace testsupport {

void RunnerScene::Build() {
    // A square 400-pixel view at 90 degrees: two units in front of it, 100 pixels are one unit.
    auto* uiCamera = GameObject::Create("UICamera")->AddComponent<Camera>();
    // The rectangle is given in fractions of the screen, so the view stays 400 pixels square at
    // other resolutions: on a screen 800 wide the width is 0.5. At distance two, half the view is
    // 2 * tan(45°) = 2 units, so 4 units fill the 400 pixels.
    uiCamera->SetRect(Rect(0.0f, 0.0f, 400.0f / static_cast<float>(ui::UIScreen::width()),
                           400.0f / static_cast<float>(ui::UIScreen::height())));
    uiCamera->SetFieldOfView(90.0f);
    UIScreenController::mainCamera = uiCamera;
    floor = GameObject::Create("Floor");
    floor->SetTag("Ground");
    // The box is one unit tall and centred half a unit below zero, which puts its top at y 0,
    // where the lanes lie. Centred at z 50000 with a length of 100000, it reaches from z 0 to z
    // 100000.
    floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 50000.0f));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 100000.0f));

    track = GameObject::Create("Track")->AddComponent<TrackController>();
    // A street of the start city with its lanes at x -20, 0 and 20 on the ground.
    GameObject* street = GameObject::Create("Street");
    // Stays inactive until the track has its city name and both lane ends, so that activating it
    // finds these fields filled in.
    street->SetActive(false);
    GameObject* left = GameObject::Create("Left", street->transform());
    left->transform()->SetPosition(Vector3(-20.0f, 0.0f, 0.0f));
    GameObject* right = GameObject::Create("Right", street->transform());
    right->transform()->SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    Track* streetTrack = street->AddComponent<Track>();
    streetTrack->cityName = "City";
    streetTrack->trackLeft = left->transform();
    streetTrack->trackRight = right->transform();
    street->SetActive(true);
    track->mainTrack = streetTrack;
    this->street = streetTrack;
    speeds = GameObject::Create("Speeds")->AddComponent<SpeedManager>();

    // The game's runner: its controller, speed, rendering, hit capsule, volumes and effects.
    GameObject* runner = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Runner"));
    runner->SetName("Runner");
    speed = runner->GetComponent<Speed>();
    rendering = runner->GetComponent<RacePlayerRendering>();
    character = runner->GetComponent<Character>();

    GameObject* states = GameObject::Create("States");
    running = states->AddComponent<Running>();
    states->AddComponent<Flypack>();
    states->AddComponent<SpringJump>();
    states->AddComponent<BoundJump>();
    die = states->AddComponent<Die>();
    states->AddComponent<TraversingCity>();
    states->AddComponent<SpeedUp>();
    states->AddComponent<Swing>();
    states->AddComponent<OutController>();
    GameObject* powerups = GameObject::Create("Powerups");
    helmet = powerups->AddComponent<Helmet>();
    coinMagnet = powerups->AddComponent<CoinMagnet>();
    doubleCoins = powerups->AddComponent<DoubleCoins>();
    doubleScore = powerups->AddComponent<DoubleScore>();
    elephant = powerups->AddComponent<Elephant>();
    GameObject* rig = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/CameraRig"));
    camera = rig->GetComponentInChildren<CharacterCamera>();
    ui = GameObject::Create("UI")->AddComponent<UIScreenController>();
    ui->PushScreen("IngameUI");
    GameObject* managers = GameObject::Create("Managers");
    endless = managers->AddComponent<EndlessManager>();
    race = managers->AddComponent<RaceManager>();
    revive = managers->AddComponent<Revive>();
    GameObject* reviveEffect = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/ReviveEffect"));
    revive->reviveParticle = reviveEffect->GetComponent<ParticleSystem>();
    reviveEffect->SetActive(false);
    // Comes after the states, power-ups and managers because it binds them. The model and
    // animation can be read only below this line; read earlier, they would not yet come from the
    // runner's template.
    game = GameObject::Create("Game")->AddComponent<Game>();
    // The run controller's creation initialises the runner, which makes its model from the template.
    model = rendering->characterModel;
    animation = rendering->characterAnimation;
}

// Runs both before `Build` and after the test: the first call removes what an earlier test left
// behind, the second keeps this test's values from the next one. It must not run between `Build`
// and the test, as it would null the `mainCamera` that `Build` sets.
void RunnerScene::Clear() {
    UIScreenController::mainCamera = nullptr;
    UIScreenController::isGetBtnPressed = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    Helmet::isActive = false;
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 2;
    SaveMeManager::_numOfUseSaveMe = 0;
    Game::intervalAdd = 0;
    Game::TryOrVideo_3 = 0;
    Game::alreadyWatchTryRole = false;
    Game::alreadyWatchVideo = false;
    Time::SetTimeScale(1.0f);
    Input::Reset();
}

void RunnerScene::FreshSpawnChoice() {
    SpawnUpgradeManager& manager = SpawnUpgradeManager::Instance();
    // The manager has no const or reference members: the new object takes the old one's place.
    manager.~SpawnUpgradeManager();
    // Built at the same address, so references obtained earlier from `Instance()` stay usable.
    // Nothing may touch the manager between the destructor call and this line.
    new (&manager) SpawnUpgradeManager();
}

float RunnerScene::ControllerHeight() const {
    // Needs `Build` to have run: `character` is null until then.
    return character->GetComponent<CharacterController>()->height();
}

void RunnerSceneTest::SetUp() {
    EngineTest::SetUp();
    RunnerScene::Clear();
    scene.Build();
    Frames(1);
}

void RunnerSceneTest::TearDown() {
    RunnerScene::Clear();
    EngineTest::TearDown();
}

void RunnerSceneTest::StartRun() {
    scene.game->StartNewRun(true);
    // The loop gives up after 240 frames without reporting it, so a test that depends on the
    // running state has to check it.
    for (int i = 0; i < 240 && !(scene.game->IsInRunningMode() && scene.game->IsIntroEnd()); ++i)
        Frames(1);
    Frames(1);
}

}  // namespace testsupport
