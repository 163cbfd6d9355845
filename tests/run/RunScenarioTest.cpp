#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/CoinMagnet.h"
#include "character/Running.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "core/sound/IngameLoop.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Text.h"
#include "meta/TasksManager.h"
#include "run/ActiveProp.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "run/Revive.h"
#include "run/SaveMeManager.h"
#include "run/StartGameButton.h"
#include "shop/InAppManager.h"
#include "shop/PurchaseHandler.h"
#include "support/RunnerScene.h"
#include "support/UiProbe.h"
#include "track/City.h"
#include "track/SpawnUpgradeManager.h"
#include "track/Track.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "track/Upgrades.h"
#include "track/objects/Coin.h"
#include "track/objects/CoinMagnetPickup.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

constexpr int kHitLayer = 14;
constexpr const char* kKeysButton = "SaveMePopup/Panel/Normal/UseKeys";
constexpr const char* kCancelButton = "SaveMePopup/Panel/Close";

/// A run played the way the game plays it: started by the play button's operation, steered by
/// queued touches, its offers answered by tapping the popup's buttons.
class RunScenarioTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        Upgrades::upgrades.clear();
        Upgrades::upgrades[static_cast<int>(PropType::coinmagnet)].durations = {10.0f};
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        GameDataInfo::Instance().SetTutorialCompleted(true);
        probe = std::make_unique<testsupport::UiProbe>();
    }
    void TearDown() override {
        probe.reset();
        Upgrades::upgrades.clear();
        RunnerSceneTest::TearDown();
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i)
            Frames(1);
        return done();
    }
    Character* Runner() const { return scene.character; }
    bool Dead() const { return scene.game->IsDead(); }
    bool OfferShown() const { return scene.ui->GetCurrentPopupName() == "SaveMePopup"; }
    // After a revive: back in the running state, then through the in-run countdown that holds the
    // time until the player is ready.
    bool RunOnAfterRevive() {
        if (!FramesUntil([&] { return scene.game->IsInRunningMode() && !Dead(); }, 60)) return false;
        Frames(2);
        return FramesUntil([&] { return !scene.game->isGamePaused() && Time::timeScale() == 1.0f; }, 300);
    }

    // The play button's operation, then frames until the intro has handed over to running.
    void StartFromButton() {
        StartGameButton::StartGame_Endless();
        ASSERT_TRUE(
            FramesUntil([&] { return scene.game->IsInRunningMode() && scene.game->IsIntroEnd(); }, 120));
    }
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
    // A barrier across the runner's lane `ahead` units in front of it, as tall as the runner.
    GameObject* Barrier(float ahead) {
        GameObject* go = GameObject::Create("Barrier");
        go->SetTag("HitBarrier");
        go->SetLayer(kHitLayer);
        const Vector3 p = Runner()->transform()->position();
        go->transform()->SetPosition(Vector3(p.x, 5.0f, p.z + ahead));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(12.0f, 10.0f, 4.0f));
        return go;
    }
    // Runs into a barrier until the run ends. The flat street has no track pieces for a revive to
    // clear, so the barrier goes once the runner lies in front of it.
    void Crash() {
        GameObject* barrier = Barrier(30.0f);
        ASSERT_TRUE(FramesUntil([&] { return Dead(); }, 120));
        Object::Destroy(barrier);
    }
    // A coin of the game's template, collectable, standing at (x, 0, z).
    Coin* CoinAt(float x, float z) {
        GameObject* go = Object::Instantiate(TemplateCache::Load("Prefabs/Pickups/Coin"));
        go->SetActive(true);
        go->transform()->SetPosition(Vector3(x, 0.0f, z));
        auto* coin = go->GetComponent<Coin>();
        coin->OnActivate();
        return coin;
    }
    // A coin magnet power-up standing in the runner's lane `ahead` units in front of it.
    CoinMagnetPickup* MagnetAhead(float ahead) {
        GameObject* go = GameObject::Create("CoinMagnet");
        const Vector3 p = Runner()->transform()->position();
        go->transform()->SetPosition(Vector3(p.x, 0.0f, p.z + ahead));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(Vector3(6.0f, 8.0f, 4.0f));
        box->SetCenter(Vector3(0.0f, 4.0f, 0.0f));
        auto* pickup = go->AddComponent<CoinMagnetPickup>();
        pickup->pickupCollider = box;
        pickup->OnActivate();
        return pickup;
    }
    std::shared_ptr<ActiveProp> MagnetTimer() const {
        for (const auto& e : GameStats::Instance().GetActivePowerups())
            if (e->type == PropType::coinmagnet) return e;
        return nullptr;
    }
    std::string PriceShown() const { return probe->GetText(kKeysButton); }

    std::unique_ptr<testsupport::UiProbe> probe;
};

