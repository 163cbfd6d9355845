/*
 * Drives one session of the game without a player at the screen: it boots the engine, ticks it in
 * fixed steps through loading, the menu, the run and the game-over screen, and gathers what
 * happened into a summary. Frame is the heart: it picks an input, ticks the engine, then moves
 * phase_ on from what the game shows. Runner events arrive through callbacks during that tick and
 * are kept for the trace and the summary. A non-empty error_ or stopped_ ends the session. Summary
 * reads live game objects, so it has to come before Shutdown, which resets the engine.
 */
#include "play/PlaySession.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "character/Character.h"
#include "character/CharacterRendering.h"
#include "character/Helmet.h"
#include "character/OutController.h"
#include "character/SpeedUp.h"
#include "character/Swing.h"
#include "character/TraversingCity.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "online/NetworkConnect.h"
#include "online/SecondManager.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunCell.h"
#include "play/GameWorld.h"
#include "play/MoveReader.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/LoadScene.h"
#include "run/RaceGameOverCell.h"
#include "run/RaceManager.h"
#include "run/Record.h"
#include "run/Revive.h"
#include "run/SaveMeManager.h"
#include "run/ThiefMove.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/RaceGameOverScreen.h"

using namespace engine;

namespace {

// The step handed to every tick, whatever real time the tick took, so 60 frames are one second of
// play and the frame counts below convert directly: 600 frames are 10 s, 6000 are 100 s.
constexpr float kFrameTime = 1.0f / 60.0f;
// Menus that never offer a run within this many frames are a fault, not a long wait.
constexpr int64_t kMenuPatience = 6000;
// Back at the menu the player looks at it for four seconds before closing the game, so what the menu
// shows only after a while (the update prompt) gets its time.
constexpr int64_t kMenuLook = 240;
// Frames between two typed moves, so that each one plays out before the next is read.
constexpr int kTypedMoveGap = 12;
// A run whose runner gets no further for this many frames (ten seconds) no longer moves.
constexpr int64_t kStallFrames = 600;
// A runner this far below the street has fallen out of the world: no ground will ever catch it.
constexpr float kFallenBelowStreet = 50.0f;

// There is no default case: None leaves the switch, and the return after it also covers a value
// without a case of its own, so a new crash kind reads "other" until it gets a name here.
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

// The prompt for a typed-move player. None gives an empty text, which WatchTutorial avoids
// printing by testing for None first.
const char* AskFor(SwipeDir dir) {
    switch (dir) {
        case SwipeDir::Up:
            return "swipe up to jump (type: up)";
        case SwipeDir::Down:
            return "swipe down to roll (type: down)";
        case SwipeDir::Left:
            return "swipe left to change lane (type: left)";
        case SwipeDir::Right:
            return "swipe right to change lane (type: right)";
        case SwipeDir::None:
            break;
    }
    return "";
}

// The bare word for a swipe, used inside the message that tells why the session stopped in the
// tutorial.
const char* SwipeName(SwipeDir dir) {
    switch (dir) {
        case SwipeDir::Up:
            return "up";
        case SwipeDir::Down:
            return "down";
        case SwipeDir::Left:
            return "left";
        case SwipeDir::Right:
            return "right";
        case SwipeDir::None:
            break;
    }
    return "none";
}

// The run statics a new process starts with; an in-process session starts from them too.
void ResetRunStatics() {
    // Statics outlive a session, so whatever an earlier run in this process left in them would
    // carry over into the next one. A new static that a run changes needs its line here too.
    UIScreenController::isGetBtnPressed = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    // This one starts at 2, unlike the counter on the next line, which starts at 0.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 2;
    SaveMeManager::_numOfUseSaveMe = 0;
    Helmet::isActive = false;
    Game::intervalAdd = 0;
    Game::TryOrVideo_3 = 0;
    Game::alreadyWatchTryRole = false;
    Game::alreadyWatchVideo = false;
}

// The thief's state as one word for the trace. The order decides: a knocked-back thief reads
// "attacked" even while he is still in his space, and the inner tests count only while
// IsInThiefSpeace holds.
const char* ThiefName(const ThiefMove* thief) {
    if (thief == nullptr) return "none";
    // A touch attack knocks the thief back without setting beAttacked.
    if (thief->beAttacked || thief->IsKnockedBack()) return "attacked";
    if (thief->IsInThiefSpeace) {
        // Within the thief's space, "window" stands for the time before isAttackTime is set; after
        // that thiefSpeedDown tells "slowed" from "ahead".
        if (!thief->isAttackTime) return "window";
        return thief->thiefSpeedDown ? "slowed" : "ahead";
    }
    return thief->canMove ? "escaped" : "parked";
}

// Whether the run proper is under way: an endless run once its intro has ended, a race once its clock
// runs (the running state has no intro in a race, so the game never marks one as ended there).
bool RunUnderway(const Game& game) {
    if (!game.IsInRaceGame()) return game.IsIntroEnd();
    const RaceManager* race = RaceManager::Instance();
    return race != nullptr && race->IsClockStarted();
}

// The first match wins, so the order carries meaning: a dead runner reads "dead" whatever mode he
// died in, and the special modes come before the plain running test. Without a Game object the
// state is "loading".
const char* StateName(const Game* game) {
    if (game == nullptr) return "loading";
    if (!game->IsInGame.Value()) return game->IsInTopMenu.Value() ? "menu" : "idle";
    if (game->IsDead()) return "dead";
    if (game->IsInFlypackMode()) return "flypack";
    if (game->IsInSpringJumpMode()) return "springjump";
    if (game->IsInBoundJumpMode()) return "boundjump";
    const CharacterState* state = game->GetCharacterState();
    // States are told apart by the address of the object the Game holds. The null test on state
    // matters: a missing state and a missing swing would otherwise compare equal and read as
    // "swing".
    if (state != nullptr && state == static_cast<const CharacterState*>(game->swing)) return "swing";
    if (state != nullptr && state == static_cast<const CharacterState*>(game->speedUp)) return "speedup";
    if (state != nullptr && state == static_cast<const CharacterState*>(game->traversingCity))
        return "traversing";
    if (state != nullptr && state == static_cast<const CharacterState*>(game->outController))
        return "outcontrol";
    // Running mode is already on before play proper begins, so it is split by RunUnderway. A race
    // waiting for its clock therefore reads "intro" as well.
    if (game->IsInRunningMode()) return RunUnderway(*game) ? "running" : "intro";
    return "intro";
}

// The solid right in front of the runner: what a crash without a stumble ran into.
std::string SolidAhead(Character& runner) {
    // Casts up to three rays straight ahead, 4, then 1, then 7 units above the runner's position,
    // each 12 units long. The first one to meet something other than the runner names it; a ray
    // that meets the runner's own collider is passed over for the next height. Triggers are
    // ignored, and no hit at all gives an empty name.
    const Vector3 p = runner.transform()->position();
    RaycastHit hit;
    for (float up : {4.0f, 1.0f, 7.0f}) {
        if (Physics::Raycast(Vector3(p.x, p.y + up, p.z), Vector3(0.0f, 0.0f, 1.0f), hit, 12.0f,
                             Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore) &&
            hit.collider != nullptr && hit.collider->gameObject() != runner.gameObject())
            return hit.collider->gameObject()->name();
    }
    return "";
}

// Why nothing can be written in `folder`, or "" when a file can be.
std::string WriteFault(const std::string& folder) {
    // Permission bits alone don't tell whether a write will work, so a small file is really
    // written and then removed again.
    const std::string probe = FileSystem::Join(folder, ".tubrail-probe");
    std::FILE* f = std::fopen(probe.c_str(), "w");
    if (f == nullptr) return std::strerror(errno);
    // fputc only fills the stream's buffer; the flush hands the byte to the system, which is where
    // a full disk shows.
    const bool written = std::fputc('.', f) != EOF && std::fflush(f) == 0;
    // Taken before fclose and remove run, since either may overwrite errno.
    const int failure = errno;
    const bool closed = std::fclose(f) == 0;
    std::remove(probe.c_str());
    return written && closed ? "" : std::strerror(written ? errno : failure);
}

}  // namespace

