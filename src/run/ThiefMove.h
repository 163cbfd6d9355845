#pragma once

#include <vector>

#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class Collider;
class GameObject;
}  // namespace engine

class IPickup;
class PathWay;
class PickupParticles;
class ThiefAnimationController;

/// The thief who runs a path ahead of the runner, steals the pickups it runs through and, once slowed
/// down, opens a short window in which the runner can attack it to win the coins back.
class ThiefMove : public engine::Behaviour {
public:
    /// Where the thief stands while no chase needs it.
    static constexpr engine::Vector3 kParked{-20.0f, 0.0f, -200.0f};

    /// The aim marker shown during the attack window.
    engine::Animation* zhunxinAni = nullptr;
    /// Distance to the next path point.
    float distance = 0.0f;
    /// The thief's z minus the runner's (positive while the thief is ahead).
    float distanceofChar = 0.0f;
    /// The path point the thief runs to.
    engine::Vector3 nextPoint;
    /// The jump-curve point the thief runs to while jumping.
    engine::Vector3 nextJumpPoint;
    /// Coins stolen in the current chase.
    int thiefStealCoins = 0;
    /// The thief's collider.
    engine::Collider* thiefCollider = nullptr;
    /// Units per second.
    float thiefSpeed = 0.0f;
    /// Shift of the jump curve along its ratio.
    float curveOffset = 0.0f;
    float coinSpacing = 15.0f;
    /// The part of the jump curve that is sampled.
    float beginRatio = 0.0f;
    float endRatio = 1.0f;
    /// Jump-curve samples.
    int previewSteps = 10;
    /// The sampled jump curve.
    std::vector<engine::Vector3> thiefJumpPoints;
    /// The thief moves each frame only while set.
    bool canMove = false;
    /// The thief follows its jump curve.
    bool isThiefJump = false;
    /// An attack has been made: the thief stops.
    bool beAttacked = false;
    /// The slow-down point has been passed.
    bool thiefSpeedDown = false;
    bool thiefFirstSpeedUp = false;
    ThiefAnimationController* thiefAnimationController = nullptr;
    /// The escape reaction has been played in this run.
    bool escapePlayed = false;
    /// The aim marker has been shown in this chase.
    bool showJiaoxue = false;
    /// The path of the track-piece variant in use.
    PathWay* currentShowPathWay = nullptr;
    /// The attack window has not been opened yet in this chase.
    bool isAttackTime = false;
    /// Set at turn points.
    float lastBackRunTime = 0.0f;
    bool lastBackRunShowed = false;
    /// A chase is in progress.
    bool IsInThiefSpeace = false;
    /// The hit sound.
    AudioClipInfo beAttackedClip;
    /// The thief's ground shadow.
    engine::GameObject* thiefShadow = nullptr;
    /// The effects handed to the pickups the thief takes.
    PickupParticles* pickupParticles = nullptr;

    /// The first thief created, or the one in the loaded scenes.
    static ThiefMove* instance();
    /// Registers the first thief, shows its shadow, takes its animation controller.
    void Awake() override;
    void OnDestroy() override;
    /// The chase's movement, and a tap on the thief.
    void Update() override;
    /// The runner touching the thief attacks it; a pickup it runs through is stolen.
    void OnTriggerEnter(engine::Collider* other) override;

    /// Parks the thief for a new run.
    void ResetThiefMove();
    /// Starts a chase on the current path.
    void InitThiefMove();
    /// Counts a pickup as stolen coins and takes it off the track.
    void NotifyPickup(IPickup* pickup);
    /// A touch released on the thief's collider.
    void OnTap();
    /// The attack: knock-back toward the camera and the stolen coins handed back.
    void ThiefBeAttacked();
    /// The attack window: 2 seconds to attack, then the escape, then parking.
    engine::Routine AttackDelay();
    /// Parks the thief 5 seconds from now.
    engine::Routine RestThiefPostion();
    /// Keeps the knocked thief before the camera for a second.
    engine::Routine KeepThiefOfCamera();
    /// Whether an attack is knocking the thief back (a tap or a swipe also sets `beAttacked`, a touch
    /// does not).
    bool IsKnockedBack() const { return knockedBack_; }

    /// The jump curve's shape: 4z(1 - z).
    static float NormalizedJumpCurve(float z);
    /// A point of the jump curve at `ratio` for a run at `speed`.
    engine::Vector3 CalcJumpCurve(float ratio, float speed) const;
    /// Samples the jump curve from the thief's position into `thiefJumpPoints`.
    void DrawCurve(float speed, const engine::Color& color);
    void GetFirstJumpPoint();
    /// The thief reached a jump point: aims at the next or ends the jump.
    void GetNextJumpPoint(const engine::Vector3& targetPointPostion);

private:
    void AttackWindowStep(float runSpeed, float runnerX);
    void ShowAim(bool show);
    engine::Routine KnockTween(engine::Vector3 from, engine::Vector3 camera);
    bool pressedOnThief_ = false;
    bool knockedBack_ = false;
};
