#include "play/PlaySession.h"

#include <cmath>
#include <istream>
#include <utility>

#include "character/Character.h"
#include "character/Helmet.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"
#include "play/GameWorld.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/LoadScene.h"
#include "run/Revive.h"
#include "run/SaveMeManager.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Menus that never offer a run within this many frames are a fault, not a long wait.
constexpr int64_t kMenuPatience = 6000;
// Frames between two typed moves, so that each one plays out before the next is read.
constexpr int kTypedMoveGap = 12;

const char* CrashKindName(BasePlayer::CriticalHitType type) {
    switch (type) {
        case BasePlayer::CriticalHitType::Train:
            return "train";
        case BasePlayer::CriticalHitType::Barrier:
            return "barrier";
        case BasePlayer::CriticalHitType::MovingTrain:
            return "moving train";
        case BasePlayer::CriticalHitType::FallIntoWater:
            return "fell into water";
        case BasePlayer::CriticalHitType::None:
            break;
    }
    return "other";
}

// The run statics a new process starts with; an in-process session starts from them too.
void ResetRunStatics() {
    UIScreenController::isGetBtnPressed = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 2;
    SaveMeManager::_numOfUseSaveMe = 0;
    Helmet::isActive = false;
    Game::intervalAdd = 0;
    Game::TryOrVideo_3 = 0;
    Game::alreadyWatchTryRole = false;
    Game::alreadyWatchVideo = false;
}

const char* StateName(const Game* game) {
    if (game == nullptr) return "loading";
    if (!game->IsInGame.Value()) return game->IsInTopMenu.Value() ? "menu" : "idle";
    if (game->IsDead()) return "dead";
    if (game->IsInFlypackMode()) return "flypack";
    if (game->IsInSpringJumpMode()) return "springjump";
    if (game->IsInRunningMode()) return game->IsIntroEnd() ? "running" : "intro";
    return "intro";
}

}  // namespace

std::string RunSummary::Text() const {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "score: %d\ncoins: %d\ndistance: %d m\nrun time: %.2f s\ncrashed into: %s\nrevives: %d\n"
                  "frames: %lld\n",
                  score, coins, distance, static_cast<double>(runTime),
                  crashedInto.empty() ? "nothing" : (crashedInto + " (" + crashKind + ")").c_str(), revives,
                  static_cast<long long>(frames));
    return std::string(buf) + (gameOver ? "" : "the run was stopped before the game-over screen\n");
}

PlaySession::PlaySession(PlayOptions options, std::istream* moves, std::FILE* out)
    : options_(std::move(options)), moves_(moves), out_(out), autopilot_(options_.revive) {
    events_.reserve(256);
}

PlaySession::~PlaySession() {
    Unsubscribe();
    if (trace_ != nullptr) std::fclose(trace_);
}

bool PlaySession::Boot() {
    if (booted_) return error_.empty();
    booted_ = true;
    Engine::Reset();
    ResetRunStatics();
    Input::Reset();
    Time::SetTimeScale(1.0f);
    if (!options_.data.empty()) {
        if (!FileSystem::IsDirectory(options_.data) && !FileSystem::CreateDirectories(options_.data)) {
            error_ = "cannot create the data folder " + options_.data;
            return false;
        }
        Application::SetPersistentDataPath(options_.data);
    }
    if (!options_.trace.empty()) {
        trace_ = std::fopen(options_.trace.c_str(), "w");
        if (trace_ == nullptr) {
            error_ = "cannot write the trace file " + options_.trace;
            return false;
        }
    }
    Screen::SetResolution(1080, 1920, true);
    Random::InitState(options_.seed);
    GameWorld::RegisterScenes();
    if (SceneManager::LoadScene(GameWorld::kMainScene) == nullptr) {
        error_ = "the first scene did not load";
        return false;
    }
    phase_ = Phase::Loading;
    return true;
}