// Builds the report in layers: the run's figures, then either the race result or the game-over
// figures, then the reason for an early stop and the login state. A race replaces the first layer
// instead of adding to it, so score, coins and crash don't appear there.
std::string RunSummary::Text() const {
    char buf[512];
    std::string crash = "nothing";
    if (!crashedInto.empty()) {
        crash = crashedInto;
        // The tag is added only when it says something new: an object "barrier_low" tagged
        // "barrier" gives "barrier_low (barrier)", while a crash named by its tag alone isn't
        // written twice.
        if (!crashTag.empty() && crashTag != crashedInto) crash += " (" + crashTag + ")";
        crash += "\ncrash kind: " + crashKind;
    }
    std::snprintf(buf, sizeof buf,
                  "score: %d\ncoins: %d\ndistance: %d m\nrun time: %.2f s\ncrashed into: %s\nrevives: %d\n"
                  "frames: %lld\n",
                  score, coins, distance, static_cast<double>(runTime), crash.c_str(), revives,
                  static_cast<long long>(frames));
    std::string text = buf;
    if (race) {
        text = "race place: " + std::to_string(place) +
               "\nrace time: " + RaceGameOverCell::FormatTime(raceTime) + " (" + std::to_string(raceTime) +
               " ms)\nprize: " + std::to_string(prize) + " coins\n";
        for (const std::string& o : opponents)
            text += "opponent: " + o + "\n";
        text += "frames: " + std::to_string(frames) + "\n";
    } else if (gameOver) {
        std::snprintf(buf, sizeof buf,
                      "coins granted: %d\nfinal score: %d\nbest score: %d\nruns: %d\ncoin balance: %d\n%s\n",
                      coinsGranted, finalScore, bestScore, runs, balance,
                      backAtTopMenu ? "back at the top menu"
                                    : "the game-over screen did not lead back to the top menu");
        text += buf;
    }
    // Applies to races too. A run ended by the frame limit has no reason in stopped, so the
    // sentence then ends without a colon.
    if (!gameOver)
        text += "the run was stopped before the game-over screen" + (stopped.empty() ? "" : ": " + stopped) +
                "\n";
    // Three cases: no value means no server was given and prints nothing, an empty id means a
    // server without a login, and any other id is the logged-in user.
    if (onlineUserId)
        text += onlineUserId->empty() ? "online: not logged in\n"
                                      : "online: logged in as " + *onlineUserId + "\n";
    return text;
}

