#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class Collider;
class PlayableDirector;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;

/// Starts a piece's authored sequence when the runner enters: the scripted-movement state stops the
/// runner and the view follows the sequence's camera until the sequence's end marker hands the run
/// back.
class TimelineTrigger : public engine::Behaviour {
public:
    /// The name of the marker that ends a sequence.
    static constexpr const char* kEndMarker = "End";

    /// The player of the sequence, or null.
    engine::PlayableDirector* playableDirector = nullptr;
    /// The sequence's camera.
    engine::Camera* _camera = nullptr;
    Game* game = nullptr;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;

    /// Takes the run controller, the runner and its camera, and listens for the end marker.
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    /// Mutes the sequence's audio tracks: all without sound, else the voice not matching the
    /// character's gender.
    void Mute();
    /// The sequence is over: the runner and its camera take over again and the scripted state ends.
    void End();

private:
    void OnSignal(engine::PlayableDirector* director, const std::string& marker);
    void TakeReferences();
};
