/*
 * Runs one helmet from start to end as a coroutine, Begain, and lends the runner the skills listed
 * in the helmet's record. stop tells Begain how the helmet ends: 0 when its time runs out, 1 for
 * an absorbed crash, 2 for an end without crash particles. HandleSkills raises a flag for each
 * skill it switches on, and EndSkills, End and Pause go by those flags to switch them off. While a
 * helmet with IsKickedInFly is worn, the kick trigger leads through TriggerHit to MoveByHit, which
 * throws the obstacle away and then puts it back.
 */
#include "character/Helmet.h"

#include <algorithm>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterModel.h"
#include "character/CharacterRendering.h"
#include "character/CoinMagnet.h"
#include "character/DoubleCoins.h"
#include "character/DoubleScore.h"
#include "character/Running.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "core/util/Layers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "meta/TasksManager.h"
#include "run/ActiveProp.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "shop/HelmetManager.h"
#include "track/TrackController.h"
#include "track/objects/OnTriggerObject.h"
#include "track/objects/PickupParticles.h"

using namespace engine;

namespace {

Ref<Helmet> registered;

CharacterAttachmentCollection* Attachments() {
    Game* g = Game::Instance();
    return g != nullptr ? g->Attachment() : nullptr;
}

}  // namespace

Helmet* Helmet::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Helmet>(true);
    return registered.Get();
}

bool Helmet::IsActive() {
    const Helmet* h = registered.Get();
    return isActive && (h == nullptr || !h->isPause());
}

// Begain refuses to start while isAllowed is false, and a routine that ends in a crash does not
// raise it itself.
void Helmet::AllowAgain() {
    isActive = false;
    if (Helmet* h = Instance()) h->isAllowed = true;
}

void Helmet::TakeReferences() {
    // The runner makes its model when the run controller starts, after this component woke.
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        if (characterModel == nullptr) characterModel = character->characterModel;
        if (kickedColliderTrigger == nullptr) kickedColliderTrigger = character->elephantColliderTrigger;
    }
    if (characterModel != nullptr && helmetRoot == nullptr) helmetRoot = characterModel->helmetRoot;
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (game == nullptr) game = Game::Instance();
    helmetManager = &HelmetManager::Instance();
}

// Unregisters first even when switching on, because HandleSkills runs again after a pause and a
// second registration could make one hit count twice.
void Helmet::ListenForKicks(bool on) {
    if (kickedColliderTrigger == nullptr) return;
    kickedColliderTrigger->UnRegisterOnEnterDelegate(this, &Helmet::TriggerHit);
    if (on) kickedColliderTrigger->RegisterOnEnterDelegate(this, &Helmet::TriggerHit);
}

void Helmet::Awake() {
    if (!registered) registered = this;
    TakeReferences();
    for (const HelmetSelection& s : HelmetSelector) {
        // The first entry of a type wins; a later duplicate is logged and skipped, so its prefab
        // and sets are not used.
        if (helmetThatMatchHelmType.count(s.helmType) != 0) {
            Debug::LogError("There are more helmets assigned to the helmet selection");
            continue;
        }
        helmetThatMatchHelmType[s.helmType] = s.helmetPrefab;
        HelmtypeCustomSets[s.helmType] = s.customSets;
    }
    FlyObjects.clear();
}

void Helmet::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

Helmets::HelmType Helmet::GetCurrentEquippedHelmet() const {
    return HelmetManager::Instance().CurrentlyEquippedHelmet();
}

GameObject* Helmet::GetHelmet() const {
    auto it = helmetThatMatchHelmType.find(GetCurrentEquippedHelmet());
    return it != helmetThatMatchHelmType.end() ? it->second : nullptr;
}

const std::vector<Helmet::HelmetSelection::CustomSet>* Helmet::GetCustomSets(Helmets::HelmType kind) const {
    auto it = HelmtypeCustomSets.find(kind);
    return it != HelmtypeCustomSets.end() ? &it->second : nullptr;
}