// moves and out may be null: without moves no typed move is read, and without out nothing is
// printed. autopilot_ is built from the member options_, because the parameter has been moved from
// by then; options_ must therefore stay declared before autopilot_.
PlaySession::PlaySession(PlayOptions options, MoveReader* moves, std::FILE* out, std::FILE* err)
    : options_(std::move(options)),
      moves_(moves),
      out_(out),
      err_(err),
      autopilot_(options_.revive, options_.race, options_.leaderboard) {
    // Room for a frame's events up front, so that appending them during a tick seldom has to
    // allocate.
    events_.reserve(256);
}

// The callbacks capture this, so they have to be gone before the object is. The trace file stays
// open through Shutdown and is closed only here, so its last lines may reach the disk no earlier
// than this.
PlaySession::~PlaySession() {
    Unsubscribe();
    log_.Close();
    if (trace_ != nullptr) std::fclose(trace_);
}

// Prepares everything up to the first scene, once: booted_ is set before anything can fail, so a
// second call doesn't retry but only reports whether the first one left an error. Both Frame and
// Play call it.
bool PlaySession::Boot() {
    if (booted_) return error_.empty();
    booted_ = true;
    // The engine is reset before anything is configured, since the path, resolution, seed and
    // scenes set below have to hold for the new session.
    Engine::Reset();
    ResetRunStatics();
    Input::Reset();
    Time::SetTimeScale(1.0f);
    // The folder's files are also read through file URLs, which need an absolute path.
    if (!options_.data.empty()) {
        std::error_code failed;
        // Made absolute and tidied: with "old/../data/" given in /work, this yields "/work/data/".
        // If the path can't be made absolute, it is used as typed.
        std::filesystem::path folder = std::filesystem::absolute(options_.data, failed).lexically_normal();
        if (failed) folder = options_.data;
        // A trailing slash leaves the last path element empty; taking the parent then drops only
        // the slash, so "/work/data/" becomes "/work/data".
        if (folder.filename().empty()) folder = folder.parent_path();
        Application::SetPersistentDataPath(folder.string());
    }
    // Read back instead of taken from the option, so the platform's default folder goes through
    // the same checks as a given one.
    const std::string& folder = Application::persistentDataPath();
    if (!FileSystem::IsDirectory(folder) && !FileSystem::CreateDirectories(folder)) {
        error_ = "cannot create the data folder " + folder;
        return false;
    }
    // A folder that takes no file fails every save, and each would say so: the end of the run says it
    // once instead.
    folderFault_ = WriteFault(folder);
    const bool logged = log_.Open(FileSystem::Join(folder, kLogFile), err_, options_.verbose);
    // Has to follow WriteFault, whose result decides it. An unwritable folder doesn't fail the
    // boot: the run still plays, and Shutdown reports the reason.
    log_.SetTerminalQuiet(!folderFault_.empty());
    if (!logged && folderFault_.empty())
        log_.Write(LogType::Warning, "cannot write the log file " + FileSystem::Join(folder, kLogFile));
    if (!options_.trace.empty()) {
        // Mode "w" empties an existing trace. Unlike a missing log, a trace that can't be opened
        // ends the boot, because it was asked for by name.
        trace_ = std::fopen(options_.trace.c_str(), "w");
        if (trace_ == nullptr) {
            error_ = "cannot write the trace file " + options_.trace;
            return false;
        }
    }
    // Set before the first scene loads, so that objects created with it already find the chosen
    // server.
    if (!options_.server.empty()) Network::NetworkConnect::UseServer(options_.server);
    Screen::SetResolution(1080, 1920, true);
    // Seeded before any scene loads, so random draws made during loading come from the seed too.
    // Loading a scene ahead of this line would change what a given seed produces.
    Random::InitState(options_.seed);
    GameWorld::RegisterScenes();
    if (SceneManager::LoadScene(GameWorld::kMainScene) == nullptr) {
        error_ = "the first scene did not load";
        return false;
    }
    phase_ = Phase::Loading;
    return true;
}