TEST_F(RunScenarioTest, TheCameraFollowsTheRunnerWithinItsOffsetOverATenSecondRun) {
    StartFromButton();
    const CameraConfig& normal = scene.camera->CurrentCameraFollowPlayerConfig().NormalConfig;
    ASSERT_LT(normal.PositionOffset.z, 0.0f);
    Transform* camera = scene.camera->transform();
    const float startZ = Runner()->z;
    float worstZ = 0.0f;
    float worstY = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame == 120) Swipe(Vector2(200.0f, 200.0f), Vector2(0.0f, 200.0f));    // left
        if (frame == 300) Swipe(Vector2(200.0f, 200.0f), Vector2(200.0f, 400.0f));  // a jump
        if (frame == 420) Swipe(Vector2(0.0f, 200.0f), Vector2(200.0f, 200.0f));    // back right
        Frames(1);
        const Vector3 runner = Runner()->transform()->position();
        worstZ = std::max(worstZ, std::fabs(camera->position().z - (runner.z + normal.PositionOffset.z)));
        if (Runner()->IsGrounded.Value())
            worstY = std::max(worstY, std::fabs(camera->position().y - (runner.y + normal.PositionOffset.y)));
        ASSERT_FALSE(Dead());
    }
    // Within the shake's small wander of the authored offset, all the way.
    EXPECT_LT(worstZ, 1.0f);
    EXPECT_LT(worstY, 3.0f);
    EXPECT_GT(Runner()->z - startZ, 1000.0f);
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::Normal);
    EXPECT_EQ(Runner()->trackIndex, 1);
}

TEST_F(RunScenarioTest, ARampTakesTheRunnerUpOntoItsTrainsRoofAndOn) {
    StartFromButton();
    // The content's ramp with its train, from a piece of the start city, in the runner's lane ahead.
    GameObject* piece = Object::Instantiate(TemplateCache::Load("Prefabs/Track/City/City_S0_N02"));
    Transform* ramp = piece->transform()->Find("rampTrain");
    ASSERT_NE(ramp, nullptr);
    const Vector3 p = Runner()->transform()->position();
    ramp->SetParent(nullptr);
    ramp->SetPosition(Vector3(p.x, 0.0f, p.z + 60.0f));
    Object::Destroy(piece);
    const float rampZ = p.z + 60.0f;
    // Up the slope (30 long) onto the roof (60 long, 20 high), along it and down at its end.
    float roofY = 0.0f;
    ASSERT_TRUE(FramesUntil([&] {
        const Vector3 at = Runner()->transform()->position();
        if (at.z > rampZ + 45.0f && at.z < rampZ + 85.0f) roofY = std::max(roofY, at.y);
        return Dead() || at.z > rampZ + 140.0f;
    }));
    EXPECT_FALSE(Dead()) << scene.character->lastHitTag;
    EXPECT_NEAR(roofY, 20.0f, 1.0f);
    EXPECT_LT(Runner()->transform()->position().y, 1.0f);
}

TEST_F(RunScenarioTest, ACrashLeftAloneEndsInTheGameOverScreenOnceTheOfferRunsOut) {
    StartFromButton();
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120));
    EXPECT_EQ(PriceShown(), "2");
    // A tap on cancel in the clock's first half second is not taken.
    ASSERT_TRUE(probe->Click(kCancelButton));
    EXPECT_TRUE(OfferShown());
    int frames = 0;
    while (frames < 60 * 10 && scene.ui->GetTopScreenName() != "EndlessGameoverUI") {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
    EXPECT_GE(frames, 60 * 5 - 2);  // the offer's five seconds ran out first
    EXPECT_FALSE(OfferShown());
    ASSERT_TRUE(FramesUntil([&] { return scene.game->IsInTopMenu.Value(); }, 10));
    EXPECT_FALSE(scene.game->IsInGame.Value());
}

