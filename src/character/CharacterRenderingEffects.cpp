/*
 * Runs the visual effects attached to the runner: stumble stars, speed-up and sprint particles,
 * flypack exhausts and snow. Awake picks the snow system for the device and must run before
 * Initialize, which parents the effects to the model, leaves them switched off and stores the
 * snow's start position. After that the Set...Active methods turn effects on and off, mostly
 * through Switch, using particle lists that Collect filled during set-up. Snow is driven by two
 * Game events instead, and Update moves it along with the runner while it is active.
 */
#include "character/CharacterRenderingEffects.h"

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "character/ParticleFollow.h"
#include "core/sound/SoundManager.h"
#include "core/util/DeviceInfo.h"
#include "core/util/myTween.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"

using namespace engine;

namespace {

// The constant exists so that its initialiser runs during static initialisation and registers the
// component. The strings are the names the fields are registered under, so renaming a member does
// not require changing its string.
const bool registered = [] {
    ComponentRegistry::Register<CharacterRenderingEffects>("CharacterRenderingEffects")
        .Field("stumbleAnim", &CharacterRenderingEffects::stumbleAnim)
        .Field("speedup", &CharacterRenderingEffects::speedup)
        .Field("endlessSpeedup", &CharacterRenderingEffects::endlessSpeedup)
        .Field("helmetSpeedup", &CharacterRenderingEffects::helmetSpeedup)
        .Field("sprint", &CharacterRenderingEffects::sprint)
        .Field("flypackL", &CharacterRenderingEffects::flypackL)
        .Field("flypackR", &CharacterRenderingEffects::flypackR)
        .Field("flypackThrusterL", &CharacterRenderingEffects::flypackThrusterL)
        .Field("_showSnow", &CharacterRenderingEffects::_showSnow)
        .Field("_snow", &CharacterRenderingEffects::_snow)
        .Field("_snowLow", &CharacterRenderingEffects::_snowLow)
        .Field("_zOffset", &CharacterRenderingEffects::_zOffset);
    return true;
}();

}  // namespace

// Exactly one snow system becomes _currentSnow, and its emission rate is saved here, before Update
// can set it to zero.
void CharacterRenderingEffects::Awake() {
    const DeviceInfo::PerformanceLevel level = DeviceInfo::Instance().performanceLevel;
    auto off = [](ParticleSystem* ps) {
        if (ps != nullptr) ps->gameObject()->SetActive(false);
    };
    if (level == DeviceInfo::PerformanceLevel::Low && _showSnow) {
        off(_snow);
        _currentSnow = _snowLow;
    } else if (level == DeviceInfo::PerformanceLevel::High && _showSnow) {
        off(_snowLow);
        _currentSnow = _snow;
    } else {
        // Reached when _showSnow is off or the level is neither Low nor High. Both objects are
        // switched off, but _currentSnow still refers to the low version, so the null checks
        // elsewhere do not tell whether snow is shown.
        off(_snow);
        off(_snowLow);
        _currentSnow = _snowLow;
    }
    if (_currentSnow != nullptr) _originalEmissionRate = _currentSnow->emission().rateOverTimeMultiplier();
}

void CharacterRenderingEffects::OnDestroy() {
    if (!subscribed_) return;
    // Handlers are removed only if the current Game is the one subscribed to. _game is merely
    // compared, not dereferenced, as that object may already be gone.
    if (Game* g = Game::Instance(); g != nullptr && g == _game) {
        g->OnStageMenuSequence.Remove(this, &CharacterRenderingEffects::DeactivateSnow);
        g->OnIntroRun.Remove(this, &CharacterRenderingEffects::ActivateSnow);
    }
}