// Hooks the session to the runner's events, each under this as its key so that Unsubscribe can
// take them off again. It does nothing while the game or its character is missing, and subscribed_
// keeps a second call from adding every callback twice.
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
    // Room for an obstacle's name: the runner stumbles in the middle of a run.
    stumbledOn_.reserve(64);
    c->OnStumble.Add(this, [this](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                                  BasePlayer::StumbleVerticalHit, const std::string& name) {
        stumbledOn_ = name;
        // OnCrash compares this with its own frame. frames_ goes up only after the tick, so a
        // stumble and a crash raised in the same tick see the same number.
        stumbleFrame_ = frames_;
        Event("stumble:", name);
    });
    c->OnCriticalHit.Add(this, [this](BasePlayer::CriticalHitType type) { OnCrash(CrashKindName(type)); });
    if (Revive* revive = Revive::Instance())
        revive->OnRevive.Add(this, [this] {
            ++revives_;
            Event("revive");
        });
}

// Finds the best name for what ended the run, in falling order: the object stumbled on in this
// very frame, the solid ahead, the runner's last hit tag, then "unknown". An older stumble is left
// out, since it had nothing to do with this hit. After a revive, a further crash overwrites the
// earlier one.
void PlaySession::OnCrash(const char* kind) {
    Character* runner = Game::Instance() != nullptr ? Game::Instance()->character : nullptr;
    crashTag_ = runner != nullptr ? runner->lastHitTag : "";
    // A solid hit names its object with the stumble of the same frame; a head-on hit is named by
    // what stands in front of the runner.
    crashedInto_ = stumbleFrame_ == frames_ ? stumbledOn_ : "";
    if (crashedInto_.empty() && runner != nullptr) crashedInto_ = SolidAhead(*runner);
    if (crashedInto_.empty()) crashedInto_ = crashTag_.empty() ? "unknown" : crashTag_;
    crashKind_ = kind;
    Event("crash:", crashedInto_);
}

// Looks the objects up again instead of keeping pointers, as the game or its character may be gone
// by now. Clearing subscribed_ first lets Shutdown and the destructor both call this.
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

// Adds an event to the current frame's comma-separated list. Without a trace nobody reads the
// list, so nothing is collected.
void PlaySession::Event(const char* text) {
    if (trace_ == nullptr) return;
    if (!events_.empty()) events_ += ',';
    events_ += text;
}

// The prefix goes through the other overload, which sets the comma, and the text is joined on
// without one: after "jump", the prefix "stumble:" with "box" gives "jump,stumble:box".
void PlaySession::Event(const char* prefix, const std::string& text) {
    if (trace_ == nullptr) return;
    Event(prefix);
    events_ += text;
}

void PlaySession::Say(const char* text) {
    if (out_ == nullptr) return;
    std::fprintf(out_, "%s\n", text);
    // Flushed at once, because out may be a pipe that would otherwise hold the prompt back while
    // the game waits for the answer.
    std::fflush(out_);
}

void PlaySession::PrintProgress() {
    ui::Slider* bar = GameWorld::LoadingBar();
    if (bar == nullptr || out_ == nullptr) return;
    // Rounds to the nearest whole percent: 0.296 gives 30. With 29 printed before, the tenth goes
    // from 2 to 3 and a line appears; 31 to 39 then stay silent.
    const int percent = static_cast<int>(std::floor(bar->value() * 100.0f + 0.5f));
    // One line per tenth, and the end, keeps the terminal readable.
    if (percent / 10 == lastPercent_ / 10 && !(percent == 100 && lastPercent_ != 100)) return;
    lastPercent_ = percent;
    std::fprintf(out_, "loading %3d%%\n", percent);
    std::fflush(out_);
}

