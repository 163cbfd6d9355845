/*
 * Runs a figure along a PointList, one current node at a time. Play prepares the nodes and starts
 * the first; Update then lets the current node act, applies the `velocity` it left, turns the
 * walker and checks arrival if the node asked for it. Nodes call back into this class to go on,
 * build the model or play sounds, so the current node can change in the middle of an update. When
 * the list yields no further node, OnStop tells all nodes, raises the event, removes the model and
 * disables the component until the next Play.
 */
#include "ui/screens/waypoints/PointsManager.h"

#include <cmath>
#include <memory>

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "core/sound/AudioClipInfo.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "shop/CharacterModelSample.h"
#include "shop/CharacterModelSampleFactory.h"
#include "ui/screens/waypoints/MoveRandomAnimation.h"
#include "ui/screens/waypoints/Point.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointList.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<PointsManager>("PointsManager")
        .Field("list", &PointsManager::list)
        .Field("model", &PointsManager::model)
        .Field("target", &PointsManager::target)
        .Field("targetAnim", &PointsManager::targetAnim)
        .Field("audioSource", &PointsManager::audioSource)
        .Field("characterController", &PointsManager::characterController)
        .Field("trans", &PointsManager::trans)
        .Field("refrence", &PointsManager::refrence)
        .Field("pointToPointThreshold", &PointsManager::pointToPointThreshold);
    return true;
}();

// Drops the height, so distances and directions are measured on the ground plane.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}

std::unique_ptr<RandomStream> figuresRandom;

}  // namespace

// Made on first use from a fixed seed and shared by all walkers. After the registered reset the
// next call makes it anew, and the sequence starts over.
RandomStream& PointsManager::FiguresRandom() {
    if (!figuresRandom) {
        figuresRandom = std::make_unique<RandomStream>(0x70ad5u);
        Singletons::Register([] { figuresRandom.reset(); });
    }
    return *figuresRandom;
}

void PointsManager::Awake() {
    if (trans == nullptr) trans = transform();
    if (target == nullptr) target = GameObject::Create("Points Target")->transform();
    hasShowedModels.clear();
}

void PointsManager::Start() {
    if (targetAnim == nullptr) targetAnim = GetComponent<PointAnimationCtrl>();
    // The runner's own walker drives the runner's character animation.
    Character* runner = Character::Instance();
    // An animation that is already set is kept; the runner's is taken only when this walker moves
    // the runner's own transform.
    if (targetAnim != nullptr && targetAnim->anim == nullptr && runner != nullptr &&
        trans == runner->transform() && runner->characterModel != nullptr)
        targetAnim->anim = runner->characterModel->characterAnimation;
    _isApplicationPaused = false;
}

void PointsManager::OnApplicationPause(bool paused) {
    _isApplicationPaused = paused;
}

bool PointsManager::HasAnimation() const {
    return targetAnim != nullptr && targetAnim->anim != nullptr;
}

void PointsManager::InitPoints() {
    if (list == nullptr) return;
    for (Point* p : list->wayPoints)
        if (p != nullptr) p->OnInit(this);
}

void PointsManager::Play() {
    hasShowedModels.clear();
    _isApplicationPaused = false;
    if (model != nullptr && thing != nullptr) {
        Object::Destroy(thing, 0.1f);
        // Destruction is delayed, so the pointer is cleared now; InitializeCharacterModel would
        // otherwise find a model and build none.
        thing = nullptr;
    }
    if (characterController != nullptr) characterController->SetEnabled(true);
    SetEnabled(true);
    // Must come before SetPointStart, which reads the `move` flag that OnInit may set. Without an
    // animation the nodes are initialised once a model is made.
    if (HasAnimation()) InitPoints();
    currentPoint = nullptr;
    if (list == nullptr) return;
    list->Play();
    SetPointStart();
}

void PointsManager::SetPointStart() {
    currentPoint = list != nullptr ? list->CurrentPoint() : nullptr;
    Point* node = currentPoint;
    if (node == nullptr) return;
    Transform* nodeTransform = node->transform();
    const Vector3 at = nodeTransform->position();
    // Taken before the walker may jump to the node, as the direction would be zero afterwards.
    // Walker (0, 0, 0) and node (3, 2, 4) put the target at (3, 0, 4), facing (0.6, 0, 0.8).
    const Vector3 towards = Flat(at - trans->position());
    target->SetPosition(Vector3(at.x, 0.0f, at.z));
    // A walker already standing on the node gives no direction to normalise, so the node's own
    // rotation is used.
    if (towards.sqrMagnitude() > 1e-8f)
        target->SetRotation(Quaternion::LookRotation(towards.normalized()));
    else
        target->SetRotation(nodeTransform->rotation());
    if (!node->move) trans->SetPosition(at);
    if (!node->rotate) trans->SetRotation(nodeTransform->rotation());
    // Comes last, so that the node finds the target and the walker already placed.
    node->OnStart(this);
}

void PointsManager::Update() {
    if (_isApplicationPaused || currentPoint == nullptr) return;
    // OnUpdate may move on to another node; this copy lets the arrival check below notice that and
    // not skip the new node.
    Point* node = currentPoint;
    arrivalCheck = false;
    const bool moved = node->OnUpdate(this);
    if (moved) {
        if (characterController != nullptr && characterController->enabled()) {
            // `velocity` is the displacement for this frame and is not scaled by time here. Its
            // height is ignored: the controller gets a constant downward step instead, and the
            // plain transform keeps its height.
            characterController->Move(Vector3(velocity.x, -10.0f * Time::fixedDeltaTime(), velocity.z));
        } else {
            trans->SetPosition(trans->position() + Vector3(velocity.x, 0.0f, velocity.z));
        }
        const Quaternion towards = dynamic_cast<MoveRandomAnimation*>(node) != nullptr
                                       ? node->transform()->rotation()
                                       : target->rotation();
        // Covers a share of the remaining turn each frame: a frame of 0.02 s gives a factor of
        // 0.2.
        trans->SetRotation(Quaternion::Lerp(trans->rotation(), towards, 10.0f * Time::deltaTime()));
    }
    // Cleared each frame, so a node must set its movement again in every step.
    velocity = Vector3::zero();
    if (moved && arrivalCheck && node == currentPoint && Check()) GoToNextPoint();
    arrivalCheck = false;
}