void PlaySession::Subscribe() {
    Game* game = Game::Instance();
    if (subscribed_ || game == nullptr || game->character == nullptr) return;
    subscribed_ = true;
    Character* c = game->character;
    c->OnJump.Add(this, [this] { Event("jump"); });
    c->OnRoll.Add(this, [this] { Event("roll"); });
    c->OnChangeTrack.Add(this, [this](BasePlayer::OnChangeTrackDirection d) {
        Event(d == BasePlayer::OnChangeTrackDirection::Left ? "lane-left" : "lane-right");
    });
    c->OnStumble.Add(
        this, [this](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                     BasePlayer::StumbleVerticalHit, const std::string& name) { Event("stumble:", name); });
    c->OnCriticalHit.Add(this, [this](BasePlayer::CriticalHitType type) {
        Character* runner = Game::Instance() != nullptr ? Game::Instance()->character : nullptr;
        crashedInto_ = runner != nullptr && !runner->lastHitTag.empty() ? runner->lastHitTag : "unknown";
        crashKind_ = CrashKindName(type);
        Event("crash:", crashedInto_);
    });
    if (Revive* revive = Revive::Instance())
        revive->OnRevive.Add(this, [this] {
            ++revives_;
            Event("revive");
        });
}

void PlaySession::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Game* game = Game::Instance();
    if (game != nullptr && game->character != nullptr) {
        Character* c = game->character;
        c->OnJump.Remove(this);
        c->OnRoll.Remove(this);
        c->OnChangeTrack.Remove(this);
        c->OnStumble.Remove(this);
        c->OnCriticalHit.Remove(this);
    }
    if (Revive* revive = Revive::Instance()) revive->OnRevive.Remove(this);
}

void PlaySession::Event(const char* text) {
    if (trace_ == nullptr) return;
    if (!events_.empty()) events_ += ',';
    events_ += text;
}

void PlaySession::Event(const char* prefix, const std::string& text) {
    if (trace_ == nullptr) return;
    Event(prefix);
    events_ += text;
}

void PlaySession::PrintProgress() {
    ui::Slider* bar = GameWorld::LoadingBar();
    if (bar == nullptr || out_ == nullptr) return;
    const int percent = static_cast<int>(std::floor(bar->value() * 100.0f + 0.5f));
    // One line per tenth, and the end, keeps the terminal readable.
    if (percent / 10 == lastPercent_ / 10 && !(percent == 100 && lastPercent_ != 100)) return;
    lastPercent_ = percent;
    std::fprintf(out_, "loading %3d%%\n", percent);
    std::fflush(out_);
}

