/*
 * Carries the runner along a rope's swing, with height and speed read from curves over the
 * distance covered. SetSwingData stores the rope's values and has to come before Begin, which
 * fixes the end point from them and then moves the runner, sling and camera every frame. A swing
 * that runs its length closes through EndSwing, which drops the runner into running, while one
 * that is replaced closes through Leave; both share Restore. The rope clips can be added
 * beforehand with PrepareRopeClips.
 */
#include "character/Swing.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/Running.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/TrackController.h"
#include "track/objects/SwingPickup.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;

namespace {

// Holds the first instance to register; Instance falls back to a search only while this is empty.
Ref<Swing> registered;

const bool registration = [] {
    ComponentRegistry::Register<Swing>("Swing").Field("characterChangeTrackLength",
                                                      &Swing::characterChangeTrackLength);
    return true;
}();

// The runner holds the sling for this much of the swing; then the sling spins away at this rate.
constexpr float kGrabDistance = 50.0f;
constexpr float kLetGoSpin = 900.0f;
// The camera follows a point this far below the runner.
constexpr float kCameraDrop = 18.0f;
// The runner drops out of the swing at this vertical speed.
constexpr float kDropSpeed = -100.0f;

}  // namespace

Swing* Swing::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Swing>(true);
    return registered.Get();
}

void Swing::Awake() {
    if (!registered) registered = this;
    // A rope's curves are copied in at the pickup, in the middle of a run: room for them now.
    constexpr int kCurveKeys = 8;
    curve.Reserve(kCurveKeys);
    speedcurve.Reserve(kCurveKeys);
}

void Swing::Start() {
    TakeReferences();
}

// The references are taken first because PrepareClip does nothing without a character. Only the
// first clip of each rope is added.
void Swing::PrepareRopeClips() {
    TakeReferences();
    for (const SwingPickup* rope : Object::FindObjectsOfType<SwingPickup>(true))
        PrepareClip(rope->SwingAni[0]);
}

void Swing::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void Swing::TakeReferences() {
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->characterController;
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (characterCamera != nullptr) characterCameraTransform = characterCamera->transform();
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (game == nullptr) game = Game::Instance();
}

// Called from SetSwingData and again from Begin, which catches a model that was not there when the
// rope's data arrived.
void Swing::AddClip() {
    PrepareClip(SwingAni);
}

void Swing::PrepareClip(const std::shared_ptr<AnimationClip>& clip) {
    if (clip == nullptr || character == nullptr || character->characterModel == nullptr) return;
    Animation* animation = character->characterModel->GetAnimation();
    // Clips are matched by name alone, so a second clip with a name already present is not added,
    // and repeated calls are harmless.
    if (animation != nullptr && animation->GetClip(clip->name()) == nullptr)
        animation->AddClip(clip, clip->name());
}

void Swing::SetSwingData(float height, float distance, const AnimationCurve* heightCurve,
                         std::shared_ptr<AnimationClip> clip, float speed, const AnimationCurve* speedCurve,
                         Transform* rope) {
    TakeReferences();
    SwingHeight = height;
    SwingDistance = distance;
    // Copied into the room the curves already have.
    if (heightCurve != nullptr) {
        curve = *heightCurve;
    } else {
        // A missing curve empties the old one, so the values of the previous rope do not carry
        // over.
        curve.Clear();
    }
    // Has to be stored before AddClip below, which reads this member rather than the parameter.
    SwingAni = std::move(clip);
    SwingSpeed = speed;
    if (speedCurve != nullptr) {
        speedcurve = *speedCurve;
    } else {
        speedcurve.Clear();
    }
    sling = rope;
    AddClip();
}

// Swipes count only after ctl is set, and only to the left and right; a downward swipe does not
// end the swing. At speed 240 a lane change takes 60 / 240 = 0.25.
void Swing::HandleSwipe(SwipeDir swipeDir) {
    if (!ctl || character == nullptr || game == nullptr) return;
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return;
    const float speed = game->CurrentSpeed();
    const float duration = speed > 0.0f ? characterChangeTrackLength / speed : characterChangeTrackLength;
    character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration, false);
}

void Swing::Restore() {
    if (characterController != nullptr) characterController->SetDetectCollisions(true);
    isActive = false;
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
}

// Returns at once after EndSwing, because Restore has already cleared isActive. Unlike EndSwing it
// sets no vertical speed and changes no state, since another state is taking over.
void Swing::Leave() {
    if (!isActive) return;
    Restore();
    endZ = -1.0f;
}

