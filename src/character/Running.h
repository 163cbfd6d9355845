#pragma once

#include <string>

#include "character/BasePlayer.h"
#include "character/CharacterState.h"
#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
class Collider;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class TopMenuAnimations;
class Tunnel;

/// The state of ordinary running: the forward motion, gravity, the speed helmet's ramps, the run's
/// intro, stairs, and the distance statistics by lane and surface.
class Running : public CharacterState {
public:
    /// What the runner runs on.
    enum class RunPositions { ground = 0, station = 1, train = 2, movingTrain = 3, air = 4 };

    /// A swipe's lane change lasts this divided by the current speed, in seconds per lane.
    float characterChangeTrackLength = 30.0f;
    /// The run's intro animation is playing.
    bool intro = false;
    /// The camera transition length after a spring jump.
    float transitionTimeMax = 1.0f;
    /// How fast the transition length shrinks per second on the ground, normally and with a roll mark.
    float speedupTransitionTime = 5.0f;
    float speedupTransitionTimeLow = 10.0f;
    /// The camera transition length after the jetpack.
    float transitionTimeFlypack = 1.0f;
    /// Set by the power-up states before they change to running.
    bool transitionFromHeight = false;
    bool transitionFromPogostick = false;
    bool transitionFromFlypack = false;
    /// What the runner runs on.
    RunPositions currentRunPosition = RunPositions::ground;
    /// The extra speed at the top of the speed helmet's ramp.
    float maxSpeed = 0.0f;
    /// The extra speed added to the level speed this frame.
    float extraSpeed = 0.0f;
    /// The ramp time of the speed-up and speed-down.
    float speedupAheadDuration = 1.0f;
    bool startSpeedup = false;
    bool speedup = false;
    float speedTime = 0.0f;
    bool startSpeeddown = false;
    bool speeddown = false;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::CharacterController* characterController = nullptr;
    engine::Transform* characterTransform = nullptr;
    Game* game = nullptr;
    /// The runner is on a stair of a station.
    bool inStair = false;
    /// The stair tunnel in use, cleared when a stair ends (handed over by the tunnel's volume).
    Tunnel* tunnel = nullptr;
    /// Whether the controller was grounded in the previous frame.
    bool lastOnGrounded = false;
    /// Where the runner entered the tunnel or stair.
    engine::Vector3 tunnelStartPos;
    float slopeOfTunnel = 1.0f;
    float tunnelTotalDistance = 300.0f;
    /// Cleared while the tutorial holds the runner.
    bool canMove = true;
    /// The height the camera follows this frame.
    float followY = 0.0f;
    /// The intro has seen the runner pass z 10 (the sky of the city was set).
    bool introPassedStart = false;

    /// The running state in the loaded scenes, or null.
    static Running* Instance();
    /// Registers the instance.
    void Awake() override;
    /// Takes the runner and binds its events.
    void Start() override;
    /// Forgets the instance and unbinds.
    void OnDestroy() override;

    engine::Routine Begin() override;
    void HandleCriticalHit(bool isShake) override;
    void HandleDoubleTap() override {}
    void HandleSwipe(SwipeDir swipeDir) override;

    /// The speed helmet's ramp up to `speed` extra.
    void Speedup(float speed);
    /// The speed helmet's ramp down.
    void SpeedDown();
    /// Tunnel and stair hooks, called by the track's tunnel volumes as the runner enters and leaves
    /// (a stair's volume then hands itself over as `tunnel`).
    void StartTunnel(float tunnelLength);
    void EndTunnel() {}
    void StartUpstair(float stairLength, float slope);
    void EndUpstair();
    void StartDownstair(float stairLength, float slope);
    void EndDownstair();
    /// Stair heights; 0 without a tunnel.
    float GetStairYAtZ() const;
    float GetStairYAtZ(float atZ) const;
    float GetDeltaY(float deltaz) const;

    /// The run's intro starts (endless game only).
    void OnIntroRun();
    /// The intro animation stopped the runner.
    void IntroEnd();
    /// Reads what the runner landed on.
    void UpdateGroundTag(engine::Transform* characterTransform);
    /// A landing on a train.
    void LandedOnTrain(engine::Collider* trainCollider);
    /// An ungrounded runner runs in the air.
    void UpdateInAirRunPosition();
    /// Adds this frame's distance to the statistics by lane and surface.
    void UpdateRunStateMeters();

private:
    void BindRunner();
    /// A stumble shakes the camera.
    void OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit, BasePlayer::StumbleVerticalHit,
                   const std::string&);
    /// The intro's step: the runner passes z 10 onto the track.
    void IntroStep();
    /// Past the start line the run takes over: the track's sky, and the figures stop.
    void PassStartLine();
    /// The camera's follow of one frame (tunnel progress, height bound, transitions from a height).
    void FollowWithCamera(float dt, float y, bool& transitionWithRoll, bool& fastTransition,
                          float& transitionTime, float transitionTimeLength);
    bool bound_ = false;
    // The runner's walker moves it through this intro (else it runs there itself).
    bool walkedByFigures_ = false;
    // The walk ended past the start line before the running state took over (the camera's pan
    // outlasted it): the first step passes the line.
    bool startLinePending_ = false;
    // The current mode's menu figures, or null.
    TopMenuAnimations* MenuFigures() const;
};
