/*
 * Runs ordinary running as a coroutine: after its setup, Begin loops once a frame, first moving
 * the runner by an intro step or a normal step, then choosing a follow height, moving the camera
 * and adding up distances. Swipes, landings, crashes and speed requests come in through other
 * methods, which mostly leave flags and fields for the loop to read on a later step. The
 * character, camera and game pointers come from BindRunner, and Begin gives up if the character or
 * the game is missing. The intro can be ended by the menu's walker or by the loop itself, so
 * IntroStep, PassStartLine and IntroEnd depend on the order in which they set their flags.
 */
#include "character/Running.h"

#include "character/CameraShakeController.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterRendering.h"
#include "character/Elephant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TasksManager.h"
#include "run/BaseGameManager.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "run/PathWay.h"
#include "run/RaceManager.h"
#include "run/ThiefMove.h"
#include "track/TrackController.h"
#include "track/Tunnel.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

namespace {

// Shared by Instance, Awake and OnDestroy. The first object to claim the slot keeps it, and a
// duplicate that wakes later leaves it alone.
Ref<Running> registered;

// Where the run takes the runner over from its walk onto the track.
constexpr float kStartLine = 10.0f;

// The constant exists for its initialiser, which registers the type during static initialisation,
// before a scene could ask for it by name.
const bool registration = [] {
    ComponentRegistry::Register<Running>("Running");
    return true;
}();

}  // namespace

// Falls back to a scene search when nothing has claimed the slot, so it can answer before Awake
// has run. A search that finds nothing is repeated on the next call.
Running* Running::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Running>(true);
    return registered.Get();
}

void Running::Awake() {
    if (!registered) registered = this;
}

void Running::Start() {
    BindRunner();
}

// Start, OnIntroRun and Begin all call this because any of them may come first; bound_ turns the
// later calls into no-ops.
void Running::BindRunner() {
    if (bound_) return;
    game = Game::Instance();
    character = Character::Instance();
    characterCamera = CharacterCamera::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->GetComponent<CharacterController>();
        // Removing before adding leaves a single subscription, so one stumble cannot shake the
        // camera twice.
        character->OnStumble.Remove(this, &Running::OnStumble);
        character->OnStumble.Add(this, &Running::OnStumble);
        character->OnLanding.Remove(this, &Running::UpdateGroundTag);
        character->OnLanding.Add(this, &Running::UpdateGroundTag);
    }
    if (game != nullptr) {
        game->OnIntroRun.Remove(this, &Running::OnIntroRun);
        game->OnIntroRun.Add(this, &Running::OnIntroRun);
    }
    bound_ = true;
}

// The stored pointers are compared with the live instances and not dereferenced, so a runner or
// game that was destroyed earlier is not touched.
void Running::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    if (Character* c = Character::Instance(); c != nullptr && c == character) {
        c->OnStumble.Remove(this, &Running::OnStumble);
        c->OnLanding.Remove(this, &Running::UpdateGroundTag);
    }
    if (Game* g = Game::Instance(); g != nullptr && g == game)
        g->OnIntroRun.Remove(this, &Running::OnIntroRun);
    // Goes through the menu's own instance because MenuFigures would dereference the stored game
    // pointer.
    if (TopMenuAnimations* menu = TopMenuAnimations::Instance()) menu->RemovePlayerOnStopEvent(this);
}

TopMenuAnimations* Running::MenuFigures() const {
    return game != nullptr && game->gameManager != nullptr ? game->gameManager->topMenu : nullptr;
}

// Raising intro switches the loop to IntroStep and makes HandleSwipe drop input. A race returns
// before that and has no intro here.
void Running::OnIntroRun() {
    BindRunner();
    if (game != nullptr && game->IsInRaceGame()) return;
    intro = true;
    introPassedStart = false;
    // The runner's walker takes it from the menu onto the track; the walk's end ends the intro.
    TopMenuAnimations* menu = MenuFigures();
    // Decides who moves the runner: with a walker the loop just watches its position, without one
    // IntroStep applies gravity and forward motion itself.
    walkedByFigures_ = menu != nullptr && menu->player != nullptr;
    if (walkedByFigures_) menu->AddPlayerOnStopEvent(this, [this] { IntroEnd(); });
}