// Takes at most one typed line and queues its move for the coming tick. A line is read only when
// the game can act on it; until then it stays with the reader, so moves typed or piped in early
// aren't lost in the intro.
Autopilot::Action PlaySession::ReadMove() {
    if (movesEnded_ || moves_ == nullptr) return Autopilot::Action::None;
    // After a line, the next 12 calls only count down and the 13th may read again. Calls come only
    // while the run is on, so time spent dead or in the menus doesn't shorten the gap.
    if (moveWait_ > 0) {
        --moveWait_;
        return Autopilot::Action::None;
    }
    Game* game = Game::Instance();
    if (game == nullptr || !game->IsInGame.Value() || game->IsDead()) return Autopilot::Action::None;
    // A race's moves count while its clock runs, up to the finish.
    const RaceManager* race = RaceManager::Instance();
    const bool finished = game->IsInRaceGame() && race != nullptr && race->IsFinished();
    if (!RunUnderway(*game) || finished) return Autopilot::Action::None;
    // Input still queued from an earlier move has to be used up first, or moves would pile up and
    // play later than they were typed.
    if (Input::QueuedCount() > 0) return Autopilot::Action::None;
    std::string line;
    switch (moves_->Next(line)) {
        case MoveReader::Status::Waiting:
            return Autopilot::Action::None;
        case MoveReader::Status::Ended:
            // The end of input is remembered so that the reader isn't asked again, and
            // WatchTutorial uses it to tell that no swipe can come.
            movesEnded_ = true;
            return Autopilot::Action::None;
        case MoveReader::Status::Line:
            break;
    }
    // Lines with Windows endings arrive with a carriage return, which would keep "left" from
    // matching.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    // Set for any line, even an unknown or empty one. An empty line in a moves file therefore
    // works as a pause of 12 frames.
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
    else if (line == "sprint" && Autopilot::QueueSprintTap())
        return Autopilot::Action::Tap;
    else if (line == "sprint" && out_ != nullptr)
        std::fprintf(out_, "no sprint to take: the energy bar is not full\n");
    else if (!line.empty() && out_ != nullptr)
        std::fprintf(out_, "unknown move '%s' (left, right, up, down, sprint)\n", line.c_str());
    Autopilot::QueueMove(move);
    return move;
}

// Follows the hint on screen and prompts once when it changes, not on every frame it stays.
// askedSwipe_ is also what tells WatchProgress that the runner is held on purpose, so this has to
// run first.
void PlaySession::WatchTutorial() {
    const SwipeDir shown = Autopilot::ShownHint();
    if (shown != askedSwipe_) {
        askedSwipe_ = shown;
        if (shown != SwipeDir::None && !options_.autopilot) Say(AskFor(shown));
    }
    // With no moves left, a swipe the tutorial waits for never comes.
    if (shown != SwipeDir::None && !options_.autopilot && (movesEnded_ || moves_ == nullptr))
        stopped_ = std::string("the moves ended while the tutorial waits for a swipe ") + SwipeName(shown);
}

// Ends a run that could otherwise go on for ever without a crash, in two cases: the runner has
// dropped far below the track, or he has stopped getting ahead. Either sets error_, which makes
// Frame return false.
void PlaySession::WatchProgress() {
    Game* game = Game::Instance();
    Character* runner = game != nullptr ? game->character : nullptr;
    if (runner == nullptr) return;
    const Vector3 p = runner->transform()->position();
    const float z = p.z;
    if (TrackController* track = TrackController::Instance();
        track != nullptr && p.y < track->GetPosition(0.0f, z).y - kFallenBelowStreet) {
        error_ = "the runner fell out of the world at " +
                 std::to_string(static_cast<int>(GameStats::Instance().meters)) + " m (height " +
                 std::to_string(static_cast<int>(p.y)) + "): the run can never end";
        return;
    }
    // A hint waiting for a swipe, or the pause screen, holds the runner on purpose.
    if (z > furthestZ_ + 1.0f || askedSwipe_ != SwipeDir::None || game->isGamePaused() ||
        !RunUnderway(*game)) {
        // Progress needs more than one unit: from 100, a runner at 100.8 doesn't restart the stall
        // clock but one at 101.2 does. A pause or hint restarts it as well, and max keeps the
        // furthest point from moving backwards then.
        furthestZ_ = std::max(furthestZ_, z);
        furthestFrame_ = frames_;
        return;
    }
    // With the last progress at frame 1000, frame 1599 still passes and frame 1600 is a stall.
    if (frames_ - furthestFrame_ < kStallFrames) return;
    const std::string against = SolidAhead(*runner);
    error_ = "the runner has not got any further for 10 s, at " +
             std::to_string(static_cast<int>(GameStats::Instance().meters)) + " m" +
             (against.empty() ? std::string() : " (in front of " + against + ")") +
             ": the run no longer moves";
}

void PlaySession::Pace() {
    // Moves that come as they are typed are played at the game's own pace, one frame each 1/60 s,
    // until they end; a file's moves are all there at once.
    if (moves_ == nullptr || !moves_->paced() || moves_->ended() || options_.autopilot) return;
    const auto now = std::chrono::steady_clock::now();
    if (pacedFrames_ == 0) paceStart_ = now;
    ++pacedFrames_;
    // Due times are counted from the first paced frame, not from the previous one, so small
    // oversleeps don't add up: frame 60 is due 1,000,020 microseconds after the start. A late
    // frame isn't slept for, which lets the game catch up.
    const auto due = paceStart_ + std::chrono::microseconds(pacedFrames_ * 16667);
    if (due > now) std::this_thread::sleep_until(due);
}

