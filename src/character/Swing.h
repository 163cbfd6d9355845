#pragma once

#include <memory>

#include "character/CharacterState.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class AnimationClip;
class CharacterController;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class TrackController;

/// The rope swing: the runner grabs a sling on the track and is carried a fixed distance along a
/// height curve, at a speed that follows a second curve; the sling turns with it, and lane changes
/// become possible once it has let go.
class Swing : public CharacterState {
public:
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::CharacterController* characterController = nullptr;
    engine::Transform* characterTransform = nullptr;
    TrackController* trackController = nullptr;
    Game* game = nullptr;
    /// Set while a swing runs.
    bool isActive = false;
    /// The z at which the swing ends; -1 when none.
    float endZ = -1.0f;
    /// Height scale and length of the swing.
    float SwingHeight = 100.0f;
    float SwingDistance = 350.0f;
    /// Height (times SwingHeight) over the fraction of SwingDistance covered.
    engine::AnimationCurve curve;
    /// Extra speed (times 100) over the same fraction.
    engine::AnimationCurve speedcurve;
    /// The runner's clip of the swing.
    std::shared_ptr<engine::AnimationClip> SwingAni;
    /// Base speed.
    float SwingSpeed = 180.0f;
    /// The sling of the rope on the track.
    engine::Transform* sling = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    float characterChangeTrackLength = 60.0f;
    /// Lane changes are allowed (once the runner is past the grab).
    bool ctl = false;

    /// The state in the loaded scenes, or null.
    static Swing* Instance();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Takes the rope's data; the clip joins the runner's animation under its name when missing.
    void SetSwingData(float height, float distance, const engine::AnimationCurve* heightCurve,
                      std::shared_ptr<engine::AnimationClip> clip, float speed,
                      const engine::AnimationCurve* speedCurve, engine::Transform* rope);
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    /// Replaced before its end: collisions and the attachments come back.
    void Leave() override;
    /// The runner lets go: it drops into the running state.
    void EndSwing();

    /// Adds a rope's clip to the runner's animation (when not there yet).
    void PrepareClip(const std::shared_ptr<engine::AnimationClip>& clip);
    /// Adds the clips of every rope loaded to the runner's animation, so that a first swing in the
    /// middle of a run asks for no memory.
    void PrepareRopeClips();

private:
    void TakeReferences();
    void AddClip();
    void Restore();
};
