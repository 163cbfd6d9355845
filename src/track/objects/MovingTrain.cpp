/*
 * Slides a train, the first child, along the z axis of a root that stays put, by an offset worked
 * out from how far the root lies ahead of the runner. Awake hides the train and switches the
 * component off, OnActivate places the train and switches it on, and OnDeactivate parks it again.
 * Update derives the offset from the runner's z and not from elapsed time, so the train moves only
 * as the runner does. Active trains share a static list, through which ActivateAutoPilot freezes
 * the near ones.
 */
#include "track/objects/MovingTrain.h"

#include <algorithm>

#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundClips.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"

using namespace engine;

// Trains join at their activation, in the middle of a run: room for a track's worth from the start.
std::vector<MovingTrain*> MovingTrain::activeTrains = [] {
    std::vector<MovingTrain*> trains;
    trains.reserve(32);
    return trains;
}();
float MovingTrain::autoPilotActivationDistance = 200.0f;
Ref<CharacterController> MovingTrain::characterController;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<MovingTrain>("MovingTrain")
        .Field("type", &MovingTrain::type)
        .Field("halfLengthOfEachSection", &MovingTrain::halfLengthOfEachSection)
        .Field("willStop", &MovingTrain::willStop)
        .Field("distanceWhenStop", &MovingTrain::distanceWhenStop)
        .Field("speed", &MovingTrain::speed)
        .Field("trainCount", &MovingTrain::trainCount)
        .Custom("trianPassClip", [](MovingTrain& t, const SceneJson& v,
                                    LoadContext&) { return SoundClips::Read(v, t.trianPassClip); })
        .Field("childFollow", &MovingTrain::childFollow)
        .Field("distanceWhenAnimation", &MovingTrain::distanceWhenAnimation)
        .Field("backDistance", &MovingTrain::backDistance);
    return true;
}();

// The runner's collider is the only one tagged "Player"; its controller moves the runner.
CharacterController* FindRunnerController() {
    GameObject* runner = GameObject::FindWithTag("Player");
    return runner != nullptr ? runner->GetComponent<CharacterController>() : nullptr;
}

bool EffectsOn() {
    return GameDataInfo::Instance().OptionEffect();
}

}  // namespace

void MovingTrain::Init() {
    // Called from Awake, OnActivate and Update, whichever comes first; the flag makes the later
    // calls free. The runner's controller is shared by all trains, so the tag search runs only
    // while that handle is empty.
    if (isInitialized) return;
    if (!characterController) characterController = FindRunnerController();
    hasStopped = false;
    isInitialized = true;
    curSpeed = speed;
}

float MovingTrain::RunnerZ() const {
    CharacterController* c = characterController.Get();
    // Without a runner the distance is measured from z 0.
    return c != nullptr ? c->transform()->position().z : 0.0f;
}

void MovingTrain::Awake() {
    game = Game::Instance();
    // Leaving here or below keeps setUp false, which turns activation, Update and the rest into
    // no-ops; they use `train` without a null check.
    if (!game) return;
    if (game->awakeDone) Init();
    if (transform()->childCount() == 0) {
        Debug::LogError("No train child");
        return;
    }
    train = transform()->GetChild(0);
    train->SetLocalPosition(Vector3(0.0f, -200.0f, 0.0f));
    trainCollider = GetComponent<BoxCollider>();
    if (trainCollider != nullptr) {
        const Vector3 s = trainCollider->size();
        const Vector3 c = trainCollider->center();
        if (type == Type::Alongwith || type == Type::AlongBack) {
            // The collider stays on the root while the train comes to meet the runner, so the gap
            // closes speed + 1 times as fast as the runner nears the root. Lengths along z shrink
            // by that factor: at speed 1, with one section of half-length 30, the centre goes to
            // 31 / 2 = 15.5.
            trainCollider->SetSize(Vector3(s.x, s.y, s.z / (speed + 1.0f)));
            const int reach = halfLengthOfEachSection * trainCount + 1;
            trainCollider->SetCenter(Vector3(0.0f, c.y, static_cast<float>(reach) / (speed + 1.0f)));
        } else {
            trainCollider->SetSize(Vector3(s.x + 4.0f, s.y, s.z));
            trainCollider->SetCenter(Vector3(0.0f, c.y, c.z));
        }
    }
    Subscribe();
    SetEnabled(false);
    anims = gameObject()->GetComponentsInChildren<Animation>(true);
    for (Animation* a : anims)
        a->SetEnabled(false);
    trainPassSource = gameObject()->AddComponent<AudioSource>();
    trainPassSource->SetMinDistance(10.0f);
    trainPassSource->SetMaxDistance(100.0f);
    trainPassSource->SetPlayOnAwake(false);
    trainPassSource->SetLoop(true);
    trainPassSource->SetSpatialBlend(1.0f);
    trainPassSource->SetClip(trianPassClip);
    setUp = true;
}

void MovingTrain::OnDestroy() {
    BaseO::OnDestroy();
    std::erase(activeTrains, this);
    if (Game* g = game.Get()) g->OnPauseChange.Remove(this, &MovingTrain::HandleOnPauseChange);
}