GameObject* Helmet::GetCustomModel(Helmets::HelmType kind, int set) const {
    const auto* sets = GetCustomSets(kind);
    if (sets == nullptr || set < 0 || set >= static_cast<int>(sets->size())) return nullptr;
    return (*sets)[static_cast<size_t>(set)].modelPrefab;
}

void Helmet::ShowCrashParticles(bool show) {
    if (character == nullptr || character->helmetCrashParticleSystem == nullptr) return;
    ParticleSystem* ps = character->helmetCrashParticleSystem;
    ps->gameObject()->SetActive(show);
    if (show) ps->Play();
}

// The cleared distance grows with the run's speed: 300 at a normalised speed of 1.5 clears 450.
// Without a game the scale is 1.
void Helmet::ClearAhead() {
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (game == nullptr) game = Game::Instance();
    if (trackController == nullptr || character == nullptr) return;
    const float speedScale = game != nullptr ? game->NormalizedGameSpeed() : 1.0f;
    trackController->LayEmptyPieces(character->z, RemoveObstaclesDistance * speedScale);
}

// Powerup has to be registered here before Begain's loop reads its timeLeft, and the model added
// before OnSwitchToHelmet hands it to listeners.
void Helmet::Prepare() {
    TasksManager::Instance().PlayerDidThis(TaskTarget::Helmet, 1, -1);
    GameStats& stats = GameStats::Instance();
    Powerup = stats.RegisterPowerup(PropType::helmet, false, false);
    stats.ResetCoinsForHelmet();
    _isPause = false;
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) character->StopStumble();
    isActive = true;
    if (helmetRoot != nullptr) helmetRoot->gameObject()->SetActive(true);
    if (characterModel != nullptr) helm = characterModel->AddHelmetModel();
    OnSwitchToHelmet.Invoke(helm);
    HandleSkills();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(StartSound);
    if (character != nullptr && character->CharacterPickupParticleSystem != nullptr)
        character->CharacterPickupParticleSystem->PickedupDefaultPowerUp();
    // Cleared so that the stop value of the previous helmet cannot end the new one's loop at once.
    stop = 0;
}

// Called at the start and again by Continue, reading the record of the current helmet each time. A
// power-up skill's flag is raised only if its component exists.
void Helmet::HandleSkills() {
    const Helmets::Helm* record = Helmets::Find(GameDataInfo::Instance().currentHelmet());
    if (record == nullptr) return;
    IsSpeedHelm = record->speed > 0.0f;
    CharacterAttachmentCollection* attachments = Attachments();
    for (PropType skill : record->skills) {
        switch (skill) {
            case PropType::coinmagnet:
                if (CoinMagnet* m = CoinMagnet::Instance()) {
                    IsMagent = true;
                    // WithHelmet and Recently mark the magnet as given by the helmet; EndSkills
                    // checks both before it stops it. The two cases below work alike.
                    m->SetWithHelmet(true);
                    m->Recently = true;
                    if (attachments != nullptr) attachments->Add(m);
                }
                break;
            case PropType::doubleCoins:
                if (DoubleCoins* d = DoubleCoins::Instance()) {
                    IsDoubleCoins = true;
                    d->SetWithHelmet(true);
                    d->Recently = true;
                    if (attachments != nullptr) attachments->Add(d);
                }
                break;
            case PropType::doubleMultiplier:
                if (DoubleScore* d = DoubleScore::Instance()) {
                    IsDoubleMultiplier = true;
                    d->SetWithHelmet(true);
                    d->Recently = true;
                    if (attachments != nullptr) attachments->Add(d);
                }
                break;
            default:
                break;
        }
    }
    if (record->additionForScore > 0) {
        additionScore = record->additionForScore;
        GameStats::Instance().SetAdditionScore(additionScore);
    }
    IsKickedInFly = record->KickedInFly;
    if (IsSpeedHelm) {
        if (Running* r = Running::Instance()) r->Speedup(record->speed);
    }
    if (IsKickedInFly) ListenForKicks(true);
}