void CharacterRenderingEffects::Initialize(CharacterModel* characterModel, bool isPlay) {
    _game = Game::Instance();
    if (isPlay && _game != nullptr) {
        // Removing before adding keeps a single subscription when Initialize is called again;
        // otherwise each event would call the handler twice.
        _game->OnStageMenuSequence.Remove(this, &CharacterRenderingEffects::DeactivateSnow);
        _game->OnStageMenuSequence.Add(this, &CharacterRenderingEffects::DeactivateSnow);
        _game->OnIntroRun.Remove(this, &CharacterRenderingEffects::ActivateSnow);
        _game->OnIntroRun.Add(this, &CharacterRenderingEffects::ActivateSnow);
        subscribed_ = true;
    }
    _character = Character::Instance();
    // With no model the event subscriptions above stay in place, but no effect is parented and
    // SetupSnow is not reached.
    if (characterModel == nullptr) return;
    if (flypackThrusterL != nullptr) flypackThrusterL->Target = characterModel->flypackThrusterTail;
    SetupStumble(characterModel->stumbleTrans);
    SetupSpeedup(characterModel->Bip);
    SetUpEndlessSpeedup(characterModel->transform());
    SetUpHelmetpeedup(characterModel->transform());
    SetupSprint(characterModel->Bip);
    SetupSnow();
}

// Resets the local transform after parenting, so the effect sits exactly on the parent whatever
// offset it was authored with. With a null parent it keeps its place, but is still switched off.
void CharacterRenderingEffects::Place(GameObject* effect, Transform* parent) {
    if (effect == nullptr) return;
    if (parent != nullptr) {
        effect->transform()->SetParent(parent, false);
        effect->transform()->SetLocalPosition(Vector3::zero());
        effect->transform()->SetLocalRotation(Quaternion::identity());
        effect->transform()->SetLocalScale(Vector3::one());
    }
    effect->SetActive(false);
}

// Searches below each direct child, so a particle system on the effect object itself is not
// collected. Clearing first lets set-up be repeated without duplicates.
void CharacterRenderingEffects::Collect(GameObject* effect, Particles& particles) {
    particles.clear();
    if (effect == nullptr) return;
    for (Transform* child : effect->transform()->children())
        for (ParticleSystem* ps : child->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            particles.push_back(ps);
}

// The object is activated before its particles play, and the particles stop before it is
// deactivated. The state checks make repeated calls with the same value harmless: a system already
// playing is not restarted.
void CharacterRenderingEffects::Switch(GameObject* effect, const Particles& particles, bool active) {
    if (effect == nullptr) return;
    if (active) {
        if (!effect->activeSelf()) effect->SetActive(true);
        for (ParticleSystem* ps : particles)
            if (!ps->isPlaying()) ps->Play(false);
    } else {
        for (ParticleSystem* ps : particles)
            if (ps->isPlaying()) ps->Stop(false);
        if (effect->activeSelf()) effect->SetActive(false);
    }
}

void CharacterRenderingEffects::SetupStumble(Transform* parent) {
    if (stumbleAnim == nullptr) return;
    Place(stumbleAnim->gameObject(), parent);
    // Read after Place, so with a parent this is zero, and without one it is the authored local
    // position.
    _starsOriginalPosition = stumbleAnim->transform()->localPosition();
}

void CharacterRenderingEffects::SetupSpeedup(Transform* parent) {
    Collect(speedup, speedupParticles);
    Place(speedup, parent);
}

void CharacterRenderingEffects::SetUpEndlessSpeedup(Transform* parent) {
    Collect(endlessSpeedup, endlessSpeedupParticles);
    Place(endlessSpeedup, parent);
}

void CharacterRenderingEffects::SetUpHelmetpeedup(Transform* parent) {
    Collect(helmetSpeedup, helmetSpeedupParticles);
    Place(helmetSpeedup, parent);
}

void CharacterRenderingEffects::SetupSprint(Transform* parent) {
    Collect(sprint, sprintParticles);
    Place(sprint, parent);
}

void CharacterRenderingEffects::SetupSnow() {
    if (_currentSnow == nullptr) return;
    _snowTransform = _currentSnow->transform();
    // This is a world position; Update keeps its x and y and replaces only z.
    _snowOriginalPosition = _snowTransform->position();
}

void CharacterRenderingEffects::SetSpeedupActive(bool active) {
    Switch(speedup, speedupParticles, active);
}

void CharacterRenderingEffects::SetEndLessSpeedupActive(bool active) {
    Switch(endlessSpeedup, endlessSpeedupParticles, active);
}

// Ends the plain speed-up effect whichever value is passed, so the two never stay on together
// after this call. To show the speed-up, call SetSpeedupActive after this, not before.
void CharacterRenderingEffects::SetSprintActive(bool active) {
    SetSpeedupActive(false);
    Switch(sprint, sprintParticles, active);
}

void CharacterRenderingEffects::SetHelmetSpeedupActive(bool active) {
    Switch(helmetSpeedup, helmetSpeedupParticles, active);
    // Sprint follows the helmet effect, and through SetSprintActive the plain speed-up is turned
    // off as well, even when active is false.
    SetSprintActive(active);
}

void CharacterRenderingEffects::SetStumbleActive(bool active) {
    if (stumbleAnim == nullptr) return;
    GameObject* stars = stumbleAnim->gameObject();
    if (active) {
        if (!stars->activeSelf()) stars->SetActive(true);
        if (!stumbleAnim->IsPlaying("xuanyun")) stumbleAnim->Play("xuanyun");
        if (_character == nullptr) _character = Character::Instance();
        // The sound plays only while the runner is not yet marked as stumbling, so the stars must
        // be turned on before isStumbling is set for it to be heard. A repeated call during a
        // stumble stays silent.
        if (_character != nullptr && !_character->isStumbling) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(dizzinessClip);
        }
    } else {
        stumbleAnim->Stop();
        if (stars->activeSelf()) stars->SetActive(false);
    }
}