void Swing::EndSwing() {
    Restore();
    if (character != nullptr) character->verticalSpeed = kDropSpeed;
    if (game != nullptr) game->ChangeState(game->running);
    // Set after the change of state, so it holds even if the change resets the flag.
    if (character != nullptr) character->isFalling = true;
    endZ = -1.0f;
}

Routine Swing::Begin() {
    TakeReferences();
    if (character == nullptr || game == nullptr) co_return;
    // Fixed once from the starting z: 1000 with a distance of 350 ends at 1350.
    endZ = character->z + SwingDistance;
    game->ResetEnemy();
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    character->StopStumble();
    if (characterController != nullptr) characterController->SetDetectCollisions(false);
    isActive = true;
    if (game->Attachment() != nullptr) game->Attachment()->PauseInFlypackMode();
    float d = 0.0f;
    // The height curve is added to this, so the swing starts from the runner's present height if
    // the curve starts at 0.
    const float y0 = characterTransform->position().y;
    if (characterCamera != nullptr) {
        characterCamera->StartPostionY = characterCameraTransform->position().y;
        characterCamera->SetCameraTransition(CameraFollowMode::Normal, 1.0f, nullptr);
    }
    float slingAngle = 0.0f;
    AddClip();
    Animation* animation =
        character->characterModel != nullptr ? character->characterModel->GetAnimation() : nullptr;
    if (animation != nullptr && SwingAni != nullptr) {
        // Rewound first, so that a second swing on the same clip starts from its beginning.
        animation->Rewind(SwingAni->name());
        animation->Play(SwingAni->name());
    }
    // Cleared for each swing, because the value left by the last one would allow lane changes
    // during the grab.
    ctl = false;
    while (character->z < endZ) {
        const float dt = Time::deltaTime();
        game->HandleControls();
        // The last step ends on the swing's end: its length never depends on the speed.
        const float step = std::min((SwingSpeed + speedcurve.Evaluate(d / SwingDistance) * 100.0f) * dt,
                                    endZ - character->z);
        // Both advance by the same step, so d / SwingDistance comes to 1 as z comes to endZ. With
        // a base speed of 180 and a speed curve value of 0.5 the speed is 230, or about 3.8 for a
        // frame of 1/60. The speed uses the fraction before the step, the height the one after it.
        d += step;
        character->z += step;
        const float h = curve.Evaluate(d / SwingDistance) * SwingHeight + y0;
        const Vector3 track = trackController != nullptr
                                  ? trackController->GetPosition(character->x, character->z)
                                  : Vector3(character->x, 0.0f, character->z);
        characterTransform->SetPosition(track + Vector3(0.0f, h, 0.0f));
        // The sling stays as it is until the runner has reached its z.
        if (sling != nullptr && sling->position().z <= character->z) {
            if (d > kGrabDistance) {
                // Goes on from the last held angle, so the release shows no jump: at -35 a frame
                // of 1/60 subtracts 15 and gives -50.
                slingAngle -= kLetGoSpin * dt;
                ctl = true;
            } else {
                // The sling hangs toward the runner's hand.
                const GameObject* hand = character->characterModel != nullptr
                                             ? character->characterModel->meshCoinMagnet
                                             : nullptr;
                const Vector3 handAt =
                    hand != nullptr ? hand->transform()->position() : characterTransform->position();
                const Vector3 toHand = handAt - sling->position();
                const Vector3 down(0.0f, -1.0f, 0.0f);
                float theta = 0.0f;
                // With the hand almost on the sling's origin there is no direction to measure, so
                // theta stays 0.
                if (toHand.magnitude() * down.magnitude() >= 1e-15f) theta = Vector3::Angle(down, toHand);
                // A hand 30 degrees away from straight down gives -35.
                slingAngle = -5.0f - theta;
            }
            sling->SetRotation(Quaternion::AngleAxis(slingAngle, Vector3(1.0f, 0.0f, 0.0f)));
        }
        if (characterCamera != nullptr) {
            characterCamera->UpdatePosition(characterTransform->position() - Vector3(0.0f, kCameraDrop, 0.0f),
                                            Quaternion::identity(), dt, false);
            characterCamera->SetCameraTransition(CameraFollowMode::SpeedDown, 1.0f, nullptr);
        }
        // Comes after the move, so meters and track are worked out from the new z.
        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame();
    }
    EndSwing();
}
