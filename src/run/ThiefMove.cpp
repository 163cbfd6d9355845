/*
 * Runs the thief through a chase, from the first path point to a hit or an escape. InitThiefMove
 * places it, then Update steers it towards the next path point or, during a jump, the next sampled
 * curve point. Once the gap to the runner is under 20 units and the thief is slowed or jumping,
 * AttackWindowStep opens the attack window and starts AttackDelay, which leads on to parking. A
 * tap sets beAttacked, which halts Update's movement; contact with the runner calls
 * ThiefBeAttacked, whose routines place the thief directly.
 */
#include "run/ThiefMove.h"

#include "character/BasePlayer.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Elephant.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "run/Game.h"
#include "run/PathWay.h"
#include "run/ThiefAnimationController.h"
#include "track/objects/IPickup.h"
#include "track/objects/PickupParticles.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/waypoints/PointFields.h"

using namespace engine;

namespace {

Ref<ThiefMove> registered;

// Runs during static initialisation. The quoted names are the keys under which scene data finds
// the members, so they have to stay the same when a member is renamed.
const bool registration = [] {
    ComponentRegistry::Register<ThiefMove>("ThiefMove")
        .Field("zhunxinAni", &ThiefMove::zhunxinAni)
        .Field("thiefCollider", &ThiefMove::thiefCollider)
        .Field("curveOffset", &ThiefMove::curveOffset)
        .Field("coinSpacing", &ThiefMove::coinSpacing)
        .Field("beginRatio", &ThiefMove::beginRatio)
        .Field("endRatio", &ThiefMove::endRatio)
        .Field("previewSteps", &ThiefMove::previewSteps)
        .Custom("beAttackedClip",
                [](ThiefMove& t, const SceneJson& v, LoadContext& ctx) {
                    return PointFields::ReadSound(v, t.beAttackedClip, ctx);
                })
        .Field("thiefShadow", &ThiefMove::thiefShadow)
        .Field("pickupParticles", &ThiefMove::pickupParticles);
    return true;
}();

Character* Runner() {
    Game* game = Game::Instance();
    return game != nullptr ? game->character : nullptr;
}

// Without a game the speed is 0, so every speed derived from it is 0 as well and the thief stands
// still.
float RunSpeed() {
    Game* game = Game::Instance();
    return game != nullptr ? game->CurrentSpeed() : 0.0f;
}

void SetCanAttack(bool value) {
    if (Game* game = Game::Instance()) game->canAttackThief = value;
}

// Prefers the camera that follows the runner and falls back to the main one, so taps and the
// knock-back use the same view.
Camera* RunCamera() {
    if (CharacterCamera* camera = CharacterCamera::Instance())
        if (camera->Camera() != nullptr) return camera->Camera();
    return Camera::main();
}

Vector3 CameraPosition() {
    Camera* camera = RunCamera();
    return camera != nullptr ? camera->transform()->position() : Vector3();
}

}  // namespace

ThiefMove* ThiefMove::instance() {
    // The lookup runs only while nothing is registered; Awake normally fills the reference first,
    // and OnDestroy clears it so that a later thief can take over.
    if (!registered) registered = Object::FindObjectOfType<ThiefMove>(true);
    return registered.Get();
}

void ThiefMove::Awake() {
    if (!registered) registered = this;
    if (thiefShadow != nullptr) thiefShadow->SetActive(true);
    thiefStealCoins = 0;
    // A negative step count cast to size_t would become a huge reservation, hence the clamp to 0.
    thiefJumpPoints.reserve(static_cast<size_t>(previewSteps > 0 ? previewSteps : 0));
    thiefAnimationController = ThiefAnimationController::instance();
}

void ThiefMove::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

// The object is activated before Play and deactivated after Stop, so the animation is started and
// stopped on an active object.
void ThiefMove::ShowAim(bool show) {
    if (zhunxinAni == nullptr) return;
    if (show) {
        zhunxinAni->gameObject()->SetActive(true);
        zhunxinAni->Play();
    } else {
        zhunxinAni->Stop();
        zhunxinAni->gameObject()->SetActive(false);
    }
}

void ThiefMove::ResetThiefMove() {
    // A run starts clean: the last run's timers would park or move the thief of this one.
    StopAllRoutines();
    transform()->SetPosition(kParked);
    IsInThiefSpeace = false;
    escapePlayed = false;
    showJiaoxue = false;
    canMove = false;
    beAttacked = false;
    knockedBack_ = false;
    thiefSpeedDown = false;
    isAttackTime = false;
    thiefSpeed = 0.0f;
    thiefStealCoins = 0;
    SetCanAttack(false);
}