bool PointsManager::Check() const {
    const Vector3 offset = Flat(target->position() - trans->position());
    if (offset.magnitude() < pointToPointThreshold) return true;
    // Catches a walker that overshot within one frame. With the target at z = 10 facing +z and the
    // walker at z = 13, the offset is -3 and the dot product negative, so it has arrived even with
    // a threshold of 2.
    return Vector3::Dot(offset, Flat(target->forward())) < 0.0f;
}

// The node gets OnEnd before the index moves. In a loop of one node the same node is ended and
// then started again.
void PointsManager::GoToNextPoint() {
    if (currentPoint != nullptr) currentPoint->OnEnd(this);
    if (list == nullptr) {
        OnStop();
        return;
    }
    list->Next();
    if (list->CurrentId() == -1) {
        OnStop();
        return;
    }
    SetPointStart();
}

void PointsManager::BreakLoop(int breakID) {
    if (currentPoint != nullptr) currentPoint->OnEnd(this);
    if (list == nullptr) {
        OnStop();
        return;
    }
    list->OnBreak(breakID);
    if (list->CurrentId() == -1) {
        OnStop();
        return;
    }
    SetPointStart();
}

void PointsManager::OnStop() {
    // Runs while the animation is still linked, because nodes remove their clips from it here.
    if (list != nullptr)
        for (Point* p : list->wayPoints)
            if (p != nullptr) p->OnWholeEnd(this);
    onStop.Invoke();
    Transform* own = transform();
    if (own->childCount() > 0) {
        for (Transform* child : own->children())
            Object::Destroy(child->gameObject(), 0.1f);
        thing = nullptr;
        // The animation and the bone usually belong to the model being destroyed, so both links
        // are dropped with it.
        if (targetAnim != nullptr) targetAnim->anim = nullptr;
        refrence = nullptr;
    }
    if (thing == nullptr && characterController != nullptr) characterController->SetEnabled(false);
    if (list != nullptr) list->currentPointId = -1;
    currentPoint = nullptr;
    SetEnabled(false);
}

// Passing false has three outcomes: without a current node the path is stopped; a parked walker
// takes the normal next step; otherwise the nodes up to the next Wait are applied at once and the
// walker starts after it.
void PointsManager::SetWait(bool value) {
    if (value) {
        wait = true;
        return;
    }
    if (currentPoint == nullptr || list == nullptr || list->CurrentId() == -1) {
        wait = false;
        OnStop();
        return;
    }
    if (wait) {
        wait = false;
        GoToNextPoint();
        return;
    }
    list->WaitNext(this);
    if (list->CurrentId() == -1) {
        OnStop();
        return;
    }
    SetPointStart();
}

void PointsManager::DriveAnimationOf(GameObject* go) {
    if (targetAnim == nullptr || go == nullptr) return;
    if (auto* a = go->GetComponentInChildren<Animation>(true)) targetAnim->anim = a;
}

void PointsManager::InitializedModel(const Vector3& localPos, const Vector3& localRotation) {
    if (model == nullptr) return;
    thing = Object::Instantiate(model, transform());
    thing->transform()->SetLocalPosition(localPos);
    thing->transform()->SetLocalEulerAngles(localRotation);
    // Must precede InitPoints, since nodes add their clips to the animation linked here.
    DriveAnimationOf(thing);
    InitPoints();
}

void PointsManager::InitializeCharacterModel(Point* /*point*/, const std::string& name, int themeId) {
    if (thing != nullptr) return;
    CharacterModelSample* sample =
        CharacterModelSampleFactory::Instance().BuildCharacterModelSample(name, themeId);
    if (sample == nullptr) return;
    thing = sample->gameObject();
    thing->transform()->SetParent(transform(), false);
    thing->transform()->SetLocalPosition(Vector3::zero());
    thing->transform()->SetLocalRotation(Quaternion::identity());
    thing->SetActive(true);
    DriveAnimationOf(thing);
    // The head bone becomes the reference that MoveRandomAnimation follows.
    refrence = sample->boneHead;
    hasShowedModels.push_back(name);
    InitPoints();
}

void PointsManager::PlaySound(const AudioClipInfo& clip, bool loop) {
    if (audioSource == nullptr || !clip.Clip) return;
    audioSource->SetClip(clip.Clip);
    audioSource->SetLoop(loop);
    // Volume and pitch are drawn anew for each playback, within the clip's own limits.
    audioSource->SetVolume(FiguresRandom().Range(clip.minVolume, clip.maxVolume));
    audioSource->SetPitch(FiguresRandom().Range(clip.minPitch, clip.maxPitch));
    audioSource->SetRolloffMode(clip.Rollof);
    audioSource->Play();
}

void PointsManager::StopSound() {
    if (audioSource != nullptr) audioSource->Stop();
}

void PointsManager::SetTransformTo(Transform* t) {
    if (t == nullptr) return;
    trans->SetPositionAndRotation(t->position(), t->rotation());
}

// Unlike a jump to the node itself, this puts the walker at height 0, with the facing chosen by
// SetPointStart.
void PointsManager::SetTransformToTarget() {
    SetTransformTo(target);
}
