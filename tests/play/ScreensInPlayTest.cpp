#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character/CameraFade.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Flypack.h"
#include "character/TraversingCity.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "online/NetworkConnect.h"
#include "play/MoveReader.h"
#include "play/PlayFixture.h"
#include "play/PlaySession.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/SaveMePopup.h"
#include "support/GameServer.h"
#include "support/UiProbe.h"
#include "track/City.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/SlideinPowerupButton.h"
#include "ui/widgets/SwipeDir.h"

// What a player meets on the screens of the game as the executable builds it: its own scenes and
// templates, played frame by frame, on a fresh and on a returning player's data folder.

namespace {

using playtest::Options;
using playtest::PlayTest;
using playtest::ReturningTest;

constexpr const char* kSaveMe = "UIRoot/PopupCanvas/SaveMePopup/Panel/";
constexpr const char* kIngame = "UIRoot/ScreenCanvas/IngameUI/";

std::string CurrentPopup() {
    UIScreenController* ui = UIScreenController::Instance();
    return ui != nullptr ? ui->GetCurrentPopupName() : "";
}

TEST_F(PlayTest, TheTutorialHintSlowsTheWorldUntilTheSwipeAndTheRunnerStandsClearOfTheBlocker) {
    testsupport::TempDir data;
    PlayOptions options = Options(3, data.path(), 20000);
    options.autopilot = false;
    // A new player who takes ten moves' time to answer the first hint.
    std::istringstream typed("\n\n\n\n\n\n\n\n\n\nup\n");
    MoveReader moves(typed);
    PlaySession session(options, &moves, nullptr);
    ASSERT_TRUE(session.Boot()) << session.error();
    std::vector<float> scales;
    std::vector<float> zs;
    float scaleAfter = -1.0f;
    float highestAfter = 0.0f;
    float furthest = 0.0f;
    while (session.Frame()) {
        Game* game = Game::Instance();
        if (game == nullptr || game->character == nullptr) continue;
        const engine::Vector3 p = game->character->transform()->position();
        if (game->tutorialPause && game->tutorialEnableDir == SwipeDir::Up) {
            scales.push_back(engine::Time::timeScale());
            zs.push_back(p.z);
        } else if (!scales.empty()) {
            if (scaleAfter < 0.0f) scaleAfter = engine::Time::timeScale();
            highestAfter = std::max(highestAfter, p.y);
        }
        furthest = std::max(furthest, p.z);
    }
    const RunSummary summary = session.Summary();
    EXPECT_EQ(session.error(), "");
    ASSERT_GT(scales.size(), 60u) << "the hint waited less than a second for the swipe";
    // Real time: the world slows as 1 - sqrt(f) over the hint clip's second, then stays nearly still.
    EXPECT_NEAR(scales[15], 0.5f, 0.06f);
    EXPECT_LT(scales[59], 0.1f);
    for (size_t i = 1; i < scales.size(); ++i)
        EXPECT_LE(scales[i], scales[i - 1]) << "frame " << i << " of the hint";
    // The runner ran on into the hold and stood clear of the jump blocker (at z 114).
    EXPECT_EQ(zs.back(), zs[zs.size() - 10]);
    EXPECT_LT(zs.back() + 2.1f, 105.0f);
    // The swipe up restores the world's pace; the jump clears the blocker and the next hint (the roll)
    // holds the runner, where the typed moves end.
    EXPECT_EQ(scaleAfter, 1.0f);
    EXPECT_GT(highestAfter, 10.0f);
    EXPECT_GT(furthest, 150.0f);
    EXPECT_EQ(summary.crashedInto, "") << summary.Text();
    EXPECT_EQ(summary.stopped, "the moves ended while the tutorial waits for a swipe down") << summary.Text();
}

TEST_F(ReturningTest, AStockedBoosterIsUsedByItsTapAndNothingIsBought) {
    testsupport::TempDir data;
    CopyTo(data);
    PlaySession session(Options(2, data.path(), 20000), nullptr, nullptr);
    ASSERT_TRUE(session.Boot()) << session.error();
    ASSERT_TRUE(session.RunToTopMenu()) << session.error();
    // A score booster in stock, no head start, and coins enough to buy one.
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetUpgradeAmount(PropType::scorebooster, 1);
    profile.SetUpgradeAmount(PropType::headsprint, 0);
    const int coins = profile.GetPowerupPrice(PropType::headsprint) + 100;
    profile.SetAmountOfCoins(coins);
    testsupport::UiProbe probe;
    const std::string booster = std::string(kIngame) + "Powerups/ScoreBooster";
    const std::string buy = std::string(kIngame) + "BuyPowerups/Headstart";
    auto offered = [&](const std::string& path) {
        engine::GameObject* go = probe.Find(path);
        auto* button = go != nullptr ? go->GetComponent<SlideinPowerupButton>() : nullptr;
        return button != nullptr && button->_background != nullptr && button->_background->raycastTarget() &&
               probe.IsVisible(path);
    };
    bool shown = false;
    for (int i = 0; i < 1200 && !shown && session.Frame(); ++i)
        shown = session.Running() && offered(booster) && offered(buy);
    ASSERT_TRUE(shown) << "the run's start never offered the booster and the head start";
    // The springs bring the buttons in; the player taps the booster.
    probe.Frames(30);
    ASSERT_TRUE(probe.Click(booster));
    probe.Frames(2);
    EXPECT_TRUE(GameStats::Instance().scoreBoosterActivated());
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::scorebooster), 0);
    EXPECT_EQ(profile.amountOfCoins(), coins);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::headsprint), 0);
    Game* game = Game::Instance();
    EXPECT_FALSE(game->IsInFlypackMode()) << "a head start was bought";
    EXPECT_TRUE(offered(buy));
}