TEST_F(RunScenarioTest, ACoinMagnetPickedUpInARunPullsCoinsFromTheSideLanes) {
    StartFromButton();
    MagnetAhead(40.0f);
    ASSERT_TRUE(FramesUntil([&] { return scene.coinMagnet->IsActive; }, 60));
    ASSERT_NE(scene.model->meshCoinMagnet, nullptr);
    EXPECT_TRUE(scene.model->meshCoinMagnet->activeSelf());
    const float z = Runner()->transform()->position().z;
    std::vector<Coin*> coins;
    for (int i = 0; i < 5; ++i) {
        coins.push_back(CoinAt(-20.0f, z + 100.0f + 30.0f * static_cast<float>(i)));
        coins.push_back(CoinAt(20.0f, z + 100.0f + 30.0f * static_cast<float>(i)));
    }
    Seconds(3.0f);
    const GameStats& stats = GameStats::Instance();
    EXPECT_EQ(stats.coinsCoinMagnet(), 10);
    EXPECT_EQ(stats.coins(), 10);
    for (Coin* c : coins)
        EXPECT_FALSE(c->canPickup);
    EXPECT_EQ(Runner()->trackIndex, 1);  // the runner never left the middle lane
}

TEST_F(RunScenarioTest, APausedMagnetKeepsItsTimeAndPullsNothing) {
    StartFromButton();
    MagnetAhead(40.0f);
    ASSERT_TRUE(FramesUntil([&] { return scene.coinMagnet->IsActive; }, 60));
    Seconds(1.0f);
    const std::shared_ptr<ActiveProp> timer = MagnetTimer();
    ASSERT_NE(timer, nullptr);
    // The helmet's magnet mode holds the magnet, as the modes that pause attachments do.
    scene.game->Attachment()->PauseInHelmetMagentMode();
    ASSERT_TRUE(scene.coinMagnet->isPause());
    const float left = timer->timeLeft;
    const float z = Runner()->transform()->position().z;
    Coin* aside = CoinAt(20.0f, z + 120.0f);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(timer->timeLeft, left);
    EXPECT_FALSE(scene.model->meshCoinMagnet->activeSelf());
    EXPECT_TRUE(aside->canPickup);  // passed by, not pulled
    scene.game->Attachment()->Continue();
    Seconds(left - 0.2f);
    EXPECT_TRUE(scene.coinMagnet->IsActive);
    Seconds(0.5f);
    EXPECT_FALSE(scene.coinMagnet->IsActive);
    EXPECT_EQ(MagnetTimer(), nullptr);
}

/// The same with the game's sound manager and its music.
class TopMenuScenarioTest : public RunScenarioTest {
protected:
    void SetUp() override {
        RunScenarioTest::SetUp();
        GameObject* root = GameObject::Create("SoundManager");
        root->SetActive(false);
        music = GameObject::Create("IngameLoop", root->transform())->AddComponent<IngameLoop>();
        music->decorateBgClip = std::make_shared<AudioClip>("decorate", 60.0f);
        music->cityBgClip = std::make_shared<AudioClip>("city", 60.0f);
        root->AddComponent<SoundManager>();
        root->SetActive(true);
    }
    IngameLoop* music = nullptr;
};

TEST_F(TopMenuScenarioTest, AfterARunTheTopMenuPlaysTheDecorateMusicWithTheTopMenuCamera) {
    const Vector3 menuView = scene.camera->topMenuCameraState.Position;
    StartFromButton();
    EXPECT_TRUE(AudioDevice::IsPlaying("city"));
    EXPECT_NE(scene.camera->transform()->position(), menuView);
    Seconds(2.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120));
    Seconds(0.6f);
    ASSERT_TRUE(probe->Click(kCancelButton));
    ASSERT_TRUE(FramesUntil([&] { return scene.game->IsInTopMenu.Value(); }, 60));
    EXPECT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
    Frames(2);
    EXPECT_EQ(music->backgroundMusic->clip()->name(), "decorate");
    EXPECT_TRUE(AudioDevice::IsPlaying("decorate"));
    EXPECT_FALSE(AudioDevice::IsPlaying("city"));
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::TopMenu);
    EXPECT_EQ(scene.camera->transform()->position(), menuView);
}