// Reached from the walker's stop event, or from IntroStep once the line is passed. The handover
// test reads walkedByFigures_ and introPassedStart, so it has to come before the flags are
// cleared.
void Running::IntroEnd() {
    if (TopMenuAnimations* menu = MenuFigures()) menu->RemovePlayerOnStopEvent(this);
    // A walk that ends short of the start line hands over where the runner stands; one that ended past
    // it before this state ran (under the camera's pan) leaves the passing to this state's first step.
    if (walkedByFigures_ && !introPassedStart && character != nullptr && characterTransform != nullptr) {
        // The walk moved the transform, so the run's own z is taken from it; otherwise the run
        // would go on from an older distance.
        character->z = characterTransform->localPosition().z;
        // If the walk stopped at z 12 while another state was active, 12 > 10 sets the flag and
        // Begin calls PassStartLine before its first frame. A stop at z 8 leaves it false.
        startLinePending_ = game != nullptr && game->GetCharacterState() != this &&
                            characterTransform->position().z > kStartLine;
    }
    walkedByFigures_ = false;
    intro = false;
    if (character != nullptr) character->StopStumble();
    // Comes last so that whatever GameStart sets off already sees intro as false.
    if (game != nullptr) game->GameStart();
}

// A race records the swipe with its manager and then still acts on it below, without asking
// EnableHandle. Outside a race EnableHandle can refuse the swipe before it has any effect.
void Running::HandleSwipe(SwipeDir swipeDir) {
    if (intro || character == nullptr || game == nullptr) return;
    if (game->IsInRaceGame()) {
        // The swipe's number is its race input's (SwipeUp to SwipeRight).
        if (RaceManager* race = RaceManager::Instance())
            race->AddHandle(static_cast<SingleRaceHandleData::Type>(static_cast<int>(swipeDir)));
    } else if (!game->EnableHandle(swipeDir)) {
        return;
    }
    switch (swipeDir) {
        case SwipeDir::Up:
            // The mount neither jumps nor rolls: it has its own moves.
            if (!Elephant::IsActive()) character->Jump();
            break;
        case SwipeDir::Down:
            if (!Elephant::IsActive()) character->Roll();
            // Also on the elephant: the mount does not roll, but the attack goes.
            if (game->canAttackThief) {
                if (ThiefMove* thief = ThiefMove::instance()) thief->beAttacked = true;
                PathWay::OnThiefChangeByChar.Invoke(PathWay::ThiefActionWithChar::beAttacked);
            }
            break;
        case SwipeDir::Left:
        case SwipeDir::Right: {
            if (character->forceToOneway) break;
            // The faster the run, the quicker the lane change: with a length of 30, speed 120
            // gives 0.25 seconds. At speed zero the length itself is used as the duration, which
            // avoids a division by zero.
            const float speed = game->CurrentSpeed();
            const float duration =
                speed > 0.0f ? characterChangeTrackLength / speed : characterChangeTrackLength;
            character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration, false);
            break;
        }
        case SwipeDir::None:
            break;
    }
}

namespace {

void ShakeCamera() {
    CharacterCamera* camera = CharacterCamera::Instance();
    if (camera != nullptr && camera->CameraShakeController != nullptr) camera->CameraShakeController->Shake();
}

}  // namespace

// The kind of stumble makes no difference here, so the arguments stay unnamed.
void Running::OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                        BasePlayer::StumbleVerticalHit, const std::string&) {
    ShakeCamera();
}

// The manager hears of the hit before IsDead is read, so a death it decides on during that call is
// already visible to the intro check below.
void Running::HandleCriticalHit(bool isShake) {
    if (isShake) ShakeCamera();
    if (game != nullptr && game->gameManager != nullptr) game->gameManager->HandleCriticalHit();
    if (intro && walkedByFigures_ && game != nullptr && game->IsDead()) {
        // A crash on the way to the start line ends the run: the walk stops, the dead runner stays put.
        intro = walkedByFigures_ = false;
        if (TopMenuAnimations* menu = MenuFigures()) {
            // The listener goes before the animation is stopped: a stop event arriving now would
            // run IntroEnd and call GameStart for a dead runner.
            menu->RemovePlayerOnStopEvent(this);
            menu->StopPlayIdleRummagesAnimation();
        }
    }
}