// A session on `data`, fresh (its first launch, through the tutorial) or a returning player's, played
// with the first of `seeds` for which `until` comes true, stopped there; null when none does.
template <class F>
std::unique_ptr<PlaySession> SessionUntil(bool returning, const std::vector<uint32_t>& seeds,
                                          const testsupport::TempDir& data, F until) {
    for (uint32_t seed : seeds) {
        engine::Engine::Reset();
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        if (returning) ReturningTest::CopyTo(data);
        auto session = std::make_unique<PlaySession>(Options(seed, data.path(), 12000), nullptr, nullptr);
        if (!session->Boot()) return nullptr;
        while (session->Frame())
            if (until(*session)) return session;
    }
    return nullptr;
}

// The first save-me offer of a session, answered by taps: its trial face's close, then a revive.
void AnswerTheFirstOffer(bool returning) {
    testsupport::TempDir data;
    bool rich = false;
    // Seeds whose autopilot crashes soon (on a fresh folder, after the tutorial).
    const std::vector<uint32_t> seeds =
        returning ? std::vector<uint32_t>{8, 36, 38} : std::vector<uint32_t>{9, 8, 13};
    std::unique_ptr<PlaySession> session = SessionUntil(returning, seeds, data, [&rich](PlaySession& s) {
        if (!rich && s.Running()) {
            rich = true;
            GameDataInfo::Instance().SetAmountOfKeys(10);
        }
        return CurrentPopup() == "SaveMePopup";
    });
    ASSERT_NE(session, nullptr) << "no seed's runner crashed";
    // From here the player answers the offer, by taps on what the screen shows.
    testsupport::UiProbe probe;
    SaveMePopup* popup = SaveMePopup::Instance();
    ASSERT_NE(popup, nullptr);
    // The shipped remote setting offers the trial character first.
    ASSERT_TRUE(popup->TryRolePop->activeSelf());
    EXPECT_FALSE(popup->Normal->activeSelf());
    EXPECT_TRUE(probe.IsVisible(std::string(kSaveMe) + "TryRole/Close"));
    // The popup's own decline waits out its first half second on this face too.
    ASSERT_TRUE(probe.Click(std::string(kSaveMe) + "Close"));
    EXPECT_EQ(CurrentPopup(), "SaveMePopup");
    EXPECT_TRUE(popup->TryRolePop->activeSelf());
    probe.Frames(30);
    ASSERT_TRUE(probe.Click(std::string(kSaveMe) + "TryRole/Close"));
    EXPECT_EQ(CurrentPopup(), "SaveMePopup");
    EXPECT_FALSE(popup->TryRolePop->activeSelf());
    EXPECT_TRUE(popup->Normal->activeSelf());
    EXPECT_TRUE(probe.IsVisible(std::string(kSaveMe) + "Normal/Clock"));
    // A reward video is ready: the video shows, with the keys beside it unless their price is the
    // video's (the second offer of a run).
    const bool keys = probe.IsVisible(std::string(kSaveMe) + "Normal/UseKeys");
    ASSERT_TRUE(probe.IsVisible(std::string(kSaveMe) + "Normal/WatchVideo"));
    // The revive it offers brings the runner back, who runs on.
    const int balance = GameDataInfo::Instance().amountOfKeys();
    ASSERT_TRUE(probe.Click(std::string(kSaveMe) + (keys ? "Normal/UseKeys" : "Normal/WatchVideo")));
    for (int i = 0; i < 600 && !CurrentPopup().empty(); ++i)
        probe.Frames(1);
    EXPECT_EQ(CurrentPopup(), "");
    if (keys) {
        EXPECT_LT(GameDataInfo::Instance().amountOfKeys(), balance);
    }
    bool ranOn = false;
    for (int i = 0; i < 600 && !ranOn && session->Frame(); ++i)
        ranOn = session->Running() && Game::Instance()->IsInRunningMode();
    EXPECT_TRUE(ranOn) << session->Summary().Text();
}