TEST_F(RunScenarioTest, AKeysTapWithTooFewKeysAsksTheShopForThemAndKeepsTheOffer) {
    GameDataInfo::Instance().SetAmountOfKeys(0);
    const size_t asked = PurchaseHandler::Instance().keyRequests().size();
    StartFromButton();
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120));
    ASSERT_TRUE(probe->Click(kKeysButton));
    ASSERT_EQ(PurchaseHandler::Instance().keyRequests().size(), asked + 1);
    EXPECT_EQ(PurchaseHandler::Instance().keyRequests().back(), 2);
    const InAppManager::PopupData* asking = InAppManager::instance()->GetPopupData();
    ASSERT_NE(asking, nullptr);
    EXPECT_EQ(asking->type, InAppDataType::Key);
    EXPECT_EQ(asking->amount, 0);
    EXPECT_NE(asking->popupDescription.find("<color=#FC8800>2</color>"), std::string::npos);
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 0);
}

TEST_F(RunScenarioTest, ASecondRunInTheSameProcessIsOfferedTheSaveMeAtTwoKeysAgain) {
    GameDataInfo::Instance().SetAmountOfKeys(100);
    std::vector<int> spent;
    TasksManager::Instance().onPlayerDidThis.Add(this, [&](TaskTarget target, int amount) {
        if (target == TaskTarget::SpendKeys) spent.push_back(amount);
    });
    StartFromButton();
    // Five revives bought with keys, at 2, 4, 8, 16 and 32, each told to the tasks at its price.
    for (int price : {2, 4, 8, 16, 32}) {
        Seconds(1.0f);
        Crash();
        ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120)) << price;
        EXPECT_EQ(PriceShown(), std::to_string(price));
        ASSERT_TRUE(probe->Click(kKeysButton));
        ASSERT_TRUE(RunOnAfterRevive()) << price;
    }
    EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 100 - 62);
    TasksManager::Instance().onPlayerDidThis.Remove(this);
    EXPECT_EQ(spent, (std::vector<int>{2, 4, 8, 16, 32}));
    // The sixth crash is offered nothing: a tap goes on to the game-over screen.
    Seconds(1.0f);
    Crash();
    Seconds(1.2f);
    EXPECT_FALSE(OfferShown());
    probe->TapAt(Vector2(200.0f, 200.0f));
    ASSERT_TRUE(FramesUntil([&] { return scene.game->IsInTopMenu.Value(); }, 120));
    ASSERT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
    // The first run is a new best: its popup goes first.
    ASSERT_EQ(scene.ui->GetCurrentPopupName(), "HighScorePopup");
    ASSERT_TRUE(probe->Click("HighScorePopup/Panel/Close"));
    Frames(2);

    // The game-over screen's play button starts the next run.
    StartGameButton::StartGameFromGameOver_Endless();
    ASSERT_TRUE(FramesUntil([&] { return scene.game->IsInRunningMode() && scene.game->IsIntroEnd(); }, 120));
    Seconds(1.0f);
    Crash();
    ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120));
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
    EXPECT_EQ(PriceShown(), "2");
}

/// A run on the content pack's own cities, where a revive clears real track pieces.
class ContentRunScenarioTest : public RunScenarioTest {
protected:
    void SetUp() override {
        RunScenarioTest::SetUp();
        Object::DestroyImmediate(scene.street->gameObject());
        scene.street = nullptr;
        for (const char* name : {"City", "Roof", "Mine", "Race"})
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
        SpawnUpgradeManager::Instance().randomGen = RandomSource(3u);
    }

    // Whether a solid obstacle stands in lane x within [z0, z1).
    static bool ObstacleInLane(float laneX, float z0, float z1) {
        for (Collider* c : Object::FindObjectsOfType<Collider>(false)) {
            if (c->isTrigger() || !c->isActiveAndEnabled() || c->gameObject()->layer() != kHitLayer) continue;
            const Bounds b = c->bounds();
            if (b.max().y < 0.0f || b.min().y > 20.0f) continue;
            if (b.max().x < laneX - 2.0f || b.min().x > laneX + 2.0f) continue;
            if (b.max().z >= z0 && b.min().z < z1) return true;
        }
        return false;
    }
};

