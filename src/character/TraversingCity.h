#pragma once

#include <string>

#include "character/CharacterState.h"
#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

class CameraFade;
class Character;
class CharacterCamera;
class CharacterRendering;
class Game;
class TrackController;

/// The state that carries the runner through a city portal: the music fades, the screen fades to
/// black, and while it is dark the track changes to the next city and the runner is put into it;
/// then running goes on.
class TraversingCity : public CharacterState {
public:
    Character* character = nullptr;
    CharacterRendering* characterRendering = nullptr;
    engine::Transform* characterTransform = nullptr;
    engine::CharacterController* characterController = nullptr;
    Game* game = nullptr;
    CharacterCamera* characterCamera = nullptr;
    /// The full-screen fade (scene data); without one the change waits as a fade would.
    CameraFade* cameraFade = nullptr;
    TrackController* trackController = nullptr;
    /// The runner's position after the move.
    engine::Vector3 position;
    /// A pending scene load; none is ever made.
    bool ao = false;
    /// Load progress; kept at 0.
    float progress = 0.0f;
    /// Not used by the state.
    std::string nextCitySceneName;

    /// The state in the loaded scenes, or null.
    static TraversingCity* Instance();
    /// Registers itself.
    void Awake() override;
    /// Takes the runner, the camera and the track.
    void Start() override;
    void OnDestroy() override;

    /// Fade out, change city under cover, hold, back to running.
    engine::Routine Begin() override;

private:
    void TakeReferences();
};