void MovingTrain::OnActivate() {
    if (!setUp || !game) return;
    if (std::find(activeTrains.begin(), activeTrains.end(), this) == activeTrains.end())
        activeTrains.push_back(this);
    SetEnabled(true);
    autoPilot = false;
    // Removing first keeps a repeated activation from binding the handler twice.
    game->OnPauseChange.Remove(this, &MovingTrain::HandleOnPauseChange);
    game->OnPauseChange.Add(this, &MovingTrain::HandleOnPauseChange);
    Init();
    const float d = transform()->position().z - RunnerZ();
    if (type == Type::AlongBack) {
        // Equals the offset Update gives at d = startDistance, so the train does not jump on its
        // first frame.
        train->SetLocalPosition(Vector3(0.0f, 0.0f, speed * (backDistance - d)));
        startDistance = d;
    } else {
        train->SetLocalPosition(Vector3(0.0f, 0.0f, speed * (d - static_cast<float>(distanceWhenStop))));
    }
    startAnimation = false;
    hasStopped = false;
    startSound = true;
    curSpeed = speed;
}

void MovingTrain::Update() {
    if (!setUp) return;
    Init();
    // The sound starts once per activation, and ahead of the check below, so a stopped or frozen
    // train still gets it. With effects off it plays muted.
    if (startSound && trainPassSource != nullptr) {
        trainPassSource->SetPitch(Random::Range(0.8f, 1.1f));
        trainPassSource->SetVolume(Random::Range(0.1f, 0.6f));
        const int at = trainPassSource->timeSamples();
        trainPassSource->SetTimeSamples(at > 0 ? Random::Range(0, at) : 0);
        trainPassSource->SetMute(!EffectsOn());
        trainPassSource->Play();
        startSound = false;
    }
    if (hasStopped || autoPilot) return;
    const float d = transform()->position().z - RunnerZ();
    float v = curSpeed;
    // A stopping train slows over the last 500 units before its stop distance: with a stop at 100
    // and d at 350 the factor is 0.5, and from 100 down it is 0.
    if (willStop) v = speed * Mathf::Clamp01((d - static_cast<float>(distanceWhenStop)) / 500.0f);
    curSpeed = Mathf::Clamp(v, 0.0f, speed);
    // At speed 1 a root 100 ahead puts the train 200 ahead, and both reach the runner together at
    // d = 0. Past the root the offset turns negative and the train runs on behind.
    float offset = curSpeed * d;
    if (type == Type::AlongBack) {
        // Scales backDistance by the share of the approach still left. With backDistance 50, a
        // start at 100 and speed 1, the offset goes from -50 at d = 100 to -25 at d = 50 and 0 at
        // the root.
        const float ratio = startDistance != 0.0f ? backDistance * d / startDistance : 0.0f;
        offset = curSpeed * (ratio - d);
    }
    position = Vector3(0.0f, 0.0f, offset);
    // Set after the offset is worked out, so the move below still runs once more and leaves the
    // train at the root, its offset now being 0.
    if (willStop && d <= static_cast<float>(distanceWhenStop)) hasStopped = true;
    if (!startAnimation && d <= static_cast<float>(distanceWhenAnimation)) {
        startAnimation = true;
        for (Animation* a : anims) {
            if (!a->gameObject()->activeInHierarchy()) continue;
            a->SetEnabled(true);
            a->Play();
        }
    }
    train->SetPosition(transform()->TransformPoint(position));
}

void MovingTrain::LateUpdate() {
    if (!setUp || hasStopped || childFollow == nullptr) return;
    childFollow->SetLocalPosition(train->localPosition());
}

void MovingTrain::HandleOnPauseChange(bool paused) {
    if (paused) {
        if (trainPassSource != nullptr && trainPassSource->isPlaying()) trainPassSource->Pause();
        if (startAnimation)
            for (Animation* a : anims)
                if (a->isPlaying()) a->Stop();
        isPaused = true;
    } else if (isPaused) {
        if (trainPassSource != nullptr) {
            trainPassSource->SetMute(!EffectsOn());
            trainPassSource->Play();
        }
        if (startAnimation)
            for (Animation* a : anims)
                if (a->gameObject()->activeInHierarchy()) a->Play();
        isPaused = false;
    }
}

void MovingTrain::OnDeactivate() {
    if (!setUp) return;
    if (Game* g = game.Get()) g->OnPauseChange.Remove(this, &MovingTrain::HandleOnPauseChange);
    if (trainPassSource != nullptr) trainPassSource->Stop();
    for (Animation* a : anims) {
        if (a->isPlaying()) a->Stop();
        if (a->enabled()) a->SetEnabled(false);
    }
    std::erase(activeTrains, this);
    SetEnabled(false);
    train->SetLocalPosition(Vector3(0.0f, -100.0f, 0.0f));
    // Copied by hand, because LateUpdate no longer does it once the component is off.
    if (childFollow != nullptr) childFollow->SetLocalPosition(train->localPosition());
    hasStopped = false;
    curSpeed = speed;
}

void MovingTrain::ActivateAutoPilot() {
    CharacterController* c = characterController.Get();
    const float runnerZ = c != nullptr ? c->transform()->position().z : 0.0f;
    for (MovingTrain* t : activeTrains) {
        // The near face of the collider decides, or the root where there is none. With the limit
        // at 200, a front 150 ahead freezes and one 250 ahead moves on; the flag lasts until the
        // next OnActivate.
        const float front =
            t->trainCollider != nullptr ? t->trainCollider->bounds().min().z : t->transform()->position().z;
        if (front - runnerZ < autoPilotActivationDistance) t->autoPilot = true;
    }
}