// Turning on takes effect at once. Turning off hides the thruster object immediately, then leaves
// the exhausts to a routine that sinks them first.
void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
    if (active) {
        if (flypackL != nullptr) flypackL->SetActive(true);
        if (flypackThrusterL != nullptr) {
            flypackThrusterL->gameObject()->SetActive(true);
            flypackThrusterL->SetEnabled(true);
        }
        if (flypackR != nullptr) flypackR->SetActive(true);
        return;
    }
    if (flypackThrusterL != nullptr) flypackThrusterL->gameObject()->SetActive(false);
    StartRoutine(SinkExhausts());
}

Routine CharacterRenderingEffects::SinkExhausts() {
    GameObject* left = flypackL;
    GameObject* right = flypackR;
    co_await myTween::To(0.15f, [left, right](float t) {
        // The step is added to the current world position on each call and grows with t: at t =
        // 0.5 it is 0.025 down and 0.01 along z. The final call, at t = 1, moves nothing.
        if (t >= 1.0f) return;
        const Vector3 step(0.0f, -0.05f * t, 0.02f * t);
        for (GameObject* exhaust : {left, right})
            if (exhaust != nullptr)
                exhaust->transform()->SetPosition(exhaust->transform()->position() + step);
    });
    if (flypackL != nullptr) flypackL->SetActive(false);
    if (flypackThrusterL != nullptr) flypackThrusterL->SetEnabled(false);
}

// SetHelmetSpeedupActive(false) also clears sprint and speed-up, so the order of these calls does
// not matter. Snow and the flypack exhausts are left as they are.
void CharacterRenderingEffects::Restart() {
    SetStumbleActive(false);
    SetSpeedupActive(false);
    SetSprintActive(false);
    SetEndLessSpeedupActive(false);
    SetHelmetSpeedupActive(false);
}

void CharacterRenderingEffects::ActivateSnow() {
    if (_currentSnow == nullptr) return;
    _currentSnow->Play(false);
    _snowActive = true;
}

void CharacterRenderingEffects::DeactivateSnow() {
    // Clearing the flag makes Update return early, so the snow stops following the runner and its
    // rate is no longer changed.
    _snowActive = false;
    if (_currentSnow != nullptr) _currentSnow->Stop(false);
}

void CharacterRenderingEffects::Update() {
    if (!_snowActive || _snowTransform == nullptr || _character == nullptr) return;
    // Only z follows the runner, so the snow does not sway with lane changes or jumps. With the
    // runner at z = 120 and an offset of 30, it is placed at z = 150.
    _snowTransform->SetPosition(
        Vector3(_snowOriginalPosition.x, _snowOriginalPosition.y, _character->z + _zOffset));
    // Inside a Tubrail the rate drops to zero while the system itself keeps playing, so leaving it
    // only needs the saved rate restored. The comparison below avoids writing the same rate every
    // frame.
    const float rate = _character->isInsideTubrail ? 0.0f : _originalEmissionRate;
    if (_currentSnow->emission().rateOverTimeMultiplier() != rate)
        _currentSnow->emission().SetRateOverTimeMultiplier(rate);
}
