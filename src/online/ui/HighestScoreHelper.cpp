/*
 * Drives the in-run marker as a small state machine: slide in, stay, slide out once the score
 * passes the target, then take the next target. HighestScoreSystem chooses the targets; without a
 * first one, the player's own best stands in. StartWalk resets everything, on creation and at the
 * intro of a run, and Update then moves the states on by frame time. Targets change while the
 * marker is off screen, and lastBeatenTopRun is left in the system as the starting point for its
 * End.
 */
#include "online/ui/HighestScoreHelper.h"

#include <charconv>

#include "core/profile/GameDataInfo.h"
#include "core/text/Localization.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "online/PictureUrl.h"
#include "online/SecondManager.h"
#include "online/ServerManager.h"
#include "online/services/ImageManager.h"
#include "online/ui/HighestScoreSystem.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "run/Game.h"
#include "run/GameStats.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<HighestScoreHelper>("HighestScoreHelper")
        .RequireTransform("RectTransform")
        .Field("head", &HighestScoreHelper::head)
        .Field("points", &HighestScoreHelper::points)
        .Field("scoreType", &HighestScoreHelper::scoreType)
        .Field("InOutAnimation", &HighestScoreHelper::InOutAnimation);
    return true;
}();

// Names and the points text are written during the run: room for them is made up front.
constexpr size_t kTextRoom = 64;

}  // namespace

void HighestScoreHelper::Awake() {
    _playerName.reserve(kTextRoom);
    newHighScoreText_.reserve(kTextRoom);
    pointsText_.reserve(kTextRoom);
    Init();
    // The display is made on its first push, which may come after the run's numbers began: at
    // creation the walk and the marker start as at an intro, and the numbers stay.
    StartWalk();
}

void HighestScoreHelper::OnDestroy() {
    // The event holds this object's handler, so it must be taken off before the object goes; the
    // Ref covers a Game that went first.
    if (Game* game = game_.Get()) game->OnIntroRun.Remove(this, &HighestScoreHelper::NewGame);
}

void HighestScoreHelper::Init() {
    _highestScore = HighestScoreSystem::Instance();
    Game* game = Game::Instance();
    // Without a run controller yet, the frame step asks again.
    if (game == nullptr) return;
    // Set only once a Game exists; until then Update calls Init on every frame.
    _inited = true;
    game_ = game;
    // Removing first keeps a single subscription if Init runs again; with two, an intro would
    // start the walk twice.
    game->OnIntroRun.Remove(this, &HighestScoreHelper::NewGame);
    game->OnIntroRun.Add(this, &HighestScoreHelper::NewGame);
}

void HighestScoreHelper::NewGame() {
    // The reset comes first because StartWalk compares the target with the run's score.
    GameStats::Instance().Reset();
    StartWalk();
}

void HighestScoreHelper::StartWalk() {
    // GameOver also clears _gameRunning, so the flag must be set after it.
    GameOver();
    _gameRunning = true;
    if (_highestScore == nullptr) _highestScore = HighestScoreSystem::Instance();
    _highestScore->lastBeatenTopRun = nullptr;
    _topRun = _highestScore->Init();
    newHighScoreText_ = Localization::Get("NewHighScore");
    login_ = Network::SecondManager::Instance();
    if (!GameDataInfo::Instance().tutorialCompleted()) return;
    SetNewHighScore();
    ShowPoints(_HighestScore);
    // Must be cleared before AnimateIn, which refuses to start while it is set.
    _passedHighScore = false;
    RefreshUI();
    if (CheckNewHighScore()) AnimateIn();
}

void HighestScoreHelper::GameOver() {
    _gameRunning = false;
    currentAnimationState = AnimatingState::OffScreen;
    if (InOutAnimation == nullptr) return;
    // The start of the slide-in is the off-screen pose.
    if (engine::AnimationState* in = InOutAnimation->GetState(kInClip)) {
        // The state is enabled just for this one Sample and switched off again, which sets the
        // pose without playing the slide.
        in->SetTime(0.0f);
        in->SetWeight(1.0f);
        in->SetEnabled(true);
        InOutAnimation->Sample();
        in->SetEnabled(false);
    }
}

// A missing animation or clip counts as length 0, so its slide ends at the next check in Update
// and the states still move on.
float HighestScoreHelper::ClipLength(const char* clip) const {
    const engine::AnimationState* state =
        InOutAnimation != nullptr ? InOutAnimation->GetState(clip) : nullptr;
    return state != nullptr ? state->length() : 0.0f;
}

void HighestScoreHelper::AnimateIn() {
    if (_passedHighScore) return;
    currentAnimationState = AnimatingState::AnimatingIn;
    _current = 0.0f;
    _duration = ClipLength(kInClip);
    if (InOutAnimation != nullptr) InOutAnimation->Play(kInClip);
}

