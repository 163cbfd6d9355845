#include "character/Running.h"

#include "character/CameraShakeController.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "meta/TasksManager.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "track/TrackController.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

namespace {

Ref<Running> registered;

}  // namespace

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

void Running::BindRunner() {
    if (bound_) return;
    game = Game::Instance();
    character = Character::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->GetComponent<CharacterController>();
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

void Running::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    if (Character* c = Character::Instance(); c != nullptr && c == character) {
        c->OnStumble.Remove(this, &Running::OnStumble);
        c->OnLanding.Remove(this, &Running::UpdateGroundTag);
    }
    if (Game* g = Game::Instance(); g != nullptr && g == game)
        g->OnIntroRun.Remove(this, &Running::OnIntroRun);
    if (TopMenuAnimations* menu = TopMenuAnimations::Instance()) menu->RemovePlayerOnStopEvent(this);
}

TopMenuAnimations* Running::MenuFigures() const {
    return game != nullptr && game->gameManager != nullptr ? game->gameManager->topMenu : nullptr;
}

void Running::OnIntroRun() {
    BindRunner();
    if (game != nullptr && game->IsInRaceGame()) return;
    intro = true;
    // The runner's walk from the menu onto the track ends the intro; without it the intro ends at once.
    TopMenuAnimations* menu = MenuFigures();
    introEndsAtFirstStep_ = menu == nullptr || menu->player == nullptr;
    if (!introEndsAtFirstStep_) menu->AddPlayerOnStopEvent(this, [this] { IntroEnd(); });
}

void Running::IntroEnd() {
    if (TopMenuAnimations* menu = MenuFigures()) menu->RemovePlayerOnStopEvent(this);
    intro = false;
    introEndsAtFirstStep_ = false;
    if (character != nullptr) character->StopStumble();
    if (game != nullptr) game->GameStart();
}

void Running::HandleSwipe(SwipeDir swipeDir) {
    if (intro || character == nullptr || game == nullptr) return;
    // Races record their swipes with the race mode.
    if (!game->IsInRaceGame() && !game->EnableHandle(swipeDir)) return;
    switch (swipeDir) {
        case SwipeDir::Up:
            character->Jump();
            break;
        case SwipeDir::Down:
            character->Roll();
            // Attacking the thief comes with the thief chase.
            break;
        case SwipeDir::Left:
        case SwipeDir::Right: {
            if (character->forceToOneway) break;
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

void Running::OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                        BasePlayer::StumbleVerticalHit, const std::string&) {
    ShakeCamera();
}

void Running::HandleCriticalHit(bool isShake) {
    if (isShake) ShakeCamera();
    if (game != nullptr && game->gameManager != nullptr) game->gameManager->HandleCriticalHit();
    if (intro && game != nullptr && game->IsDead()) {
        // A crash on the way to the start line ends the run: the walk stops, the dead runner stays put.
        intro = introEndsAtFirstStep_ = false;
        if (TopMenuAnimations* menu = MenuFigures()) {
            menu->RemovePlayerOnStopEvent(this);
            menu->StopPlayIdleRummagesAnimation();
        }
    }
}

void Running::Speedup(float speed) {
    maxSpeed = speed;
    extraSpeed = 0.0f;
    startSpeedup = true;
    speedup = false;
}

void Running::SpeedDown() {
    startSpeeddown = true;
    speeddown = false;
}

Routine Running::Begin() {
    BindRunner();
    inStair = false;
    transitionFromHeight = false;
    bool transitionWithRoll = false;
    float transitionTimeLength = 0.0f;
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
    character->lastGroundedY = characterTransform->position().y;
    speedup = false;
    if (characterController != nullptr) characterController->Move(Vector3(0.0f, -2.0f, 0.0f));
    float timeaa = 0.0f;
    float factor = 0.0f;
    for (;;) {
        const float dt = Time::deltaTime();
        if (intro && introEndsAtFirstStep_) IntroEnd();
        if (intro && characterTransform->position().z > 10.0f) {
            // Past the start line the run takes over from the menu's figures.
            character->z = characterTransform->localPosition().z;
            if (InitAssets* assets = InitAssets::Instance();
                assets != nullptr && game->trackController != nullptr)
                assets->SetDifferentSky(game->trackController->GetCurrentCity(), 1.0f);
            if (TopMenuAnimations* menu = MenuFigures()) menu->StopPlayIdleRummagesAnimation();
        }
        if (!intro) {
            if (startSpeedup) {
                speedTime = 0.0f;
                factor = 0.0f;
                startSpeedup = false;
                speedup = true;
            }
            if (startSpeeddown) {
                speedup = false;
                speedTime = factor * speedupAheadDuration;
                startSpeeddown = false;
                speeddown = true;
            }
            if (speedup) {
                factor = Mathf::Clamp01(speedTime / speedupAheadDuration);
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
            game->LayTrackChunks();
            game->SetCurrentSpeed(game->CurrentLevelSpeed() + extraSpeed);
            character->ApplyGravity();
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
            const bool grounded = characterController != nullptr && characterController->isGrounded();
            if (transitionFromHeight && character->IsGrounded.Value())
                transitionTimeLength -=
                    dt * (transitionWithRoll ? speedupTransitionTimeLow : speedupTransitionTime);
            const float y = characterTransform->position().y;
            if ((inStair && !grounded) || (grounded && !lastOnGrounded))
                followY = y;
            else if (grounded)
                followY = character->lastGroundedY;
            else
                followY = Mathf::Min(y, character->lastGroundedY);
            lastOnGrounded = grounded;
            if (transitionFromHeight &&
                (character->IsGrounded.Value() || (character->inAirJump && grounded))) {
                transitionFromHeight = transitionFromPogostick = transitionFromFlypack = false;
                transitionWithRoll = false;
                character->ForceLeaveTubrail();
            }
            character->CheckInAirJump();
            game->UpdateMeters();
            UpdateInAirRunPosition();
            UpdateRunStateMeters();
        }
        co_await NextFrame();
    }
}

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
    TasksManager::Instance().PlayerDidThis(TaskTarget::LandOnTrainInRow, 1, -1);
}

void Running::UpdateInAirRunPosition() {
    if (characterController != nullptr && !characterController->isGrounded())
        currentRunPosition = RunPositions::air;
}

void Running::UpdateRunStateMeters() {
    if (game == nullptr || character == nullptr) return;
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
        default:
            s.metersRunTrain += d;
            break;
    }
}

void Running::StartTunnel(float tunnelLength) {
    if (characterTransform != nullptr) tunnelStartPos = characterTransform->position();
    tunnelTotalDistance = tunnelLength;
}

void Running::StartUpstair(float stairLength, float slope) {
    inStair = true;
    slopeOfTunnel = slope;
    StartTunnel(stairLength);
}

void Running::EndUpstair() {
    inStair = false;
}

void Running::StartDownstair(float stairLength, float slope) {
    StartUpstair(stairLength, slope);
}

void Running::EndDownstair() {
    inStair = false;
    if (character != nullptr && characterTransform != nullptr)
        character->lastGroundedY = characterTransform->position().y;
}

float Running::GetStairYAtZ(float atZ) const {
    (void)atZ;
    return 0.0f;  // nothing hands a tunnel to the state yet
}

float Running::GetDeltaY(float deltaz) const {
    (void)deltaz;
    return 0.0f;
}
