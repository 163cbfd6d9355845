#pragma once

#include "support/EngineTest.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class CameraFade;
class Character;
class CharacterCamera;
class CoinMagnet;
class Die;
class DoubleCoins;
class DoubleScore;
class Elephant;
class Helmet;
class Revive;
class UIScreenController;
class CharacterModel;
class EndlessManager;
class Game;
class RaceManager;
class RacePlayerRendering;
class Running;
class Speed;
class SpeedManager;
class Track;
class TrackController;

namespace testsupport {

/// A flat test scene with everything a run needs: a floor, the track, the speed bands, the runner
/// (controller 8 tall, speed, rendering with the authored clip table and model template), the running
/// state, both managers and the run controller, created in the order their start-up reads each other.
/// The UI camera maps 100 pixels to one world unit.
struct RunnerScene {
    engine::GameObject* floor = nullptr;
    TrackController* track = nullptr;
    /// The street the flat scene runs on (a track of the start city without pieces).
    Track* street = nullptr;
    SpeedManager* speeds = nullptr;
    Character* character = nullptr;
    Speed* speed = nullptr;
    RacePlayerRendering* rendering = nullptr;
    CharacterModel* model = nullptr;
    engine::Animation* animation = nullptr;
    Running* running = nullptr;
    EndlessManager* endless = nullptr;
    RaceManager* race = nullptr;
    Game* game = nullptr;
    /// The crash road and the power-up attachments, made before the run controller binds them.
    Die* die = nullptr;
    Revive* revive = nullptr;
    Helmet* helmet = nullptr;
    CoinMagnet* coinMagnet = nullptr;
    DoubleCoins* doubleCoins = nullptr;
    DoubleScore* doubleScore = nullptr;
    Elephant* elephant = nullptr;
    /// The follow camera on its rig, and the screen controller showing "IngameUI".
    CharacterCamera* camera = nullptr;
    UIScreenController* ui = nullptr;

    /// Builds the scene (call after the engine was reset).
    void Build();
    /// Clears the statics the scene set.
    static void Clear();
    /// Makes the power-up spawn choice anew from the loaded catalogue and the run controller, as its
    /// first use in a process does: it lives for the whole process, so an earlier test's weights and
    /// distances would otherwise carry over (call after the catalogue is loaded and the scene built).
    static void FreshSpawnChoice();
    /// The runner's controller height.
    float ControllerHeight() const;
};

/// An engine test with a runner scene, built at set-up and run past its first frame.
class RunnerSceneTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Starts an endless run and runs it until the running state is current and its intro has ended.
    void StartRun();
    RunnerScene scene;
};

}  // namespace testsupport
