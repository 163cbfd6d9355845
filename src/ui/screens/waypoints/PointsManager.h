#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class RandomStream;
class CharacterController;
class GameObject;
class Transform;
}  // namespace engine

struct AudioClipInfo;
class Point;
class PointAnimationCtrl;
class PointList;

/// A walker: steps one figure through its list of waypoint nodes. A node starts with the steering target
/// on it; each frame the node's step runs and its movement is applied; the path ends after its last
/// node, at a break without a match or when stopped.
class PointsManager : public engine::Behaviour {
public:
    /// The path.
    PointList* list = nullptr;
    /// The template that `Create` nodes instantiate.
    engine::GameObject* model = nullptr;
    /// The steering target; an object "Points Target" is made when none is set.
    engine::Transform* target = nullptr;
    /// The animation the nodes drive.
    PointAnimationCtrl* targetAnim = nullptr;
    /// Plays the nodes' sounds.
    engine::AudioSource* audioSource = nullptr;
    /// The model created by a node, or null (held weakly, as the walker destroys it late).
    engine::Ref<engine::GameObject> thing;
    /// Moves the walker when set and enabled.
    engine::CharacterController* characterController = nullptr;
    /// The transform that is moved (the walker's own when none is set).
    engine::Transform* trans = nullptr;
    /// Set by a `Wait` node; see SetWait.
    bool wait = false;
    /// The model's reference bone.
    engine::Ref<engine::Transform> refrence;
    /// Arrival distance to the target.
    float pointToPointThreshold = 2.0f;
    /// The current node, or null.
    Point* currentPoint = nullptr;
    /// This frame's movement.
    engine::Vector3 velocity;
    /// Raised when the path ends.
    engine::Event<> onStop;
    /// Working value.
    engine::Vector3 temp;
    /// Set by a moving node's step when its arrival is to be checked after the move.
    bool arrivalCheck = false;

    /// Model names shown since the last Play, shared by every walker.
    static inline std::vector<std::string> hasShowedModels;
    /// Set while the app is in the background.
    static inline bool _isApplicationPaused = false;
    /// The figures' own random draws: how long the menu idles never changes the run's draws.
    static engine::RandomStream& FiguresRandom();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// Starts the path from node 0.
    void Play();
    /// Leaves the current node for the first node at or after it in group `breakID`; ends the path when
    /// there is none.
    void BreakLoop(int breakID);
    /// Ends the path.
    void OnStop();
    /// Whether the walker is parked by a `Wait` node.
    bool Wait() const { return wait; }
    /// True only stores; false goes on (the next node, or skips ahead to past the next Wait node).
    void SetWait(bool value);
    /// Leaves the current node and starts the next one, or ends the path.
    void GoToNextPoint();
    /// Instantiates `model` under the walker (local position, Euler degrees) and initialises every node.
    void InitializedModel(const engine::Vector3& localPos, const engine::Vector3& localRotation);
    /// Without a model: builds the character's sample model under the walker and initialises every node.
    void InitializeCharacterModel(Point* point, const std::string& name, int themeId);
    /// Plays a sound on the audio source (nothing without a source or a clip).
    void PlaySound(const AudioClipInfo& clip, bool loop);
    void StopSound();
    /// Jumps `trans` to `t`'s position and rotation.
    void SetTransformTo(engine::Transform* t);
    void SetTransformToTarget();
    /// The reference bone.
    engine::Transform* Refrence() const { return refrence; }
    /// Whether the walker has an animation to drive.
    bool HasAnimation() const;
    /// Whether the walker has reached the target (near it, or past it).
    bool Check() const;

private:
    void SetPointStart();
    void InitPoints();
    void DriveAnimationOf(engine::GameObject* go);
};