// Each flag is lowered as it is handled, so End after a Pause finds nothing left to switch off. A
// power-up that has lost its helmet marks is left running. The magnet must also be active to be
// stopped.
void Helmet::EndSkills() {
    GameStats& stats = GameStats::Instance();
    if (IsMagent) {
        IsMagent = false;
        CoinMagnet* m = CoinMagnet::Instance();
        if (m != nullptr && m->WithHelmet() && m->Recently && m->IsActive) {
            m->SetStop(2);
            stats.RemovePowerup(PropType::coinmagnet);
        }
    }
    if (IsDoubleCoins) {
        IsDoubleCoins = false;
        DoubleCoins* d = DoubleCoins::Instance();
        if (d != nullptr && d->WithHelmet() && d->Recently) {
            d->SetStop(2);
            stats.RemovePowerup(PropType::doubleCoins);
        }
    }
    if (IsDoubleMultiplier) {
        IsDoubleMultiplier = false;
        DoubleScore* d = DoubleScore::Instance();
        if (d != nullptr && d->WithHelmet() && d->Recently) {
            d->SetStop(2);
            stats.RemovePowerup(PropType::doubleMultiplier);
        }
    }
}

// Begain must copy IsSpeedHelm before this call, which lowers it. Particles show both when time
// runs out and after a crash, since only stop 2 suppresses them.
void Helmet::End() {
    if (IsSpeedHelm) {
        if (Running* r = Running::Instance()) r->SpeedDown();
        ClearAhead();
        IsSpeedHelm = false;
    }
    EndSkills();
    isActive = false;
    GameStats::Instance().SetAdditionScore(0);
    if (IsKickedInFly) ListenForKicks(false);
    if (stop != 2) ShowCrashParticles(true);
    OnEndHelmet.Invoke();
}

Routine Helmet::Begain() {
    if (!isAllowed) co_return;
    TakeReferences();
    Prepare();
    // Ends when the record runs out or when something sets stop, which is noticed on the next
    // frame.
    while (Powerup->timeLeft > 0.0f && stop == 0) {
        OnUpdateHelmet.Invoke(Powerup->timeLeft, Powerup->time);
        co_await NextFrame();
    }
    const bool wasSpeedHelm = IsSpeedHelm;
    End();
    if (stop == 0) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(powerDownSound);
        if (character != nullptr && (character->IsFalling() || character->IsJumping()))
            OnJump.Invoke();
        else
            OnRun.Invoke();
    }
    DestroyHelm();
    bool quiet = false;
    // Leaves the particles time to play. Only stop 1 goes on to the crash part below; 0 and 2
    // reopen isAllowed and end the routine after the wait.
    for (float wait = WaitForParticlesDelay; wait > 0.0f; wait -= Time::deltaTime()) {
        if (stop != 1) {
            isActive = false;
            isAllowed = true;
            quiet = true;
        }
        co_await NextFrame();
    }
    ShowCrashParticles(false);
    if (quiet) co_return;
    // A crash was absorbed: clear the track ahead (a speed helmet's end cleared it already) and throw
    // the runner up from its revive position.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(CrashSound);
    OnJump.Invoke();
    DestroyHelm();
    if (!wasSpeedHelm) ClearAhead();
    if (character != nullptr) {
        character->MoveCharacterToRevivePosition();
        character->SetIsFalling(false);
        character->SetIsJumping(true);
        character->verticalSpeed = character->CalculateJumpVerticalSpeed(10.0f);
    }
}

// The model's currentHelmet is cleared only while it still names this helmet, so a newer one is
// kept and no pointer to the destroyed object stays behind there. Begain can call this twice; the
// null test makes the second call do nothing.
void Helmet::DestroyHelm() {
    if (helm == nullptr) return;
    if (characterModel != nullptr && characterModel->currentHelmet == helm)
        characterModel->currentHelmet = nullptr;
    Object::Destroy(helm);
    helm = nullptr;
}