// Whether the player still has control. Frame uses it both to choose typed moves over the
// autopilot and to tell play from the wait for the game-over screen. It is already true during the
// intro, unlike RunUnderway.
bool PlaySession::Running() const {
    const Game* game = Game::Instance();
    if (game == nullptr || !game->IsInGame.Value() || game->IsDead()) return false;
    // Past the finish line a race is over, as a run is at its crash: only the fade is left.
    const RaceManager* race = game->IsInRaceGame() ? RaceManager::Instance() : nullptr;
    return race == nullptr || !race->IsFinished();
}

// Plays one frame and returns whether another should follow. Calls after an end do nothing, but
// the frame that ends the session is still ticked and traced before false comes back.
bool PlaySession::Frame() {
    if (!booted_ && !Boot()) return false;
    if (!error_.empty() || phase_ == Phase::Over || !stopped_.empty()) return false;
    // The limit counts every frame since the start, loading and menus included, not only those of
    // the run.
    if (options_.frames > 0 && frames_ >= options_.frames) return false;
    events_.clear();

    Autopilot::Action action = Autopilot::Action::None;
    if (phase_ != Phase::Loading) {
        // Typed moves apply only while the runner is under control. Menus, save-me offers and the
        // game-over screen are left to the autopilot even when moves come from input, so such a
        // session can still start a run and get back to the menu.
        if (!options_.autopilot && Running())
            action = ReadMove();
        else
            action = autopilot_.Look();
    }
    if (action != Autopilot::Action::None) Event(Autopilot::Name(action));

    if (phase_ == Phase::Run) Pace();
    // The input was queued above, so this tick already sees it; the phase checks below then judge
    // the state it left behind.
    Engine::Tick(kFrameTime);
    // A player on the menus looks at them for real seconds: the replies the leaderboard waits for
    // come in that time, not within a few fast frames.
    if (phase_ == Phase::Menu && options_.leaderboard && WebRequest::InFlightCount() > 0)
        WebRequest::WaitForActivity(20);
    ++frames_;
    ++phaseFrames_;

    Game* game = Game::Instance();
    switch (phase_) {
        case Phase::Loading:
            PrintProgress();
            // finished alone isn't enough: loading may end without the menus' scene, and then
            // nothing could ever start a run. Without a Game object yet, the phase simply waits
            // for the next frame.
            if (LoadScene::finished && SceneManager::GetSceneByName(LoadScene::kUiScene) == nullptr) {
                error_ = std::string("the menus' scene '") + LoadScene::kUiScene + "' did not load";
            } else if (LoadScene::finished && game != nullptr) {
                PrintProfile("read");
                Subscribe();
                phase_ = Phase::Menu;
                phaseFrames_ = 0;
            }
            break;
        case Phase::Menu:
            if (autopilot_.ReadingLeaderboard() && !leaderboardPrinted_) PrintLeaderboard();
            if (autopilot_.LeaderboardMissed() && !leaderboardPrinted_) {
                leaderboardPrinted_ = true;
                if (out_ != nullptr) std::fprintf(out_, "leaderboard: the menu did not open it\n");
            }
            if (game != nullptr && game->IsInGame.Value()) {
                if (out_ != nullptr)
                    std::fprintf(out_, "run started at frame %lld\n", static_cast<long long>(frames_));
                phase_ = Phase::Run;
                phaseFrames_ = 0;
                // Starts the stall clock with the run, so the frames spent loading and in the menu
                // don't count as standing still.
                furthestFrame_ = frames_;
            } else if (phaseFrames_ > kMenuPatience) {
                error_ = "the top menu never started a run";
            }
            break;
        case Phase::Run:
            if (game == nullptr) {
                error_ = "the run controller went away";
            } else if (Running()) {
                // Counts only frames under control, which Summary turns into the run time. The
                // wait after a crash is left out.
                ++runFrames_;
                WatchTutorial();
                WatchProgress();
            } else {
                // A second stumble ends a run without a crash of its own: what it stumbled on counts.
                if (crashedInto_.empty() && !stumbledOn_.empty()) {
                    crashedInto_ = stumbledOn_;
                    crashTag_ = game->character != nullptr ? game->character->lastHitTag : "";
                    crashKind_ = "stumbled twice";
                    Event("crash:", crashedInto_);
                }
                // Death alone doesn't end the phase: a save-me offer may still follow, and a
                // revive brings Running back. Only the game-over screen on top settles it.
                UIScreenController* ui = UIScreenController::Instance();
                const char* over = options_.race ? "MatchGameoverUI" : "EndlessGameoverUI";
                if (ui != nullptr && ui->GetTopScreenName() == over) {
                    Event("gameover");
                    sawGameOver_ = true;
                    // The race's own game-over screen ends the session where it shows.
                    phase_ = options_.race ? Phase::Over : Phase::GameOver;
                    phaseFrames_ = 0;
                }
            }
            break;
        case Phase::GameOver: {
            // The autopilot taps through the screen (new best, claim, home) as a player would.
            UIScreenController* ui = UIScreenController::Instance();
            // Once the menu was seen, phaseFrames_ counts from zero again, so this is the
            // 240-frame look and not the time spent on the game-over screen.
            if (backAtTopMenu_) {
                if (phaseFrames_ >= kMenuLook) phase_ = Phase::Over;
            } else if (game != nullptr && game->IsInTopMenu.Value() && ui != nullptr &&
                       ui->GetTopScreenName() == "FrontUI" && ui->GetCurrentPopupName().empty()) {
                // Reached only with the menu on top and no popup over it. If a popup never closes,
                // the patience below ends the session without an error, and the summary says that
                // the screen didn't lead back.
                Event("topmenu");
                backAtTopMenu_ = true;
                phaseFrames_ = 0;
            } else if (phaseFrames_ > kMenuPatience) {
                phase_ = Phase::Over;
            }
            break;
        }
        case Phase::Over:
            break;
    }
    // Written after the phase switch, so events added there, such as "gameover", belong to the
    // line of the frame in which they were seen.
    if (trace_ != nullptr) {
        const std::string line = TraceLine();
        std::fputs(line.c_str(), trace_);
        std::fputc('\n', trace_);
    }
    return error_.empty() && phase_ != Phase::Over && stopped_.empty();
}