// Just leaves a request. The loop starts the ramp on its next normal step; during the intro or on
// the elephant the request stays pending.
void Running::Speedup(float speed) {
    maxSpeed = speed;
    extraSpeed = 0.0f;
    startSpeedup = true;
    speedup = false;
}

// Keeps maxSpeed, because the ramp down scales the same value as the ramp up.
void Running::SpeedDown() {
    startSpeeddown = true;
    speeddown = false;
}

void Running::IntroStep() {
    // Without the menu's figures nothing walks the runner onto the track: it runs there itself, and
    // passing z 10 is where its walker would stop.
    if (!walkedByFigures_) {
        character->ApplyGravity();
        character->MoveForward();
    }
    // Once the line has been passed the step returns here, so the sky and the handover are not
    // triggered again.
    if (introPassedStart || characterTransform->position().z <= kStartLine) return;
    PassStartLine();
    // The runner's walker ends the intro.
    if (intro) IntroEnd();
}

// The flags are set first because stopping the figures at the end can lead straight into IntroEnd,
// which must see the line as passed and skip its own handover.
void Running::PassStartLine() {
    introPassedStart = true;
    startLinePending_ = false;
    character->z = characterTransform->localPosition().z;
    if (InitAssets* assets = InitAssets::Instance()) {
        TrackController* track = TrackController::Instance();
        assets->SetDifferentSky(track != nullptr ? track->GetCurrentCity() : nullptr, 1.0f);
    }
    if (TopMenuAnimations* menu = MenuFigures()) menu->StopPlayIdleRummagesAnimation();
}

// The reference parameters are locals of Begin that carry the transition from frame to frame. y is
// a copy, so changing it below affects this frame's camera and not followY.
void Running::FollowWithCamera(float dt, float y, bool& transitionWithRoll, bool& fastTransition,
                               float& transitionTime, float transitionTimeLength) {
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    if (characterCamera != nullptr) {
        // The share of the tunnel or stair covered since its entry: entered at z 1000 with length
        // 300, the runner at z 1150 gives 0.5. The value is not clamped, so it passes 1 beyond the
        // end.
        const float p = (character->z - tunnelStartPos.z) / tunnelTotalDistance;
        characterCamera->currentTunnelProgress = p;
        characterCamera->InternalTubrailEnterCameraProgress = p;
        characterCamera->InternalTubrailExitCameraProgress = p;
        if (character->isInsideTubrail && !transitionFromHeight)
            characterCamera->MaxCameraHeight = character->tubrailMaxY;
    }
    const Vector3 runner = characterTransform->position();
    // A length of zero or less counts as a finished transition. The clamp matters because the
    // length can shrink below the time already spent.
    auto progress = [&] {
        const float t = transitionTimeLength > 0.0f ? transitionTime / transitionTimeLength : 1.0f;
        return Mathf::Clamp01(t);
    };
    bool heightBlending = true;
    if (transitionFromHeight) {
        transitionTime += dt;
        if (characterCamera != nullptr) characterCamera->currentSpringProgress = progress();
        // Consumed on the first frame, where it starts the spring-down camera. The source flags
        // are cleared on a following frame through the else branch, or at the landing.
        if (transitionWithRoll) {
            transitionWithRoll = false;
            if (characterCamera != nullptr)
                characterCamera->SetCameraTransition(CameraFollowMode::SpringDown, 1.0f, nullptr);
        } else {
            transitionFromPogostick = false;
            transitionFromFlypack = false;
        }
        // Landing ends the descent: the camera takes the runner's real height for this frame, and
        // fastTransition finishes what is left of the spring blend.
        if (character->IsGrounded.Value() || (character->inAirJump && grounded)) {
            transitionFromHeight = transitionFromPogostick = transitionFromFlypack = false;
            transitionWithRoll = false;
            fastTransition = true;
            y = runner.y;
            character->ForceLeaveTubrail();
        }
        heightBlending = false;
    } else if (fastTransition) {
        // Runs the remaining blend at double speed, so 0.6 seconds still to go take 0.3.
        transitionTime += 2.0f * dt;
        if (characterCamera != nullptr) characterCamera->currentSpringProgress = progress();
        if (transitionTime >= transitionTimeLength) fastTransition = false;
    }
    if (characterCamera != nullptr)
        characterCamera->UpdatePosition(Vector3(runner.x, y, runner.z), Quaternion::identity(), dt,
                                        heightBlending);
}