void ThiefMove::InitThiefMove() {
    // A new chase supersedes the last one's timers: its parking, due 7 s after that window opened,
    // would otherwise stop this chase for good (in the chase, but never moving again).
    StopAllRoutines();
    IsInThiefSpeace = true;
    showJiaoxue = false;
    ShowAim(false);
    thiefJumpPoints.clear();
    SetCanAttack(false);
    beAttacked = false;
    knockedBack_ = false;
    thiefSpeedDown = false;
    thiefStealCoins = 0;
    if (currentShowPathWay != nullptr) {
        currentShowPathWay->InitPathPoints();
        if (!currentShowPathWay->pathPoints.empty() && currentShowPathWay->pathPoints.front() != nullptr) {
            // The thief starts exactly on nextPoint, so the first Update measures a distance of 0,
            // below the 0.5 threshold, and asks the path for the following point. With no path or
            // an empty one, position and target keep their former values.
            nextPoint = currentShowPathWay->pathPoints.front()->transform()->position();
            transform()->SetPosition(nextPoint);
        }
    }
    canMove = true;
    isAttackTime = true;
    if (thiefAnimationController == nullptr) thiefAnimationController = ThiefAnimationController::instance();
    if (thiefAnimationController != nullptr && thiefAnimationController->thiefAnimation != nullptr) {
        const std::string& run = thiefAnimationController->animationNames.Run();
        if (!run.empty()) thiefAnimationController->thiefAnimation->CrossFade(run);
    }
}

void ThiefMove::Update() {
    // A tap: a touch pressed and released on the thief's collider.
    if (thiefCollider != nullptr && Input::touchCount() > 0) {
        // Only the first touch counts, and only its press and release are tested; the phases
        // between them leave pressedOnThief_ as it is.
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) {
            bool onThief = false;
            if (Camera* camera = RunCamera()) {
                RaycastHit hit;
                onThief = thiefCollider->Raycast(
                    camera->ScreenPointToRay(Vector3(touch.position.x, touch.position.y, 0.0f)), hit,
                    camera->farClipPlane());
            }
            if (touch.phase == TouchPhase::Began) {
                pressedOnThief_ = onThief;
            } else {
                // Both ends of the touch must hit the collider: a finger that slides onto or off
                // the thief is no tap. The flag is cleared on release either way, so the next
                // touch starts fresh.
                if (pressedOnThief_ && onThief) OnTap();
                pressedOnThief_ = false;
            }
        }
    }
    // Taps are handled above this check, so they are read even while the thief does not move.
    if (!canMove || beAttacked) return;
    Character* runner = Runner();
    if (runner == nullptr) return;
    const Vector3 runnerPosition = runner->transform()->position();
    const float runSpeed = RunSpeed();
    Vector3 position = transform()->position();
    distance = (position - nextPoint).magnitude();
    distanceofChar = position.z - runnerPosition.z;
    // Points count as reached within 0.5 units. The path writes the following point into
    // nextPoint, so the target taken below is already the new one.
    if (distance < 0.5f && currentShowPathWay != nullptr) currentShowPathWay->GetNextPathPoint(nextPoint);
    Vector3 target = nextPoint;
    if (isThiefJump) {
        if (thiefShadow != nullptr) thiefShadow->SetActive(false);
        // Set again on every jumping frame, so a jump at a run speed of 100 goes at 130, whatever
        // speed was set before it.
        thiefSpeed = runSpeed * 1.3f;
        if ((position - nextJumpPoint).magnitude() < 0.5f) GetNextJumpPoint(nextJumpPoint);
        if (distanceofChar < 20.0f) AttackWindowStep(runSpeed, runnerPosition.x);
        target = nextJumpPoint;
    } else {
        if (thiefShadow != nullptr) thiefShadow->SetActive(true);
        if (!thiefSpeedDown) {
            // Up to 100 units ahead the thief runs 10% faster than the runner and the gap grows;
            // beyond that it matches the runner's speed and the gap holds. At a run speed of 100
            // that is 110, then 100.
            thiefSpeed = runSpeed * (distanceofChar <= 100.0f ? 1.1f : 1.0f);
        } else {
            // After the slow-down point no speed is assigned per frame: the last one stays until
            // the braking below, the opening window or the escape changes it.
            if (distanceofChar < 20.0f) AttackWindowStep(runSpeed, runnerPosition.x);
            // Has to follow AttackWindowStep, which may just have allowed the attack: a thief
            // behind the runner, or at another x, withdraws it in the same frame.
            if (distanceofChar < 0.0f || transform()->position().x != runnerPosition.x) SetCanAttack(false);
            Game* game = Game::Instance();
            const bool canAttack = game != nullptr && game->canAttackThief;
            // Brakes while the window has yet to open. At a run speed of 100 the thief does 60, so
            // the runner gains 40 units per second until the gap is down to 40; the speed then
            // carries over until the window opens below 20.
            if (distanceofChar > 40.0f && !canAttack && isAttackTime) thiefSpeed = runSpeed * 0.6f;
        }
        target = nextPoint;
    }
    // The step may have stopped the chase (an attack fired from the window's hint).
    if (!canMove || beAttacked) return;
    // MoveTowards stops at the target instead of overshooting it, so a long frame cannot carry the
    // thief past a point.
    transform()->SetPosition(
        Vector3::MoveTowards(transform()->position(), target, thiefSpeed * Time::deltaTime()));
}