// One line per frame: number, state, lane, position, speed, clip, thief and events. A lane of -1
// marks a frame without a runner, and "-" stands for no clip or no events.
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
    // The clip the runner's model shows (the heaviest playing state), and the thief as a player sees it.
    std::string clip = "-";
    float heaviest = 0.0f;
    if (game != nullptr && game->characterRendering != nullptr &&
        game->characterRendering->characterAnimation != nullptr)
        for (const AnimationState* state : game->characterRendering->characterAnimation->states())
            if (state->enabled() && state->weight() > heaviest) {
                heaviest = state->weight();
                clip = state->name();
            }
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "%lld %s lane=%d pos=%.2f,%.2f,%.2f speed=%.2f clip=%s thief=%s:%d events=",
                  static_cast<long long>(frames_), StateName(game), lane, static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z), static_cast<double>(speed),
                  clip.c_str(), ThiefName(game != nullptr ? game->thief : nullptr),
                  game != nullptr && game->thief != nullptr ? game->thief->thiefStealCoins : 0);
    // The events are joined on outside the fixed buffer, so a frame with many of them isn't cut at
    // its size.
    return std::string(buf) + (events_.empty() ? "-" : events_);
}

// True only before the run: the menu reached after the game-over screen belongs to another phase
// and doesn't count.
bool PlaySession::AtTopMenu() const {
    const Game* game = Game::Instance();
    return phase_ == Phase::Menu && game != nullptr && game->IsInTopMenu.Value();
}

// Plays frames until the menu is there, for a caller that wants to take over from it. The test
// comes before each frame, so nothing is ticked if the menu is already up; false means the session
// ended first.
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

// What the leaderboard shows: its rows in view, top first, and the player's own row.
void PlaySession::PrintLeaderboard() {
    // Set before anything can return early, so the printout is tried once and not again on every
    // menu frame.
    leaderboardPrinted_ = true;
    UIScreenController* ui = UIScreenController::Instance();
    const UIBaseScreen* board = ui != nullptr ? ui->GetScreenFromCache("FriendsUI") : nullptr;
    if (out_ == nullptr || board == nullptr) return;
    auto text = [board](const char* path) {
        Transform* at = board->transform()->Find(path);
        const auto* label = at != nullptr ? at->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        return label != nullptr ? label->text() : std::string();
    };
    std::vector<std::pair<float, const TopRunCell*>> rows;
    Transform* content = board->transform()->Find("Global/Content");
    // Heights are negated for an ascending sort, as y grows upwards: rows at -50 and -200 get the
    // keys 50 and 200, which puts the upper one first.
    if (content != nullptr)
        for (const TopRunCell* cell : content->gameObject()->GetComponentsInChildren<TopRunCell>(false))
            rows.emplace_back(-cell->transform()->localPosition().y, cell);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::fprintf(out_, "leaderboard: %zu rows in view; mine: rank %s, score %s\n", rows.size(),
                 text("MyRank/Rank").c_str(), text("MyRank/Score").c_str());
    // The headline gives the number of all rows found, but only the first three are listed. A row
    // without data gets rank 0, and a missing label prints as empty.
    for (size_t i = 0; i < rows.size() && i < 3; ++i) {
        const TopRunCell& cell = *rows[i].second;
        const int rank = cell.topRun ? cell.topRun->rank : 0;
        std::fprintf(out_, "  %d. %s %s\n", rank,
                     cell.nameLabel != nullptr ? cell.nameLabel->text().c_str() : "",
                     cell.scoreLabel != nullptr ? cell.scoreLabel->text().c_str() : "");
    }
}