// Once past the null check the loop has no exit of its own, so it runs until the state is left.
// Locals such as factor and transitionTime live across frames and start afresh on each entry.
Routine Running::Begin() {
    BindRunner();
    inStair = false;
    tunnel = nullptr;
    transitionFromHeight = false;
    bool transitionWithRoll = false;
    bool fastTransition = false;
    float transitionTimeLength = 0.0f;
    // Where both flags are set the flypack one wins. Outside the endless game the length stays 0
    // and no descent is started.
    if (game != nullptr && game->IsInEndlessGame()) {
        if (transitionFromFlypack) {
            transitionTimeLength = transitionTimeFlypack;
            transitionFromHeight = true;
        } else if (transitionFromPogostick) {
            transitionTimeLength = transitionTimeMax;
            transitionFromHeight = true;
            transitionWithRoll = characterTransform != nullptr && characterTransform->position().y < 160.0f;
        }
    }
    extraSpeed = 0.0f;
    if (character == nullptr || game == nullptr) co_return;
    if (character->characterCollider != nullptr) character->characterCollider->SetEnabled(true);
    if (characterCamera != nullptr) characterCamera->SetCameraActive(true);
    // Seeds the follow height with the present one; a value left from before this state would pull
    // the camera to an old level.
    character->lastGroundedY = characterTransform->position().y;
    float transitionTime = 0.0f;
    speedup = false;
    if (characterController != nullptr) characterController->Move(Vector3(0.0f, -2.0f, 0.0f));
    float timeaa = 0.0f;
    float factor = 0.0f;
    // Makes up for a walk that ended past the line while another state was active, before the
    // first normal step moves the runner.
    if (startLinePending_) PassStartLine();
    for (;;) {
        const float dt = Time::deltaTime();
        // The frame in which the intro walk ends has moved the runner already.
        const bool walked = intro;
        if (walked) IntroStep();
        if (!walked) {
            // On the mount the ramp is frozen as well as silenced: speedTime does not advance, and
            // a waiting request is kept for later.
            if (Elephant::IsActive()) {
                extraSpeed = 0.0f;
            } else {
                if (startSpeedup) {
                    speedTime = 0.0f;
                    factor = 0.0f;
                    startSpeedup = false;
                    speedup = true;
                    if (characterCamera != nullptr)
                        characterCamera->SetCameraTransition(CameraFollowMode::SpeedUp, speedupAheadDuration,
                                                             nullptr);
                    if (CharacterRendering* rendering = CharacterRendering::Instance())
                        rendering->SetHelmetSpeedupActive(true);
                }
                // Tested after the speed-up request, so if both arrive before the same step the
                // slowdown wins, with factor still 0.
                if (startSpeeddown) {
                    speedup = false;
                    // Starts the way down from the share reached. At factor 0.6 and a duration of
                    // 1 it counts down from 0.6, so the speed does not jump. After a long boost it
                    // also discards the time speedTime gathered beyond the ramp.
                    speedTime = factor * speedupAheadDuration;
                    startSpeeddown = false;
                    speeddown = true;
                    if (characterCamera != nullptr)
                        characterCamera->SetCameraTransition(CameraFollowMode::SpeedDown,
                                                             speedupAheadDuration, nullptr);
                    if (CharacterRendering* rendering = CharacterRendering::Instance())
                        rendering->SetHelmetSpeedupActive(false);
                }
                if (speedup) {
                    factor = Mathf::Clamp01(speedTime / speedupAheadDuration);
                    // With maxSpeed 50, half a second into a one-second ramp adds 25. Past the
                    // ramp's end the clamp holds the full 50.
                    extraSpeed = maxSpeed * factor;
                    speedTime += dt;
                } else if (speeddown) {
                    factor = Mathf::Clamp01(speedTime / speedupAheadDuration);
                    extraSpeed = maxSpeed * factor;
                    speedTime -= dt;
                    if (speedTime < 0.0f) speeddown = false;
                } else {
                    extraSpeed = 0.0f;
                }
            }
            game->LayTrackChunks();
            // Set before MoveForward, and read back through CurrentSpeed for the distance
            // statistics and for lane-change durations.
            game->SetCurrentSpeed(game->CurrentLevelSpeed() + extraSpeed);
            character->ApplyGravity();
            // A tutorial pause lets the runner coast briefly. With frames of 0.1 seconds the
            // fourth brings timeaa to 0.4, still moves, and then clears canMove. Gravity goes on,
            // and the end of the pause resets both values.
            if (game->tutorialPause) {
                timeaa += dt;
                if (canMove) {
                    character->MoveForward();
                    if (timeaa > 0.35f) canMove = false;
                }
            } else {
                timeaa = 0.0f;
                canMove = true;
                character->MoveForward();
            }
            character->CalcOnTrackPiece();
        }
        const bool grounded = characterController != nullptr && characterController->isGrounded();
        // FollowWithCamera clears transitionFromHeight later in the same frame, so this shortens
        // the blend once, at the landing. A frame of 0.02 seconds at rate 5 takes off 0.1.
        if (transitionFromHeight && character->IsGrounded.Value())
            transitionTimeLength -=
                dt * (transitionWithRoll ? speedupTransitionTimeLow : speedupTransitionTime);
        const float y = characterTransform->position().y;
        const EndlessManager* endless = game->IsInEndlessGame() ? EndlessManager::Instance() : nullptr;
        // Picks the height the camera follows. A jump from 0 up to 20 keeps it at min(20, 0) = 0,
        // so the view does not bob; a fall from a roof at 30 down to 10 follows the runner to 10.
        // Landing frames and ungrounded frames on a stair use the real height.
        if (endless != nullptr && endless->GoingBackToCheckpoint())
            followY = character->lastGroundedY;
        else if ((inStair && !grounded) || (grounded && !lastOnGrounded))
            followY = y;
        else if (grounded)
            followY = character->lastGroundedY;
        else
            followY = Mathf::Min(y, character->lastGroundedY);
        // Updated after the choice above, which needs the previous frame's value to recognise a
        // landing.
        lastOnGrounded = grounded;
        FollowWithCamera(dt, followY, transitionWithRoll, fastTransition, transitionTime,
                         transitionTimeLength);
        // Reads intro again instead of walked: if the intro ended during this frame, its meters
        // already count.
        if (!intro) {
            character->CheckInAirJump();
            game->UpdateMeters();
            // Has to precede the statistics, or the first airborne frame would be credited to the
            // surface just left.
            UpdateInAirRunPosition();
            UpdateRunStateMeters();
        }
        co_await NextFrame();
    }
}