// Called on each frame in range, so its one-time parts are guarded by flags: isAttackTime lets a
// chase start a single AttackDelay, and showJiaoxue, which stays set after the marker is hidden,
// keeps the marker from coming back.
void ThiefMove::AttackWindowStep(float runSpeed, float runnerX) {
    if (isAttackTime) {
        thiefSpeed = runSpeed;
        isAttackTime = false;
        StartRoutine(AttackDelay());
    }
    if (!showJiaoxue) {
        ShowAim(true);
        showJiaoxue = true;
    }
    // Exact equality: the attack is allowed only when both share the same x, so being merely close
    // to the runner's lane is not enough.
    if (transform()->position().x == runnerX) {
        // InitThiefMove leaves escapePlayed alone and ResetThiefMove clears it, so once set it
        // holds across the chases of a run.
        if (!escapePlayed) {
            if (IngameScreen* screen = IngameScreen::instance) screen->ShowJianTou();
            PathWay::OnThiefChangeByChar.Invoke(PathWay::ThiefActionWithChar::escape);
        }
        SetCanAttack(true);
    }
}

void ThiefMove::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    GameObject* go = other->gameObject();
    // Touching the runner attacks only during a chase: once attacked (or escaped) it is over.
    if (go->CompareTag("Player") && IsInThiefSpeace) ThiefBeAttacked();
    // Pickups are taken whether or not a chase is on; only the attack above depends on the chase.
    if (IPickup* pickup = go->GetComponentInChildren<IPickup>(true)) NotifyPickup(pickup);
}

void ThiefMove::NotifyPickup(IPickup* pickup) {
    thiefStealCoins += GameDataInfo::Instance().DoubleCoins() ? 2 : 1;
    pickup->NotifyThiefPickup(pickupParticles);
}

void ThiefMove::OnTap() {
    Character* runner = Runner();
    // Refreshed here because Update skips the measurement while the thief cannot move. Without a
    // runner the last measured gap is used.
    if (runner != nullptr) distanceofChar = transform()->position().z - runner->transform()->position().z;
    // The tap needs a slowed thief less than 40 units ahead: 39.9 passes, 40 does not. The
    // inverted comparison also refuses a gap that is not a number.
    if (!(distanceofChar < 40.0f) || !thiefSpeedDown) return;
    if (runner != nullptr && !Elephant::IsActive()) runner->Roll();
    // Halts the thief in Update and tells AttackDelay to skip the escape. The hit itself is dealt
    // when the runner touches the thief.
    beAttacked = true;
    PathWay::OnThiefChangeByChar.Invoke(PathWay::ThiefActionWithChar::beAttacked);
}

Routine ThiefMove::AttackDelay() {
    co_await WaitForSeconds(2.0f);
    // No attack was made in the two seconds: the stolen coins are forfeited and the chase flag
    // drops, so later contact no longer counts as a hit.
    if (!beAttacked) {
        thiefStealCoins = 0;
        SetCanAttack(false);
        IsInThiefSpeace = false;
        // For a slowed thief on the ground this speed lasts until parking, because isAttackTime is
        // already false and the braking in Update needs it. A run speed of 100 gives 180.
        thiefSpeed = RunSpeed() * 1.8f;
    }
    ShowAim(false);
    StartRoutine(RestThiefPostion());
}

Routine ThiefMove::RestThiefPostion() {
    co_await WaitForSeconds(5.0f);
    canMove = false;
    thiefSpeed = 0.0f;
    transform()->SetPosition(kParked);
}

// Moves in a straight line over half a second, leaving z unchanged. From x 0, y 0 with the camera
// at x 4, y 33 the offset is (4, 20), so after 0.25 s the thief has moved (2, 10). The vectors are
// passed by value because the routine outlives the caller's locals.
Routine ThiefMove::KnockTween(Vector3 from, Vector3 camera) {
    const Vector3 offset(camera.x - from.x, camera.y - 13.0f - from.y, 0.0f);
    for (float t = 0.0f;; t += Time::deltaTime()) {
        // Clamped to 1, so the last step lands exactly on the end point however long the frame
        // was.
        const float k = t >= 0.5f ? 1.0f : t / 0.5f;
        transform()->SetPosition(from + offset * k);
        if (k >= 1.0f) co_return;
        co_await NextFrame();
    }
}