TEST_F(ContentRunScenarioTest, ARevivedRunnerGoesOnFromItsRevivePositionOnAClearLane) {
    GameDataInfo::Instance().SetAmountOfKeys(10);
    StartFromButton();
    // Without a swipe the runner meets the first obstacle in its lane.
    ASSERT_TRUE(FramesUntil([&] { return Dead(); }, 60 * 60));
    const float crashZ = Runner()->z;
    ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120));
    float revivedZ = -1.0f;
    int revivedLane = -1;
    Revive::Instance()->OnRevive.Add(this, [&] {
        revivedZ = Runner()->z;
        revivedLane = Runner()->trackIndex;
    });
    ASSERT_TRUE(probe->Click(kKeysButton));
    ASSERT_TRUE(FramesUntil([&] { return revivedZ >= 0.0f; }, 60));
    Revive::Instance()->OnRevive.Remove(this);
    EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 8);
    // Where it fell (or at the piece's checkpoint after water), with its lane cleared ahead.
    EXPECT_NEAR(revivedZ, crashZ, 40.0f);
    const float laneX = Runner()->transform()->position().x;
    EXPECT_FALSE(ObstacleInLane(laneX, revivedZ - 5.0f, revivedZ + 200.0f));
    ASSERT_TRUE(RunOnAfterRevive());
    Seconds(1.5f);
    EXPECT_FALSE(Dead());
    EXPECT_EQ(Runner()->trackIndex, revivedLane);
    EXPECT_GT(Runner()->z, revivedZ + 100.0f);
}

TEST_F(ContentRunScenarioTest, TheIntroTakesTheSkyOfTheCityWhenTheRunnerPassesTen) {
    GameObject* holder = GameObject::Create("Theme");
    holder->SetActive(false);
    InitAssets* assets = holder->AddComponent<InitAssets>();
    holder->SetActive(true);
    assets->fogGradientTop = Color(0.0f, 0.0f, 0.0f, 1.0f);
    StartGameButton::StartGame_Endless();
    bool passed = false;
    for (int i = 0; i < 120 && !scene.game->IsIntroEnd(); ++i) {
        Frames(1);
        EXPECT_TRUE(scene.running->intro || Runner()->z > 10.0f);
        passed = passed || Runner()->z > 10.0f;
    }
    ASSERT_TRUE(scene.game->IsIntroEnd());
    EXPECT_TRUE(passed);
    const City* city = scene.track->GetCurrentCity();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(assets->fogGradientTop, city->fogGradientTop);
}

TEST_F(RunScenarioTest, AReviveAfterAFallIntoWaterStartsFromThePiecesCheckpoint) {
    GameDataInfo::Instance().SetAmountOfKeys(10);
    // A piece over water whose checkpoint stands 120 units in, in the right lane.
    GameObject* go = GameObject::Create("WaterPiece");
    go->SetActive(false);
    auto* piece = go->AddComponent<TrackPieceEditor>();
    piece->zSize = 2000.0f;
    piece->isNoBridgePiece = true;
    piece->CheckPoints = {{1, 0.1f, 20.0f}, {2, 0.1f, 120.0f}};
    go->SetActive(true);
    StartFromButton();
    scene.track->activeTrackPieces.push_back(piece);
    Seconds(1.5f);  // past the second checkpoint
    ASSERT_EQ(Runner()->OnTrackPiece, piece);
    GameObject* water = GameObject::Create("water");
    water->SetTag("FallIntoWater");
    water->SetLayer(kHitLayer);
    const Vector3 p = Runner()->transform()->position();
    water->transform()->SetPosition(Vector3(p.x, 2.0f, p.z + 20.0f));
    auto* box = water->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(Vector3(12.0f, 4.0f, 10.0f));
    ASSERT_TRUE(FramesUntil([&] { return Dead(); }, 60));
    Object::Destroy(water);
    EXPECT_EQ(scene.endless->hitType, BasePlayer::CriticalHitType::FallIntoWater);
    ASSERT_TRUE(FramesUntil([&] { return OfferShown(); }, 120));
    ASSERT_TRUE(probe->Click(kKeysButton));
    ASSERT_TRUE(FramesUntil([&] { return scene.game->IsInRunningMode(); }, 60));
    EXPECT_EQ(Runner()->trackIndex, 2);
    EXPECT_NEAR(Runner()->transform()->position().x, 20.0f, 0.5f);
    EXPECT_NEAR(Runner()->z, 120.0f, 5.0f);
    std::erase(scene.track->activeTrackPieces, piece);
}

}  // namespace