void HighestScoreHelper::AnimateOut() {
    if (!_gameRunning) return;
    currentAnimationState = AnimatingState::AnimatingOut;
    _current = 0.0f;
    if (InOutAnimation != nullptr) InOutAnimation->Play(kOutClip);
    _duration = ClipLength(kOutClip);
}

void HighestScoreHelper::SetNewHighScore() {
    // The old picture is cleared first, so a target without one does not inherit the face of the
    // last; RefreshUI then hides the head.
    if (head != nullptr) head->SetTexture(nullptr);
    _image = nullptr;
    Network::ServerManager& server = Network::ServerManager::Instance();
    if (_topRun != nullptr) {
        _HighestScore = _topRun->highestScore;
        // Looked up, not made: a running frame creates no record.
        const auto info = server.allTopRunDatas.find(_topRun->userId);
        // Built-in targets have no player record: their userId already holds the localised name to
        // show. The same field stands in for a global target whose record is not found.
        const bool builtIn = _highestScore != nullptr && _highestScore->isAI;
        if (builtIn || info == server.allTopRunDatas.end() || info->second == nullptr) {
            _playerName = _topRun->userId;
        } else {
            _playerName = info->second->playerName;
            if (!info->second->pictureUrl.empty())
                _image = ImageManager::Instance().GetTexture(info->second->pictureUrl);
        }
        return;
    }
    _HighestScore = GameDataInfo::Instance().highestScore();
    _playerName = newHighScoreText_;
    if (login_ != nullptr && login_->facebook())
        if (Network::PictureUrl* own = server.PictureUrl()) _image = own->Image();
}

void HighestScoreHelper::RefreshUI() {
    if (_gameRunning && scoreType != nullptr) scoreType->SetText(_playerName);
    if (head == nullptr) return;
    // The label gets a raw pointer, while _image keeps the picture alive as long as this target is
    // current.
    if (_image != nullptr) head->SetTexture(_image.get());
    if (head->gameObject()->activeSelf() != (_image != nullptr))
        head->gameObject()->SetActive(_image != nullptr);
}

bool HighestScoreHelper::CheckNewHighScore() const {
    // Strict, to match Update: with a target of 500, a score of 500 shows 0 points missing, and
    // 501 sends the marker out.
    return _HighestScore > GameStats::Instance().score();
}

void HighestScoreHelper::ShowPoints(int value) {
    // pointsShown_ is needed beside the number, because a first value of -1 would equal the
    // initial shownPoints_ and never be written.
    if (points == nullptr || (pointsShown_ && value == shownPoints_)) return;
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    pointsText_.assign(digits, ec == std::errc() ? end : digits);
    points->SetText(pointsText_);
    shownPoints_ = value;
    pointsShown_ = true;
}

void HighestScoreHelper::Update() {
    if (!_inited) Init();
    const float dt = engine::Time::deltaTime();
    if (currentAnimationState == AnimatingState::AnimatingOut) {
        _current += dt;
        if (_current >= _duration) {
            _current = 0.0f;
            currentAnimationState = AnimatingState::OffScreen;
            // The next target is picked when the slide-out ends, against the score of that moment:
            // at 1200 points a target of 1500 comes in showing 300. AnimateIn changes the state,
            // so the block below already counts this frame's time.
            _topRun = _highestScore != nullptr ? _highestScore->Next() : nullptr;
            if (_topRun != nullptr) {
                SetNewHighScore();
                ShowPoints(CalculateGapToFriendsScore(_HighestScore, GameStats::Instance().score()));
                RefreshUI();
                AnimateIn();
            } else {
                _passedHighScore = true;
                ShowPoints(0);
            }
        }
    }
    if (currentAnimationState == AnimatingState::AnimatingIn) {
        _current += dt;
        if (_current >= _duration) {
            _current = 0.0f;
            currentAnimationState = AnimatingState::OnScreen;
        }
    }
    // A marker still sliding in counts as shown, so a target passed during the slide is noticed at
    // once.
    const bool shown = currentAnimationState == AnimatingState::OnScreen ||
                       currentAnimationState == AnimatingState::AnimatingIn;
    if (!shown || !_gameRunning || _passedHighScore || !GameDataInfo::Instance().tutorialCompleted()) return;
    const int score = GameStats::Instance().score();
    if (score > _HighestScore) {
        AnimateOut();
        if (_topRun != nullptr) {
            ShowPoints(0);
            if (_highestScore != nullptr) _highestScore->lastBeatenTopRun = _topRun;
        } else {
            // Passing the own best ends the marker for this run: even if Next still finds a
            // target, AnimateIn declines.
            _passedHighScore = true;
        }
    } else {
        ShowPoints(CalculateGapToFriendsScore(_HighestScore, score));
    }
}