TEST_F(ReturningTest, TheTrialFacesCloseTurnsToTheKeysAndVideoFaceWhoseRevivePlaysOn) {
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "fresh");
        AnswerTheFirstOffer(returning);
        engine::Engine::Reset();
    }
}

// The first city change of a session, watched on the runner's camera.
void WatchTheFirstCityChange(bool returning) {
    testsupport::TempDir data;
    // Seeds whose runner takes a portal soon.
    const std::vector<uint32_t> seeds =
        returning ? std::vector<uint32_t>{49, 7, 6, 28} : std::vector<uint32_t>{7, 19, 14};
    std::unique_ptr<PlaySession> session = SessionUntil(returning, seeds, data, [](PlaySession&) {
        Game* game = Game::Instance();
        return game != nullptr &&
               game->GetCharacterState() == static_cast<CharacterState*>(game->traversingCity);
    });
    ASSERT_NE(session, nullptr) << "no seed's runner took a portal";
    ASSERT_NE(CharacterCamera::Instance(), nullptr);
    CameraFade* fade = CharacterCamera::Instance()->GetComponent<CameraFade>();
    ASSERT_NE(fade, nullptr) << "the runner's camera has no fade";
    EXPECT_EQ(TraversingCity::Instance()->cameraFade, fade);
    TrackController* track = TrackController::Instance();
    const std::string before = track->GetCurrentCity()->cityName;
    float tintAtChange = -1.0f;
    float darkest = 1.0f;
    int fadeFrames = 1;  // the traversal's first frame faded already
    bool restored = false;
    while (session->Frame()) {
        if (fade->enabled()) ++fadeFrames;
        darkest = std::min(darkest, fade->Tint());
        if (tintAtChange < 0.0f && track->GetCurrentCity()->cityName != before) tintAtChange = fade->Tint();
        if (tintAtChange >= 0.0f && !fade->enabled() && session->Running()) {
            restored = fade->Tint() == 1.0f;
            break;
        }
    }
    // The city changes under a black screen, and the picture comes back after it.
    EXPECT_EQ(tintAtChange, 0.0f);
    EXPECT_EQ(darkest, 0.0f);
    EXPECT_TRUE(restored);
    EXPECT_NEAR(fadeFrames / 60.0f, 0.9f, 3.0f / 60.0f);
}

TEST_F(ReturningTest, ACityChangeFadesToBlackAndBackWhileTheRunnerMoves) {
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "fresh");
        WatchTheFirstCityChange(returning);
        engine::Engine::Reset();
    }
}