// Casts straight down and sorts the surface by its tag. With no hit, or a tag not listed, the last
// position stays.
void Running::UpdateGroundTag(Transform* runner) {
    if (runner == nullptr) return;
    const Vector3 origin = character != nullptr && character->characterModel != nullptr
                               ? character->characterRoot->position()
                               : runner->position();
    RaycastHit hit;
    if (!Physics::Raycast(origin, Vector3(0.0f, -1.0f, 0.0f), hit) || hit.collider == nullptr) return;
    const std::string& tag = hit.collider->gameObject()->tag();
    if (tag == "Ground") {
        currentRunPosition = RunPositions::ground;
        // Touching the ground breaks a row of train landings. A station does not, as its branch
        // leaves the task alone.
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::LandOnTrainInRow);
    } else if (tag == "HitTrain") {
        currentRunPosition = RunPositions::train;
        LandedOnTrain(hit.collider);
    } else if (tag == "HitMovingTrain") {
        currentRunPosition = RunPositions::movingTrain;
        LandedOnTrain(hit.collider);
    } else if (tag == "Station") {
        currentRunPosition = RunPositions::station;
    }
}

void Running::LandedOnTrain(Collider* trainCollider) {
    (void)trainCollider;
    // Standing and moving trains both come through here and count alike.
    TasksManager::Instance().PlayerDidThis(TaskTarget::LandOnTrainInRow, 1, -1);
}