void PlaySession::PrintProfile(const char* when) {
    if (out_ == nullptr) return;
    const GameDataInfo& profile = GameDataInfo::Instance();
    std::fprintf(out_, "profile %s: best score %d, runs %d, coins %d\n", when, profile.highestScore(),
                 profile.numberOfRuns(), profile.amountOfCoins());
}

// Works at any point, even after a failed boot; whatever wasn't reached keeps its default. It
// reads the game's live objects and the profile, which is why Play calls it before Shutdown.
RunSummary PlaySession::Summary() const {
    RunSummary s;
    GameStats& stats = GameStats::Instance();
    s.score = stats.score();
    s.coins = stats.coins();
    // The cast drops the fraction: 149.9 metres are reported as 149.
    s.distance = static_cast<int>(stats.meters);
    // Every frame is 1/60 s of play: the run's time is its frames on the track.
    s.runTime = static_cast<float>(runFrames_) * kFrameTime;
    s.crashedInto = crashedInto_;
    s.crashTag = crashTag_;
    s.crashKind = crashKind_;
    s.revives = revives_;
    s.frames = frames_;
    s.gameOver = sawGameOver_;
    s.backAtTopMenu = backAtTopMenu_;
    // The credited coins and final score live on the screen object itself, so they are filled in
    // only if that screen is in the cache and has the expected type.
    if (UIScreenController* ui = UIScreenController::Instance())
        if (const auto* over =
                dynamic_cast<const GameOverScreen*>(ui->GetScreenFromCache("EndlessGameoverUI"))) {
            s.coinsGranted = over->creditedCoins();
            s.finalScore = over->scoreTo;
        }
    const GameDataInfo& profile = GameDataInfo::Instance();
    s.bestScore = profile.highestScore();
    s.runs = profile.numberOfRuns();
    s.balance = profile.amountOfCoins();
    // An error outranks a plain stop, since it is the stronger reason when both are set.
    s.stopped = !error_.empty() ? error_ : stopped_;
    if (options_.race) {
        s.race = true;
        if (const Record* record = Record::Instance()) {
            s.place = record->ranking();
            s.raceTime = record->Mine().time;
            s.prize = RaceGameOverScreen::Prize(s.place);
            for (const auto& data : {record->RaceData1(), record->RaceData2()}) {
                // Either recording may be missing, so a race can be reported with fewer than two
                // opponents.
                if (!data) continue;
                s.opponents.push_back(data->playerName + " " + RaceGameOverCell::FormatTime(data->time) +
                                      " (" + std::to_string(data->time) + " ms)");
            }
        }
    }
    if (!options_.server.empty()) {
        const Network::SecondManager* login = Network::SecondManager::Instance();
        // Given any server the field gets a value, even an empty one; that is how the text tells
        // "not logged in" from an offline run.
        s.onlineUserId = login->hasInited() ? login->userId() : std::string();
    }
    return s;
}

// The order matters: callbacks come off while the game objects still exist, the profile is saved
// before its store, and both are written before the engine is reset. The log closes last, so it is
// still open while the engine quits.
void PlaySession::Shutdown() {
    Unsubscribe();
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.Save();
    PlayerPrefs::Save();
    // A write that failed leaves the store dirty: the run's end says so once.
    if (profile.IsDirty() || PlayerPrefs::IsDirty()) {
        saveError_ = "the profile could not be saved in " + Application::persistentDataPath();
        if (!folderFault_.empty())
            saveError_ += ": nothing can be written there (" + folderFault_ + "), " + kLogFile + " neither";
    }
    Engine::Quit();
    Engine::Reset();
    log_.Close();
}

// The whole session in one call. If the boot fails, nothing is saved or torn down beyond the log,
// and the summary carries the boot error as its reason for stopping.
RunSummary PlaySession::Play() {
    if (!Boot()) {
        log_.Close();
        return Summary();
    }
    while (Frame()) {
    }
    RunSummary s = Summary();
    Shutdown();
    return s;
}