TEST_F(PlayTest, TheEndlessIntroPansTheCameraAndBlendsItsViewToTheRunsOverThePan) {
    for (const bool returning : {false, true}) {
        testsupport::TempDir data;
        if (returning) {
            // A folder whose player has run before.
            PlaySession first(Options(2, data.path(), 20000), nullptr, nullptr);
            first.Play();
            engine::Engine::Reset();
        }
        PlaySession session(Options(2, data.path(), 3000), nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        std::vector<float> views;
        bool panned = false;
        float atRun = 0.0f;
        float normal = 0.0f;
        while (session.Frame()) {
            Game* game = Game::Instance();
            CharacterCamera* camera = CharacterCamera::Instance();
            if (game == nullptr || camera == nullptr || camera->Camera() == nullptr) continue;
            if (game->IsInGame.Value() && !game->IsInRunningMode()) {
                // From the frame the camera's pan starts to the running state's first.
                panned =
                    panned || (camera->Animation() != nullptr && camera->Animation()->IsPlaying("startPan"));
                if (panned) views.push_back(camera->Camera()->fieldOfView());
            } else if (panned) {
                atRun = camera->Camera()->fieldOfView();
                normal = camera->CurrentCameraFollowPlayerConfig().NormalConfig.cameraFOV;
                break;
            }
        }
        SCOPED_TRACE(returning ? "returning" : "fresh");
        EXPECT_TRUE(panned);
        // The pan lasts its clip's second, over which the view blends linearly to the run's.
        ASSERT_GE(views.size(), 55u);
        ASSERT_LE(views.size(), 65u);
        const float start = views.front();
        const float end = normal / 720.0f * 1280.0f;
        EXPECT_NEAR(atRun, end, 0.01f);
        EXPECT_NEAR(views[views.size() / 2], (start + end) * 0.5f, std::fabs(end - start) * 0.06f + 0.01f);
        for (size_t i = 1; i < views.size(); ++i)
            EXPECT_LE(std::fabs(end - views[i]), std::fabs(end - views[i - 1]) + 1e-4f) << i;
        engine::Engine::Reset();
    }
}

TEST_F(PlayTest, ANewBestSetOnlineLightsTheMenusRedDotOnAFreshAndAReturningFolder) {
    testsupport::GameServer server(Network::NetworkConnect::Setting("tokenSalt"));
    ASSERT_TRUE(server.ok());
    server.SetTime(1773230400);
    testsupport::TempDir data;
    // Seeds whose runs end soon: the first launch through the tutorial, then a returning player's.
    for (const auto& [folder, seed] : {std::pair{"fresh", 1u}, {"returning", 8u}}) {
        SCOPED_TRACE(folder);
        PlayOptions options = Options(seed, data.path(), 20000);
        options.server = server.Url();
        PlaySession session(options, nullptr, nullptr);
        ASSERT_TRUE(session.Boot()) << session.error();
        ASSERT_TRUE(session.RunToTopMenu()) << session.error();
        testsupport::UiProbe probe;
        const std::string dot = "UIRoot/ScreenCanvas/FrontUI/More/Home/Dot";
        // No higher top run waits (the leaderboard has been seen), and this run's best is new: the
        // week's score stands below it.
        GameDataInfo::Instance().SetTopRunHasUp(false);
        GameDataInfo::Instance().ResetHighestScoreTo(0);
        // The run to its end: the game-over screen taken as a player does, back to the menu.
        while (session.Frame()) {
        }
        const RunSummary summary = session.Summary();
        ASSERT_TRUE(summary.gameOver) << summary.Text();
        ASSERT_TRUE(summary.backAtTopMenu) << summary.Text();
        UIScreenController* ui = UIScreenController::Instance();
        for (int i = 0; i < 120 && ui->GetTopScreenName() != "FrontUI"; ++i)
            probe.Frames(1);
        ASSERT_EQ(ui->GetTopScreenName(), "FrontUI");
        const bool lit = probe.Find(dot)->activeInHierarchy();
        EXPECT_TRUE(GameDataInfo::Instance().TopRunHasUp());
        EXPECT_TRUE(lit) << "no red dot on the menu after a new best";
        engine::Engine::Reset();
    }
}

}  // namespace
