#include <gtest/gtest.h>

#include <set>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "run/InitAssets.h"
#include "track/City.h"
#include "track/TrackTestUtil.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

// Lays 50,000 units of the content pack's track under a runner that moves on every frame, takes a
// flight now and then, and goes through every portal it meets, as the run's states would.
class LongTrackTest : public testsupport::EngineTest, public ::testing::WithParamInterface<uint32_t> {};

struct Seen {
    int cityChanges = 0;
    int specialVisits = 0;
    int flights = 0;
    std::set<std::string> cities;
};

TEST_P(LongTrackTest, Lays50000UnitsWithoutGapHangOrGrowth) {
    // The sky set-up the city changes ask for.
    GameObject::Create("Assets")->AddComponent<InitAssets>();
    TrackController* controller = tracktest::MakeController();
    for (const char* name : {"City", "Roof", "Mine", "Race"})
        ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr);
    Random::InitState(GetParam());
    GameDataInfo::Instance().SetTutorialCompleted(GetParam() % 2 == 0);
    GameDataInfo::Instance().SetHadShowSpecialTrack(false);
    Transform* runner = GameObject::Create("Runner")->transform();
    Debug::ClearCaptured();  // the bare profile's own complaints

    controller->Restart(false);
    runner->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    controller->LayTrackPieces(0.0f);
    // The coin pool grows to the most coins laid at once and keeps them; what it holds is not growth.
    SpawnPool* coins = PoolManager::Instance()->GetSpawnPool("Coin");
    ASSERT_NE(coins, nullptr);
    const auto pooled = [coins] { return coins->activeObject.size() + coins->deactiveObject.size(); };
    const int beforeOne = Object::LiveCount();
    coins->MakeNewObject(static_cast<int>(pooled()));
    const int perCoin = Object::LiveCount() - beforeOne;
    const auto live = [&] { return Object::LiveCount() - perCoin * static_cast<int>(pooled()); };
    const int liveAtStart = live();

    constexpr float kStep = 20.0f;
    Seen seen;
    float travelled = 0.0f;
    float nextFlight = 5000.0f;
    bool wasSpecial = false;
    while (travelled < 50000.0f) {
        float z = runner->position().z + kStep;
        runner->SetPosition(Vector3(0.0f, 0.0f, z));
        travelled += kStep;

        // A portal of an ordinary city takes the runner on to the next city.
        for (TrackPieceEditor* p : controller->ActiveTrackPieces()) {
            const Track* owner = p->transform()->root()->gameObject()->GetComponent<Track>();
            if (p->trackPieceType != TrackPieceType::CityTransition || owner->GetCity()->special) continue;
            if (z < p->transform()->position().z + 60.0f) continue;
            controller->nextTrackOrder = controller->GetCurrentCity()->order == 0 ? 1 : 0;
            const float over = controller->ChangeToNextCity(true);
            controller->SetCharacterPosition(runner, over);
            z = runner->position().z;
            ++seen.cityChanges;
            break;
        }
        if (travelled >= nextFlight && controller->AllowFlypack()) {
            controller->SetLastFlypackSpawnZ(z);
            controller->LayJetpackPieces(z, 3000.0f);
            nextFlight = travelled + 9000.0f;
            ++seen.flights;
        }
        controller->LayTrackPieces(z);
        Engine::Tick(1.0f / 60.0f);

        const bool isSpecial = controller->specialTrack != nullptr;
        if (isSpecial && !wasSpecial) ++seen.specialVisits;
        wasSpecial = isSpecial;
        seen.cities.insert(controller->GetCurrentCity()->cityName);

        const auto& laid = controller->ActiveTrackPieces();
        bool covered = false;
        for (TrackPieceEditor* p : laid)
            covered = covered || p->CheckIfOnTrackPiece(z);
        ASSERT_TRUE(covered) << "no piece under the runner at z " << z << " after " << travelled;
        ASSERT_EQ(tracktest::ContiguityFault(laid), "") << "after " << travelled;
        ASSERT_GT(controller->currentTrackData().trackPieceZ, z + kStep);
        ASSERT_LE(live(), liveAtStart) << "after " << travelled;
    }
    std::string logged;
    for (const LogEntry& e : Debug::Captured())
        if (e.type != LogType::Log) logged += e.text + "\n";
    EXPECT_EQ(logged, "");
    // The run went through everything the generator does.
    EXPECT_GT(seen.cityChanges, 1);
    EXPECT_GT(seen.specialVisits, 0);
    EXPECT_GT(seen.flights, 1);
    EXPECT_EQ(seen.cities, (std::set<std::string>{"City", "Roof", "Mine"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongTrackTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