Autopilot::Action PlaySession::ReadMove() {
    if (movesEnded_ || moves_ == nullptr) return Autopilot::Action::None;
    if (moveWait_ > 0) {
        --moveWait_;
        return Autopilot::Action::None;
    }
    Game* game = Game::Instance();
    if (game == nullptr || !game->IsInGame.Value() || game->IsDead() || !game->IsIntroEnd())
        return Autopilot::Action::None;
    if (Input::QueuedCount() > 0) return Autopilot::Action::None;
    std::string line;
    if (!std::getline(*moves_, line)) {
        movesEnded_ = true;
        return Autopilot::Action::None;
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    moveWait_ = kTypedMoveGap;
    Autopilot::Action move = Autopilot::Action::None;
    if (line == "left")
        move = Autopilot::Action::Left;
    else if (line == "right")
        move = Autopilot::Action::Right;
    else if (line == "up")
        move = Autopilot::Action::Up;
    else if (line == "down")
        move = Autopilot::Action::Down;
    else if (!line.empty() && out_ != nullptr)
        std::fprintf(out_, "unknown move '%s' (left, right, up, down)\n", line.c_str());
    Autopilot::QueueMove(move);
    return move;
}

bool PlaySession::Frame() {
    if (!booted_ && !Boot()) return false;
    if (!error_.empty() || phase_ == Phase::Over) return false;
    if (options_.frames > 0 && frames_ >= options_.frames) return false;
    events_.clear();

    Autopilot::Action action = Autopilot::Action::None;
    if (phase_ != Phase::Loading) {
        Game* game = Game::Instance();
        const bool onTrack = game != nullptr && game->IsInGame.Value() && !game->IsDead();
        if (!options_.autopilot && onTrack)
            action = ReadMove();
        else
            action = autopilot_.Look();
    }
    if (action != Autopilot::Action::None) Event(Autopilot::Name(action));

    Engine::Tick(kFrameTime);
    ++frames_;
    ++phaseFrames_;

    Game* game = Game::Instance();
    switch (phase_) {
        case Phase::Loading:
            PrintProgress();
            if (LoadScene::finished && game != nullptr) {
                Subscribe();
                phase_ = Phase::Menu;
                phaseFrames_ = 0;
            }
            break;
        case Phase::Menu:
            if (game != nullptr && game->IsInGame.Value()) {
                if (out_ != nullptr)
                    std::fprintf(out_, "run started at frame %lld\n", static_cast<long long>(frames_));
                phase_ = Phase::Run;
                phaseFrames_ = 0;
            } else if (phaseFrames_ > kMenuPatience) {
                error_ = "the top menu never started a run";
            }
            break;
        case Phase::Run:
            if (game != nullptr && game->IsInGame.Value() && !game->IsDead()) ++runFrames_;
            if (game == nullptr) {
                error_ = "the run controller went away";
            } else if (game->IsDead() || !game->IsInGame.Value()) {
                // A second stumble ends a run without a crash of its own: what it stumbled on counts.
                if (crashedInto_.empty() && game->character != nullptr &&
                    !game->character->lastHitTag.empty()) {
                    crashedInto_ = game->character->lastHitTag;
                    crashKind_ = "stumbled twice";
                }
                UIScreenController* ui = UIScreenController::Instance();
                if (ui != nullptr && ui->GetTopScreenName() == "EndlessGameoverUI") {
                    Event("gameover");
                    phase_ = Phase::Over;
                }
            }
            break;
        case Phase::Over:
            break;
    }
    if (trace_ != nullptr) {
        const std::string line = TraceLine();
        std::fputs(line.c_str(), trace_);
        std::fputc('\n', trace_);
    }
    return error_.empty() && phase_ != Phase::Over;
}

std::string PlaySession::TraceLine() const {
    const Game* game = Game::Instance();
    int lane = -1;
    Vector3 p;
    float speed = 0.0f;
    if (game != nullptr && game->character != nullptr) {
        lane = game->character->trackIndex;
        p = game->character->transform()->position();
        speed = game->CurrentSpeed();
    }
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "%lld %s lane=%d pos=%.2f,%.2f,%.2f speed=%.2f events=", static_cast<long long>(frames_),
                  StateName(game), lane, static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z), static_cast<double>(speed));
    return std::string(buf) + (events_.empty() ? "-" : events_);
}

bool PlaySession::AtTopMenu() const {
    const Game* game = Game::Instance();
    return phase_ == Phase::Menu && game != nullptr && game->IsInTopMenu.Value();
}

bool PlaySession::RunToTopMenu() {
    while (!AtTopMenu()) {
        if (phase_ == Phase::Menu) {
            // The menus take a few frames to show their screen after start-up.
            UIScreenController* ui = UIScreenController::Instance();
            if (ui != nullptr && ui->GetTopScreenName() == "FrontUI" && Game::Instance()->IsInTopMenu.Value())
                return true;
        }
        if (!Frame()) return false;
    }
    return true;
}

RunSummary PlaySession::Summary() const {
    RunSummary s;
    GameStats& stats = GameStats::Instance();
    s.score = stats.score();
    s.coins = stats.coins();
    s.distance = static_cast<int>(stats.meters);
    const Game* game = Game::Instance();
    (void)game;
    // Every frame is 1/60 s of play: the run's time is its frames on the track.
    s.runTime = static_cast<float>(runFrames_) * kFrameTime;
    s.crashedInto = crashedInto_;
    s.crashKind = crashKind_;
    s.revives = revives_;
    s.frames = frames_;
    s.gameOver = phase_ == Phase::Over;
    return s;
}

void PlaySession::Shutdown() {
    Unsubscribe();
    GameDataInfo::Instance().Save();
    PlayerPrefs::Save();
    Engine::Quit();
    Engine::Reset();
}

RunSummary PlaySession::Play() {
    if (!Boot()) return Summary();
    while (Frame()) {
    }
    RunSummary s = Summary();
    Shutdown();
    return s;
}