// Sets air and nothing else; the way back to a surface is through UpdateGroundTag on landing.
void Running::UpdateInAirRunPosition() {
    if (characterController != nullptr && !characterController->isGrounded())
        currentRunPosition = RunPositions::air;
}

void Running::UpdateRunStateMeters() {
    if (game == nullptr || character == nullptr) return;
    // Speed times frame time, so 120 for 0.02 seconds adds 2.4. In the air it goes to metersFly
    // alone; otherwise it is added once by lane and once by surface.
    const float d = game->CurrentSpeed() * Time::deltaTime();
    GameStats& s = GameStats::Instance();
    if (currentRunPosition == RunPositions::air) {
        s.metersFly += d;
        return;
    }
    switch (character->trackIndex) {
        case 0:
            s.metersRunLeftTrack += d;
            break;
        case 1:
            s.metersRunCenterTrack += d;
            break;
        case 2:
            s.metersRunRightTrack += d;
            break;
        // An index outside the three lanes adds to no lane but still counts for the surface below.
        default:
            break;
    }
    switch (currentRunPosition) {
        case RunPositions::ground:
            s.metersRunGround += d;
            break;
        case RunPositions::station:
            s.metersRunStation += d;
            break;
        // Takes in both kinds of train, since air has returned above.
        default:
            s.metersRunTrain += d;
            break;
    }
}

// Sets the origin and length from which FollowWithCamera works out the tunnel progress.
void Running::StartTunnel(float tunnelLength) {
    if (characterTransform != nullptr) tunnelStartPos = characterTransform->position();
    tunnelTotalDistance = tunnelLength;
    if (characterCamera != nullptr) characterCamera->SetCameraToTunnleTransition();
}

void Running::StartUpstair(float stairLength, float slope) {
    // Makes the loop follow the runner's real height while the controller loses contact on the
    // steps.
    inStair = true;
    slopeOfTunnel = slope;
    if (characterTransform != nullptr) tunnelStartPos = characterTransform->position();
    tunnelTotalDistance = stairLength;
    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::StairUp, 1.0f, nullptr);
}

void Running::EndUpstair() {
    inStair = false;
    tunnel = nullptr;
}

void Running::StartDownstair(float stairLength, float slope) {
    inStair = true;
    slopeOfTunnel = slope;
    if (characterTransform != nullptr) tunnelStartPos = characterTransform->position();
    tunnelTotalDistance = stairLength;
    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::StairDown, 1.0f, nullptr);
}

void Running::EndDownstair() {
    inStair = false;
    tunnel = nullptr;
    // The foot of the stair becomes the ground height; otherwise the camera could return to a
    // level from higher up once the runner is grounded.
    if (character != nullptr && characterTransform != nullptr)
        character->lastGroundedY = characterTransform->position().y;
}

// Asks the tunnel for the height, passing the runner's distance from its start marker.
float Running::GetStairYAtZ() const {
    if (tunnel == nullptr || character == nullptr) return 0.0f;
    return tunnel->GetYFromZ(character->z - tunnel->StartMarkerZ());
}

float Running::GetStairYAtZ(float atZ) const {
    if (tunnel == nullptr) return 0.0f;
    // A straight line from the entry point: entered at y 10 and z 500 with slope 0.5, z 520 gives
    // 20.
    return tunnelStartPos.y + (atZ - tunnelStartPos.z) * slopeOfTunnel;
}

float Running::GetDeltaY(float deltaz) const {
    return tunnel != nullptr ? tunnel->GetDeltaY(deltaz) : 0.0f;
}