// Hides the helmet but does not destroy it, and sets no stop, so Begain's loop carries on.
// IsSpeedHelm is lowered here; HandleSkills raises it again from the record on Continue.
void Helmet::Pause() {
    if (_isPause) return;
    _isPause = true;
    if (helm != nullptr) helm->SetActive(false);
    if (IsSpeedHelm) {
        if (CharacterRendering* rendering = CharacterRendering::Instance())
            rendering->SetHelmetSpeedupActive(false);
        IsSpeedHelm = false;
    }
    EndSkills();
    GameStats::Instance().SetAdditionScore(0);
    if (IsKickedInFly) ListenForKicks(false);
}

void Helmet::Continue() {
    if (!isAllowed || !_isPause) return;
    _isPause = false;
    if (helm != nullptr) helm->SetActive(true);
    HandleSkills();
    GameStats::Instance().SetAdditionScore(additionScore);
}

void Helmet::Reset() {
    if (character != nullptr) {
        if (auto* cc = character->GetComponent<CharacterController>()) cc->SetEnabled(true);
        if (character->characterCollider != nullptr) character->characterCollider->SetEnabled(true);
    }
    if (helmetRoot != nullptr) helmetRoot->gameObject()->SetActive(true);
    Time::SetTimeScale(1.0f);
    ShowCrashParticles(false);
}

// HitCollider stays null unless a kick is accepted. The tag ForceKicked passes both the trigger
// test and the layer test: a trigger with that tag on another layer is kicked, one with a
// different tag is not. The root's tag is checked too, so NoKicked on a root protects its
// children.
void Helmet::TriggerHit(Collider* collider) {
    HitCollider = nullptr;
    if (collider == nullptr || _isPause) return;
    const std::string& tag = collider->gameObject()->tag();
    if (tag == "Ground" || tag == "NoKicked" || tag == "HitLeftBoundSide" || tag == "HitRightBoundSide")
        return;
    if (collider->isTrigger() && tag != "ForceKicked") return;
    if (collider->gameObject()->layer() != Layers::Instance().Hit && tag != "ForceKicked") return;
    Transform* root = Character::GetRoot(collider->transform());
    if (root->gameObject()->tag() == "NoKicked") return;
    HitCollider = collider;
    StartRoutine(MoveByHit(root));
}

// FlyObjects bars a second kick while the object is in the air; otherwise the second routine would
// take a mid-flight position as the one to restore.
Routine Helmet::MoveByHit(Transform* obj) {
    if (obj == nullptr || std::find(FlyObjects.begin(), FlyObjects.end(), obj) != FlyObjects.end()) co_return;
    FlyObjects.push_back(obj);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(kickedHit);
    // Tested after each wait, because the object may be destroyed between frames and obj is a raw
    // pointer.
    Ref<GameObject> target = obj->gameObject();
    const Vector3 p0 = obj->localPosition();
    const Quaternion q0 = obj->localRotation();
    // An object left of its parent's origin turns 90 degrees about z, others -90; both kinds tip
    // by -30 about x.
    const float zTurn = p0.x < 0.0f ? 1.5707964f : -1.5707964f;
    const Quaternion q1 = q0 * Quaternion::Euler(-0.5235988f * Mathf::Rad2Deg, 0.0f, zTurn * Mathf::Rad2Deg);
    for (float r = 0.0f; r < 1.0f; r += Time::deltaTime() / kickedFlytime) {
        if (!target) break;
        const float a = Mathf::Clamp01(r);
        // From p0 = (-20, 0, 100), halfway through gives (-9.975, 200, 1100): x closes on 0.05
        // while the object goes up 400 and forward 2000 in all.
        obj->SetLocalPosition(Vector3(p0.x + a * (0.05f - p0.x), p0.y + 400.0f * a, p0.z + 2000.0f * a));
        obj->SetLocalRotation(Quaternion::Lerp(q0, q1, a));
        co_await NextFrame();
    }
    if (target) {
        obj->SetLocalPosition(p0);
        obj->SetLocalRotation(q0);
    }
    // Runs for a destroyed object too, so no stale address stays in the list to block a later
    // object at the same address.
    FlyObjects.erase(std::remove(FlyObjects.begin(), FlyObjects.end(), obj), FlyObjects.end());
}
