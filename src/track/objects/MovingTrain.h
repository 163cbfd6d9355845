#pragma once

#include <memory>
#include <vector>

#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"
#include "track/objects/BaseO.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class BoxCollider;
class CharacterController;
}  // namespace engine
class Game;

/// A train section that slides along its own forward axis towards the runner as the runner
/// approaches; its box collider is the train's hit volume.
class MovingTrain : public BaseO {
public:
    /// Which way the train moves.
    enum class Type { AcrossFromLeft = 0, AcrossFromRight = 1, Alongwith = 2, AlongBack = 3 };

    /// The trains active now.
    static std::vector<MovingTrain*> activeTrains;
    /// How far ahead of the runner a train still freezes after a crash.
    static float autoPilotActivationDistance;
    /// The runner's character controller, taken at the first initialisation.
    static engine::Ref<engine::CharacterController> characterController;

    Type type = Type::Alongwith;
    int halfLengthOfEachSection = 30;
    bool willStop = false;
    int distanceWhenStop = 0;
    /// The train's speed as a factor of the runner's approach.
    float speed = 1.0f;
    int trainCount = 1;
    std::shared_ptr<engine::AudioClip> trianPassClip;
    /// Copies the train's local position when set.
    engine::Transform* childFollow = nullptr;
    int distanceWhenAnimation = 0;
    /// The run controller (a weak handle: it may go before the train).
    engine::Ref<Game> game;
    std::vector<engine::Animation*> anims;
    bool startAnimation = false;
    bool hasStopped = false;
    bool isInitialized = false;
    bool isPaused = false;
    bool startSound = false;
    float curSpeed = 0.0f;
    engine::Transform* train = nullptr;
    engine::BoxCollider* trainCollider = nullptr;
    engine::AudioSource* trainPassSource = nullptr;
    bool autoPilot = false;
    engine::Vector3 position;
    float startDistance = 0.0f;
    float backDistance = 0.0f;

    /// Freezes the trains whose front lies less than `autoPilotActivationDistance` ahead of the
    /// runner (or behind it).
    static void ActivateAutoPilot();

    /// Sets the train up: hidden, collider reshaped, sound ready.
    void Awake() override;
    /// Moves the train while it is active.
    void Update() override;
    /// Lets `childFollow` copy the train's place.
    void LateUpdate() override;
    /// Leaves the active list.
    void OnDestroy() override;
    /// Starts the approach.
    void OnActivate() override;
    /// Hides and stills the train.
    void OnDeactivate() override;
    /// Pauses or resumes the pass sound and the animations.
    void HandleOnPauseChange(bool paused);

private:
    void Init();
    float RunnerZ() const;
    bool setUp = false;
};

/// Names of the moving-train kinds.
template <>
struct engine::EnumTable<MovingTrain::Type> {
    static constexpr std::pair<MovingTrain::Type, const char*> entries[] = {
        {MovingTrain::Type::AcrossFromLeft, "AcrossFromLeft"},
        {MovingTrain::Type::AcrossFromRight, "AcrossFromRight"},
        {MovingTrain::Type::Alongwith, "Alongwith"},
        {MovingTrain::Type::AlongBack, "AlongBack"}};
};
