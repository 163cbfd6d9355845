#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "online/ServerManager.h"
#include "online/services/ImageManager.h"
#include "online/ui/HighestScoreHelper.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "support/UiProbe.h"
#include "ui/UiFixture.h"

namespace {

using State = HighestScoreHelper::AnimatingState;

constexpr const char* kMarker = "UIRoot/ScreenCanvas/IngameUI/HighScore";

// The in-run screen over a run controller: built-in targets 300 and 100, then the week's global list
// "g3" (700, no user record), "g1" (500, "Ann" with a kept picture) and "g2" (400).
struct TopRunMarkerTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    HighestScoreSystem* system = nullptr;
    HighestScoreHelper* marker = nullptr;
    std::shared_ptr<engine::Texture2D> annPicture = std::make_shared<engine::Texture2D>(16, 16);

    void SetUp() override {
        UiFixture::SetUp();
        system = HighestScoreSystem::Instance();
        system->topRuns_AI.clear();
        for (int score : {300, 100}) {
            auto ai = std::make_shared<TopRun>("ai" + std::to_string(score));
            ai->highestScore = score;
            system->topRuns_AI.push_back(ai);
        }
        Network::ServerManager& server = Network::ServerManager::Instance();
        system->Clear();
        for (auto [id, score] : {std::pair{"g3", 700}, std::pair{"g1", 500}, std::pair{"g2", 400}}) {
            auto global = std::make_shared<TopRun>(id);
            global->highestScore = score;
            server.AddGlobalTopRun(global);
            system->Add(id);
        }
        server.GetTopRunInfo("g1")->playerName = "Ann";
        server.GetTopRunInfo("g1")->pictureUrl = "https://pics.example/ann.png";
        ImageManager::Instance().Add("https://pics.example/ann.png", annPicture);
    }
    // Opens the in-run screen and plays the run controller's intro event.
    void StartRun() {
        GameStats::Instance().Reset();
        ui->PushScreen("IngameUI");
        marker = engine::Object::FindObjectOfType<HighestScoreHelper>(true);
        ASSERT_NE(marker, nullptr);
        game->OnIntroRun.Invoke();
    }
    // Runs to `meters` (the in-run screen turns them into score) and plays `frames` frames.
    void RunTo(int meters, int frames = 2) {
        GameStats::Instance().meters = static_cast<float>(meters);
        Frames(frames);
        ASSERT_EQ(GameStats::Instance().score(), meters);
    }
    std::string Name() const { return probe.GetText(std::string(kMarker) + "/Name"); }
    std::string Points() const { return probe.GetText(std::string(kMarker) + "/Points"); }
    bool HeadShown() const { return probe.Find(std::string(kMarker) + "/Head")->activeSelf(); }
    int Beaten() const { return system->lastBeatenTopRun ? system->lastBeatenTopRun->highestScore : -1; }
};

TEST_F(TopRunMarkerTest, BeforeTheTutorialEndsTheMarkerNeverShowsNorChecks) {
    GameDataInfo::Instance().SetTutorialCompleted(false);
    StartRun();
    RunTo(50, 40);
    RunTo(1000, 40);
    EXPECT_EQ(marker->currentAnimationState, State::OffScreen);
    EXPECT_FALSE(marker->InOutAnimation->isPlaying());
    EXPECT_EQ(system->lastBeatenTopRun, nullptr);
    EXPECT_EQ(system->rankId, 1);
    EXPECT_TRUE(system->isAI);
}

TEST_F(TopRunMarkerTest, TheMarkerSlidesInCountsDownAndComesBackWithEachNextTarget) {
    GameDataInfo::Instance().SetTutorialCompleted(true);
    StartRun();
    EXPECT_EQ(marker->currentAnimationState, State::AnimatingIn);
    EXPECT_TRUE(marker->InOutAnimation->IsPlaying(HighestScoreHelper::kInClip));
    EXPECT_EQ(Name(), "ai100");
    EXPECT_EQ(Points(), "100");
    EXPECT_FALSE(HeadShown());
    RunTo(40, 31);
    EXPECT_EQ(marker->currentAnimationState, State::OnScreen);
    EXPECT_EQ(Points(), "60");

    struct Step {
        int meters;        // the score the run reaches
        const char* name;  // the next target's name once the marker is back
        const char* points;
        bool head;
        int beaten;
    };
    const Step steps[] = {
        {150, "ai300", "150", false, 100},
        // 400 lies within the least lead of 350 and is passed unbeaten; Ann's picture is kept.
        {350, "Ann", "150", true, 300},
        // A user without a record is named by the user id.
        {550, "g3", "150", false, 500},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.meters);
        RunTo(s.meters);
        EXPECT_EQ(marker->currentAnimationState, State::AnimatingOut);
        EXPECT_TRUE(marker->InOutAnimation->IsPlaying(HighestScoreHelper::kOutClip));
        EXPECT_EQ(Points(), "0");
        EXPECT_EQ(Beaten(), s.beaten);
        Frames(31);
        EXPECT_EQ(marker->currentAnimationState, State::AnimatingIn);
        EXPECT_EQ(Name(), s.name);
        EXPECT_EQ(Points(), s.points);
        EXPECT_EQ(HeadShown(), s.head);
        Frames(31);
        EXPECT_EQ(marker->currentAnimationState, State::OnScreen);
    }
    auto* head = probe.Find(std::string(kMarker) + "/Head")->GetComponent<engine::ui::RawImage>();
    EXPECT_EQ(head->texture(), nullptr);

    // Past the last target the marker stays out with "0".
    RunTo(900, 60);
    EXPECT_EQ(marker->currentAnimationState, State::OffScreen);
    EXPECT_TRUE(marker->_passedHighScore);
    EXPECT_EQ(Points(), "0");
    EXPECT_EQ(Beaten(), 700);

    // The next run's intro starts the walk and the marker again.
    game->OnIntroRun.Invoke();
    EXPECT_EQ(system->lastBeatenTopRun, nullptr);
    EXPECT_EQ(GameStats::Instance().score(), 0);
    EXPECT_EQ(marker->currentAnimationState, State::AnimatingIn);
    EXPECT_EQ(Name(), "ai100");
    EXPECT_EQ(Points(), "100");
}

}  // namespace
