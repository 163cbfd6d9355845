#pragma once

#include "character/CharacterState.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class TrackController;

/// The runner out of the player's hands: a city opening moves it on by itself, and while an authored
/// sequence plays the camera follows the sequence's camera. The track's triggers start and end it.
class OutController : public CharacterState {
public:
    TrackController* trackController = nullptr;
    Character* character = nullptr;
    Game* game = nullptr;
    CharacterCamera* characterCamera = nullptr;
    /// The state runs while this is set; the end of the sequence clears it.
    bool IsActive = false;
    /// Fired with `Start` when the state starts and stops, and when a sequence takes the camera.
    engine::Event<bool> OnStart;
    engine::Event<> OnPlayDirectorStart;
    engine::Event<bool> OnStop;
    /// The runner moves by itself (true) or the camera follows `target` (false).
    bool move = true;
    /// The sequence's camera.
    engine::Transform* target = nullptr;
    /// Written by the trigger that starts the state: the opening of a city at a run's start.
    bool Start = false;

    /// The state in the loaded scenes, or null.
    static OutController* Instance();
    void Awake() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    /// Replaced before its end: the helmet and its coin charge come back, the attachments go on.
    void Leave() override;
    /// A sequence starts: the helmet pauses and the camera follows the sequence's camera.
    void NotifyOnPlayDirectorStart(engine::Transform* sequenceCamera);
    /// The runner camera on again and the model's animation object back in place (the top menu).
    void Reset();
    void NotifyOnStart() { OnStart.Invoke(Start); }
    void NotifyOnStop() { OnStop.Invoke(Start); }

private:
    void TakeReferences();
    /// Gravity and the forward move, the camera on the runner.
    void MoveStep();
    /// Undoes the start's helmet bar and the pauses.
    void Restore();
    bool running_ = false;
};