Routine ThiefMove::KeepThiefOfCamera() {
    for (float t = 0.0f; t < 1.0f; t += Time::deltaTime()) {
        // Read anew each frame so that the thief keeps its place 20 units further along z while
        // the camera moves.
        const Vector3 c = CameraPosition();
        transform()->SetPosition(Vector3(c.x, 15.0f, c.z + 20.0f));
        co_await NextFrame();
    }
    knockedBack_ = false;
}

void ThiefMove::ThiefBeAttacked() {
    if (thiefShadow != nullptr) thiefShadow->SetActive(false);
    TasksManager::Instance().PlayerDidSideMission(TaskTarget::AttackThief, 1);
    if (beAttackedClip.Clip)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(beAttackedClip);
    if (IngameScreen* screen = IngameScreen::instance) screen->CloseMeshThief();
    ShowAim(false);
    showJiaoxue = false;
    // Cleared on the hit so that touching the collider again does not attack, or count for the
    // mission, a second time.
    IsInThiefSpeace = false;
    if (thiefAnimationController == nullptr) thiefAnimationController = ThiefAnimationController::instance();
    if (thiefAnimationController != nullptr && thiefAnimationController->thiefAnimation != nullptr) {
        Animation* anim = thiefAnimationController->thiefAnimation;
        const std::string& escape = thiefAnimationController->animationNames.Escape();
        // A kind without clips yields an empty name, which is why each name is tested before it
        // reaches the player.
        if (!escape.empty()) anim->Stop(escape);
        const std::string& attacked = thiefAnimationController->animationNames.Attacked();
        if (!attacked.empty()) anim->CrossFade(attacked);
    }
    // Taken before the thief is parked below, so the knock-back starts where the hit happened.
    const Vector3 p = transform()->position();
    const Vector3 c = CameraPosition();
    knockedBack_ = true;
    StartRoutine(KnockTween(p, c));
    StartRoutine(KeepThiefOfCamera());
    SetCanAttack(false);
    if (IngameScreen* screen = IngameScreen::instance) screen->MoveCoinIcons();
    // Keeps Update from steering; the two routines set the position themselves and do not depend
    // on this flag.
    canMove = false;
    thiefSpeed = 0.0f;
    transform()->SetPosition(kParked);
}

// Gives 0 at both ends and peaks at 1 for z = 0.5; z = 0.25 gives 4 * 0.25 * 0.75 = 0.75.
float ThiefMove::NormalizedJumpCurve(float z) {
    return 4.0f * z * (1.0f - z);
}

// Offsets are taken from the thief's current position and axes. With a height of 20 and no
// curveOffset, ratio 0.25 lies a quarter of the jump length ahead and 15 units up. Without a
// runner the length is 0 and the curve goes straight up and down.
Vector3 ThiefMove::CalcJumpCurve(float ratio, float speed) const {
    Character* runner = Runner();
    const float h = runner != nullptr ? runner->jumpHeightNormal : 20.0f;
    const float length = runner != nullptr ? runner->JumpLength(speed, h) : 0.0f;
    const Transform* t = transform();
    return t->position() + t->forward() * (length * (ratio - curveOffset)) +
           t->up() * (NormalizedJumpCurve(ratio) * h);
}

void ThiefMove::DrawCurve(float speed, const Color& color) {
    (void)color;  // headless: the curve is not drawn
    const int steps = previewSteps;
    for (int i = 0; i < steps; ++i) {
        // Spreads the samples evenly with both ends included: 10 steps from 0 to 1 give 0, 1/9,
        // 2/9 and so on up to 1. A single step uses beginRatio and avoids a division by zero.
        const float along = steps > 1 ? static_cast<float>(i) / static_cast<float>(steps - 1) : 0.0f;
        thiefJumpPoints.push_back(CalcJumpCurve(beginRatio + (endRatio - beginRatio) * along, speed));
    }
    GetFirstJumpPoint();
}

void ThiefMove::GetFirstJumpPoint() {
    if (!thiefJumpPoints.empty()) nextJumpPoint = thiefJumpPoints.front();
}

void ThiefMove::GetNextJumpPoint(const Vector3& targetPointPostion) {
    const Vector3 target = targetPointPostion;  // often nextJumpPoint itself, which moves on here
    for (size_t i = 0; i < thiefJumpPoints.size(); ++i) {
        // The target is found by position, within about 0.00001 units. A position that matches no
        // sample changes nothing.
        if ((thiefJumpPoints[i] - target).sqrMagnitude() >= 1e-10f) continue;
        if (i + 1 < thiefJumpPoints.size()) {
            nextJumpPoint = thiefJumpPoints[i + 1];
        } else {
            // Reaching the last sample ends the jump and empties the list, so Update returns to
            // the path and the next curve starts with its own first point.
            isThiefJump = false;
            thiefJumpPoints.clear();
        }
        return;
    }
}
