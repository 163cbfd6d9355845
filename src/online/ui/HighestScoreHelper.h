#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class Texture2D;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

class Game;
namespace Network {
class SecondManager;
}
class HighestScoreSystem;
class TopRun;

/// The in-run marker of the next score to beat: a name, a picture and the points still missing. When
/// the run's score passes the target, the marker slides out and comes back with the next one.
class HighestScoreHelper : public engine::Behaviour {
public:
    enum class AnimatingState { _notset = 0, OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4 };

    /// The clips of the slide animation.
    static constexpr const char* kInClip = "HighScore_Into";
    static constexpr const char* kOutClip = "HighScore_out";

    /// The target's picture.
    engine::ui::RawImage* head = nullptr;
    /// The points still missing.
    engine::ui::Text* points = nullptr;
    /// The target's name.
    engine::ui::Text* scoreType = nullptr;
    /// The slide animation.
    engine::Animation* InOutAnimation = nullptr;
    AnimatingState currentAnimationState = AnimatingState::_notset;
    /// The target's score.
    int _HighestScore = 0;
    std::string _playerName;
    std::shared_ptr<engine::Texture2D> _image;
    /// No further target.
    bool _passedHighScore = false;
    /// Length of the running slide, and the time into it.
    float _duration = 0.5f;
    float _current = 0.0f;
    bool _gameRunning = false;
    bool _inited = false;
    engine::Ref<HighestScoreSystem> _highestScore;
    std::shared_ptr<TopRun> _topRun;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Takes the target system and listens to each run's intro.
    void Init();
    /// At the intro of every run: the walk starts again and, after the tutorial, the marker slides in.
    void NewGame();
    /// Puts the marker in its off-screen pose.
    void GameOver();
    void AnimateIn();
    void AnimateOut();
    /// Takes score, name and picture from the current target (the player's own best without one).
    void SetNewHighScore();
    /// Shows the name, and the picture when there is one.
    void RefreshUI();
    /// Whether the target's score lies above the run's.
    bool CheckNewHighScore() const;
    static int CalculateGapToFriendsScore(int a, int b) { return a - b; }

private:
    void StartWalk();
    void ShowPoints(int value);
    float ClipLength(const char* clip) const;

    engine::Ref<Game> game_;
    // The localised "NewHighScore" and the login, taken at the intro so that no running frame reads
    // the table or makes the login object.
    std::string newHighScoreText_;
    engine::Ref<Network::SecondManager> login_;
    // The number on the points label, so that an unchanged one is not written again.
    int shownPoints_ = -1;
    bool pointsShown_ = false;
    std::string pointsText_;
};
