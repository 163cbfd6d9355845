/*
 * Drives the runner's clips, helmet clips and effects from the events of the game, the runner and
 * the power-ups. Initialize registers every clip list and keeps the resulting names in rows_; mode
 * switches copy some of those rows into animations, and the movement handlers pick names from
 * there. That is why the same handler plays a jetpack, pogo or plain run depending on the last
 * switch. While a helmet is active, many of the clips are mirrored on its own animation component.
 * Subscribe connects the events after the rows are filled, and OnDestroy disconnects them again.
 */
#include "character/CharacterRendering.h"

#include "character/BoundJump.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/CharacterRenderingEffects.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/OutController.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/Revive.h"
#include "ui/screens/waypoints/PointFields.h"

using namespace engine;

namespace {

// The instance that Instance() hands out; it is set by the first Awake or by a search, whichever
// comes first.
Ref<CharacterRendering> registered;

using List = RacePlayerRendering::ClipList;

// A clip list of the runner's authored clips, read from its scene field.
template <List RacePlayerRendering::AnimationClipLists::*Field>
bool ReadDefault(CharacterRendering& r, const SceneJson& v, LoadContext& ctx) {
    return PointFields::ReadClips(v, r.defaultAnimations.*Field, ctx);
}

// A clip set: an object of clip lists by name.
bool ReadSet(const SceneJson& v, LoadContext& ctx,
             std::initializer_list<std::pair<const char*, List*>> lists) {
    // Keys absent from the object leave their lists unchanged, and keys outside the given pairs
    // are ignored. The first list that fails to read ends the call, with the lists before it
    // already filled.
    if (!v.is_object()) {
        ctx.Error("expected an object of clip lists");
        return false;
    }
    for (auto [key, list] : lists) {
        auto it = v.find(key);
        if (it != v.end() && !PointFields::ReadClips(*it, *list, ctx)) return false;
    }
    return true;
}

// The plain fields bind members of the base class, while the custom ones parse clip lists into
// defaultAnimations or into a mode's own clip set. Each string is the key under which its reader
// is registered, including the spelling used inside the sets.
const bool registration = [] {
    using L = RacePlayerRendering::AnimationClipLists;
    ComponentRegistry::Register<CharacterRendering>("CharacterRendering")
        .Field("clipSet", &RacePlayerRendering::clipSet)
        .Field("characterModelPrefab", &RacePlayerRendering::characterModelPrefab)
        .Field("characterRenderingEffectsPrefab", &RacePlayerRendering::characterRenderingEffectsPrefab)
        .Field("stumbleAnim", &RacePlayerRendering::stumbleAnim)
        .Custom("run", &ReadDefault<&L::run>)
        .Custom("backRun", &ReadDefault<&L::backRun>)
        .Custom("jump", &ReadDefault<&L::jump>)
        .Custom("hangtime", &ReadDefault<&L::hangtime>)
        .Custom("landing", &ReadDefault<&L::landing>)
        .Custom("landingCar", &ReadDefault<&L::landingCar>)
        .Custom("dodgeLeft", &ReadDefault<&L::dodgeLeft>)
        .Custom("dodgeRight", &ReadDefault<&L::dodgeRight>)
        .Custom("roll", &ReadDefault<&L::roll>)
        .Custom("hitMid", &ReadDefault<&L::hitMid>)
        .Custom("hitUpper", &ReadDefault<&L::hitUpper>)
        .Custom("hitLower", &ReadDefault<&L::hitLower>)
        .Custom("hitMoving", &ReadDefault<&L::hitMoving>)
        .Custom("fallWater", &ReadDefault<&L::fallWater>)
        .Custom("fireHydrant", &ReadDefault<&L::fireHydrant>)
        .Custom("stumble", &ReadDefault<&L::stumble>)
        .Custom("stumbleMix", &ReadDefault<&L::stumbleMix>)
        .Custom("stumbleLeftSide", &ReadDefault<&L::stumbleLeftSide>)
        .Custom("stumbleRightSide", &ReadDefault<&L::stumbleRightSide>)
        .Custom("stumbleLeftCorner", &ReadDefault<&L::stumbleLeftCorner>)
        .Custom("stumbleRightCorner", &ReadDefault<&L::stumbleRightCorner>)
        .Custom("elephant", &ReadDefault<&L::elephant>)
        .Custom("jetpackAnimations",
                [](CharacterRendering& r, const SceneJson& v, LoadContext& ctx) {
                    auto& s = r.jetpackAnimations;
                    return ReadSet(
                        v, ctx,
                        {{"run", &s.run}, {"dodgeLeft", &s.dodgeLeft}, {"dodgeRight", &s.dodgeRight}});
                })
        .Custom("elephantAnimations",
                [](CharacterRendering& r, const SceneJson& v, LoadContext& ctx) {
                    return ReadSet(v, ctx, {{"run", &r.elephantAnimations.run}});
                })
        .Custom("pogostickClips",
                [](CharacterRendering& r, const SceneJson& v, LoadContext& ctx) {
                    auto& s = r.pogostickClips;
                    return ReadSet(v, ctx,
                                   {{"run", &s.run},
                                    {"hangtime", &s.hangtime},
                                    {"dodgeLeft", &s.dodgeLeft},
                                    {"dodgeRight", &s.dodgeRight}});
                })
        .Custom("speedupClips",
                [](CharacterRendering& r, const SceneJson& v, LoadContext& ctx) {
                    auto& s = r.speedupClips;
                    return ReadSet(v, ctx,
                                   {{"run", &s.run},
                                    {"runWithHelemet", &s.runWithHelemet},
                                    {"dodgeLeft", &s.dodgeLeft},
                                    {"dodgeRight", &s.dodgeRight}});
                })
        .Custom("backWSound", [](CharacterRendering& r, const SceneJson& v,
                                 LoadContext& ctx) { return PointFields::ReadSound(v, r.backWSound, ctx); })
        .Custom("backMSound", [](CharacterRendering& r, const SceneJson& v, LoadContext& ctx) {
            return PointFields::ReadSound(v, r.backMSound, ctx);
        });
    return true;
}();

void PlaySound(const AudioClipInfo& clip) {
    // A sound without a clip is skipped here, so callers can pass an unset field.
    if (!clip.Clip) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(clip);
}

}  // namespace

CharacterRendering* CharacterRendering::Instance() {
    // The search also covers inactive objects and is repeated for as long as the reference is
    // empty, so a call made before Awake can still find the instance.
    if (!registered) registered = Object::FindObjectOfType<CharacterRendering>(true);
    return registered.Get();
}

void CharacterRendering::Awake() {
    RacePlayerRendering::Awake();
    // A second instance does not displace one that is already registered.
    if (!registered) registered = this;
}

void CharacterRendering::OnDestroy() {
    // Handlers are removed first, so that no event can reach this object while it is being torn
    // down.
    if (subscribedAll_) Subscribe(false);
    // Only the registered instance clears the reference; destroying another one must leave it in
    // place.
    if (registered.Get() == this) registered = nullptr;
    // The effects object is instantiated without a parent in this class, so it is destroyed
    // explicitly instead of being left to go with the runner.
    if (characterRenderingEffects != nullptr) Object::Destroy(characterRenderingEffects->gameObject());
    characterRenderingEffects = nullptr;
    RacePlayerRendering::OnDestroy();
}

bool CharacterRendering::HelmetActive() const {
    return Helmet::IsActive();
}

void CharacterRendering::InitializeAnimations() {
    // Starts from empty rows and fills those that no mode switch in this class changes: hits,
    // stumbles, water, hydrant and getting on the elephant. The run, jump, landing, roll and dodge
    // rows stay empty until a switch such as DefaultRows copies them from rows_.
    animations = Animations();
    const AnimationClipLists& d = defaultAnimations;
    animations.HIT_MID = InitializeClips(d.hitMid);
    animations.HIT_UPPER = InitializeClips(d.hitUpper);
    animations.HIT_LOWER = InitializeClips(d.hitLower);
    animations.HIT_MOVING = InitializeClips(d.hitMoving);
    animations.STUMBLE = InitializeClips(d.stumble);
    animations.STUMBLE_MIX = InitializeClips(d.stumbleMix);
    animations.STUMBLE_LEFT_SIDE = InitializeClips(d.stumbleLeftSide);
    animations.STUMBLE_RIGHT_SIDE = InitializeClips(d.stumbleRightSide);
    animations.STUMBLE_LEFT_CORNER = InitializeClips(d.stumbleLeftCorner);
    animations.STUMBLE_RIGHT_CORNER = InitializeClips(d.stumbleRightCorner);
    animations.FALLWATER = InitializeClips(d.fallWater);
    animations.FIREHYDRANT = InitializeClips(d.fireHydrant);
    animations.GET_ON_ELEPHANT = InitializeClips(d.elephant);
    if (characterAnimation == nullptr) return;
    Transform* spine = characterModel != nullptr ? characterModel->spineTransform : nullptr;
    // These three states are set to mix from the spine, on layer 2 at full weight. A state the
    // model lacks is skipped; without a spine the layer and weight are still set, but no mixing
    // transform is.
    for (const char* name : {"stumble", "stumbleCornerLeft", "stumbleCornerRight"}) {
        AnimationState* state = characterAnimation->GetState(name);
        if (state == nullptr) continue;
        if (spine != nullptr) state->AddMixingTransform(spine);
        state->SetLayer(2);
        state->SetWeight(1.0f);
    }
}

// The order matters. The base class goes first, the runner is fetched before Subscribe compares
// against it, and the rows are filled before an event can ask for them.
void CharacterRendering::Initialize() {
    RacePlayerRendering::Initialize();
    character = GetComponent<Character>();
    helmet = Helmet::Instance();
    elephant = Elephant::Instance();
    outController = OutController::Instance();
    flypack = Flypack::Instance();
    springJump = SpringJump::Instance();
    revive = Revive::Instance();
    speedup = SpeedUp::Instance();
    boundJump = BoundJump::Instance();
    InitializeCharacterRenderingEffects();
    // Every clip set's names, with its clips registered now: a switch during a run copies names only.
    const AnimationClipLists& d = defaultAnimations;
    rows_.run = InitializeClips(d.run);
    rows_.backRun = InitializeClips(d.backRun);
    rows_.landing = InitializeClips(d.landing);
    rows_.landingCar = InitializeClips(d.landingCar);
    rows_.jump = InitializeClips(d.jump);
    rows_.hangtime = InitializeClips(d.hangtime);
    rows_.roll = InitializeClips(d.roll);
    rows_.dodgeLeft = InitializeClips(d.dodgeLeft);
    rows_.dodgeRight = InitializeClips(d.dodgeRight);
    // The mode sets hold only the rows that differ in that mode, such as run and dodges for the
    // jetpack. Rows a mode does not have are left as the previous switch set them.
    rows_.jetRun = InitializeClips(jetpackAnimations.run);
    rows_.jetDodgeLeft = InitializeClips(jetpackAnimations.dodgeLeft);
    rows_.jetDodgeRight = InitializeClips(jetpackAnimations.dodgeRight);
    rows_.elephantRun = InitializeClips(elephantAnimations.run);
    rows_.speedRun = InitializeClips(speedupClips.run);
    rows_.speedRunHelmet = InitializeClips(speedupClips.runWithHelemet);
    rows_.speedDodgeLeft = InitializeClips(speedupClips.dodgeLeft);
    rows_.speedDodgeRight = InitializeClips(speedupClips.dodgeRight);
    rows_.pogoRun = InitializeClips(pogostickClips.run);
    rows_.pogoHangtime = InitializeClips(pogostickClips.hangtime);
    rows_.pogoDodgeLeft = InitializeClips(pogostickClips.dodgeLeft);
    rows_.pogoDodgeRight = InitializeClips(pogostickClips.dodgeRight);
    // Subscribing comes after the last row is filled, because a handler that ran earlier would
    // copy empty name lists into animations.
    Subscribe(true);
    // The first selector entry supplies the default helmet data. Its prefab is only read here, not
    // instantiated, and an empty selector or an entry without a prefab leaves the default
    // rendering as it was.
    if (helmet != nullptr && !helmet->HelmetSelector.empty() &&
        helmet->HelmetSelector.front().helmetPrefab != nullptr)
        defaultHelmetRendering =
            helmet->HelmetSelector.front().helmetPrefab->GetComponentInChildren<HelmetRendering>(true);
    if (defaultHelmetRendering != nullptr) {
        const HelmetRendering& h = *defaultHelmetRendering;
        HelmetRendering::AbilityAnimationList& l = defaultHelmetAnimationList;
        // The list is cleared before it is copied, so nothing from an earlier Initialize remains.
        // ToggleCustomHelmet later hands it to each helmet's rendering component along with the
        // animations.
        l = HelmetRendering::AbilityAnimationList();
        l.defaultHelmetAnimation = h.defaultHelmetAnimation;
        l.runAnimations = h.runAnimations;
        l.landAnimations = h.landAnimations;
        l.landCarAnimations = h.landCarAnimations;
        l.jumpAnimations = h.jumpAnimations;
        l.hangtimeAnimations = h.hangtimeAnimations;
        l.rollAnimations = h.rollAnimations;
        l.dodgeLeftAnimations = h.dodgeLeftAnimations;
        l.dodgeRightAnimations = h.dodgeRightAnimations;
        l.grindAnimations = h.grindAnimations;
        l.grindLandAnimations = h.grindLandAnimations;
        l.getOnHelmAnimations = h.getOnHelmAnimations;
        l.getOnElephantAnimations = h.getOnElephantAnimations;
    }
}

void CharacterRendering::Subscribe(bool on) {
    // Every source looked up again: at teardown some may be gone before this driver.
    Game* g = Game::Instance();
    EndlessManager* endless = EndlessManager::Instance();
    Helmet* hel = Helmet::Instance();
    Elephant* ele = Elephant::Instance();
    OutController* out = OutController::Instance();
    Flypack* fly = Flypack::Instance();
    SpringJump* spring = SpringJump::Instance();
    Revive* rev = Revive::Instance();
    SpeedUp* spd = SpeedUp::Instance();
    BoundJump* bound = BoundJump::Instance();
    // Removing before adding keeps one handler per event even when Subscribe(true) runs twice.
    // With on false, only the removal happens, so the same table serves both connecting and
    // disconnecting.
    auto both = [on](auto& event, auto* target, auto method) {
        event.Remove(target, method);
        if (on) event.Add(target, method);
    };
    using C = CharacterRendering;
    // The stored pointer is compared with the component found now, not dereferenced, so a runner
    // that has gone or been replaced gives null and its events are skipped.
    Character* runner = GetComponent<Character>() == character ? character : nullptr;
    if (g != nullptr) {
        both(g->IsInGame.OnChange, this, &C::OnIsInGame);
        both(g->OnStageMenuSequence, this, &C::OnStageMenuSequence);
    }
    if (runner != nullptr) {
        both(runner->OnTutorialMoveBackToCheckPoint, this, &C::OnTutorialMoveBackToCheckPoint);
        both(runner->OnTutorialStartFromCheckPoint, this, &C::OnTutorialStartFromCheckPoint);
        both(runner->OnHitByTrain, this, &C::OnHitByTrain);
        both(runner->OnFallIntoWater, this, &C::OnFallIntoWater);
        both(runner->OnHitByFireHydant, this, &C::OnHitByFireHydant);
        // Being hit by a train in a way that raises this event plays the ordinary jump, through
        // the same handler as the helmet's jump event.
        both(runner->OnJumpIfHitByTrain, this, &C::OnJump);
        both(runner->OnStumble, this, &C::OnStumble);
        both(runner->OnBackRun, this, &C::OnBackRun);
        both(runner->OnSpeedUpStart, this, &C::OnSpeedUpStart);
        both(runner->OnSpeedUpEnd, this, &C::OnSpeedUpEnd);
        both(runner->OnSprintStart, this, &C::OnSprintStart);
        both(runner->OnSprintEnd, this, &C::OnSprintEnd);
        both(runner->OnEndStumble, this, &C::OnEndStumble);
    }
    if (spd != nullptr) {
        // These events swap the run and dodge clips. The runner's own speed-up events, connected
        // above, go to different handlers that only toggle effects.
        both(spd->OnStart, this, &C::OnEndLessSpeedupStart);
        both(spd->OnStop, this, &C::OnEndLessSpeedupEnd);
    }
    if (endless != nullptr) both(endless->OnHeadstartInput, this, &C::OnHeadstartInput);
    if (hel != nullptr) {
        both(hel->OnSwitchToHelmet, this, &C::OnSwitchToHelmet);
        // The end of a helmet leads straight to the default rows, and that handler also hides the
        // helmet object.
        both(hel->OnEndHelmet, this, &C::OnSwitchToRunning);
        both(hel->OnJump, this, &C::OnJump);
        both(hel->OnRun, this, &C::OnRun);
    }
    if (ele != nullptr) {
        both(ele->OnSwitchToElephant, this, &C::OnSwitchToElephant);
        both(ele->OnEndElephant, this, &C::OnElephantSwitchToRunning);
        both(ele->OnEndElephantByHelmet, this, &C::OnElephantSwitchToRunningByHelmet);
    }
    if (fly != nullptr) {
        both(fly->OnStart, this, &C::OnSwitchToFlypack);
        both(fly->OnStop, this, &C::FlypackOnStop);
    }
    if (spring != nullptr) {
        both(spring->OnStart, this, &C::SpringJumpOnStart);
        both(spring->OnHangtime, this, &C::SpringJumpOnHangtime);
        both(spring->OnStop, this, &C::SpringJumpOnStop);
    }
    // The bound jump borrows the spring jump's start and stop handlers, so it uses the pogo rows
    // too. No hangtime event is connected for it.
    if (bound != nullptr) {
        both(bound->OnStart, this, &C::SpringJumpOnStart);
        both(bound->OnStop, this, &C::SpringJumpOnStop);
    }
    if (out != nullptr) {
        both(out->OnPlayDirectorStart, this, &C::OnSwitchToOutController);
        both(out->OnStop, this, &C::OutControllerOnStop);
    }
    if (rev != nullptr) {
        both(rev->OnRevive, this, &C::OnRevive);
        both(rev->OnSwitchToRunning, this, &C::OnSwitchToRunning);
    }
    // OnDestroy reads this flag, so an object that never subscribed does not go through the
    // removal.
    subscribedAll_ = on;
}

void CharacterRendering::InitializeCharacterRenderingEffects() {
    // Creates the effects at most once: later calls find the pointer set and return. Without a
    // prefab the pointer stays null, which is why every use of it is tested.
    if (characterRenderingEffects != nullptr || characterRenderingEffectsPrefab == nullptr) return;
    GameObject* effects = Object::Instantiate(characterRenderingEffectsPrefab);
    effects->SetActive(true);
    characterRenderingEffects = effects->GetComponent<CharacterRenderingEffects>();
    if (characterRenderingEffects != nullptr) characterRenderingEffects->Initialize(characterModel, true);
}

std::string CharacterRendering::GetHelmetAnimationName(const std::string& animationName) const {
    // A helmet may carry only some of the runner's clips. A name it has is used as it is, and for
    // any other the default helmet clip stands in.
    if (helmetAnimation != nullptr && helmetAnimation->GetClip(animationName)) return animationName;
    return animations.DEFAULT_HELMET_ANIMATION;
}

// Plays the helmet's counterpart of a runner clip, either at once or queued after what is playing.
// It does nothing without a helmet animation component, so callers may call it without checking
// for one.
void CharacterRendering::Mirror(const std::string& name, float fade, bool queued) {
    if (helmetAnimation == nullptr) return;
    const std::string helmetName = GetHelmetAnimationName(name);
    if (queued)
        helmetAnimation->CrossFadeQueued(helmetName, fade);
    else
        helmetAnimation->CrossFade(helmetName, fade);
}

void CharacterRendering::ToggleCustomHelmet(GameObject* newHelmet) {
    // Null means hide, not destroy. currentHelmet is kept, so a mode that ends while the helmet is
    // active can pass the same object back and have it shown again.
    if (newHelmet == nullptr) {
        if (currentHelmet != nullptr) currentHelmet->SetActive(false);
        return;
    }
    // Passing the current helmet again must not destroy it, hence the comparison; only a different
    // helmet replaces and destroys the old one.
    if (currentHelmet != nullptr && currentHelmet != newHelmet) Object::Destroy(currentHelmet);
    currentHelmet = newHelmet;
    if (characterModel != nullptr)
        if (GameObject* root = characterModel->GetHelmetRoot()) root->SetActive(true);
    newHelmet->SetActive(true);
    helmetAnimation = newHelmet->GetComponentInChildren<Animation>(true);
    helmetRendering = newHelmet->GetComponentInChildren<HelmetRendering>(true);
    // A helmet without a rendering component borrows the default one. Initialize then gets this
    // helmet's animation component together with the default lists.
    if (helmetRendering == nullptr) helmetRendering = defaultHelmetRendering;
    if (helmetRendering != nullptr)
        helmetRendering->Initialize(characterAnimation, helmetAnimation, defaultHelmetAnimationList,
                                    addedAnimClipsNames);
}

void CharacterRendering::ActivateSnow(bool activate) {
    if (characterRenderingEffects == nullptr) return;
    if (activate)
        characterRenderingEffects->ActivateSnow();
    else
        characterRenderingEffects->DeactivateSnow();
}

void CharacterRendering::SetHelmetSpeedupActive(bool enable) {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetHelmetSpeedupActive(enable);
}

void CharacterRendering::SetEndLessSpeedupActive(bool enable) {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetEndLessSpeedupActive(enable);
}

void CharacterRendering::OnCatchPlayer(const std::string& currentCharacterCaught, float catchUpTime, float) {
    // An unknown clip name, or a model without an animation component, stores null, and the
    // routine started next then ends at once.
    caught = characterAnimation != nullptr ? characterAnimation->GetState(currentCharacterCaught) : nullptr;
    StartRoutine(CatchRoutine(catchUpTime));
}

Routine CharacterRendering::CatchRoutine(float delay) {
    if (caught == nullptr) co_return;
    // The state is enabled at weight zero, so the caught pose has no visible weight during the
    // delay. The loop then raises it over 0.2 seconds: at t = 0.05 the weight is 0.25, and from t
    // = 0.2 it is 1 and the routine ends.
    caught->SetWeight(0.0f);
    caught->SetTime(0.0f);
    caught->SetEnabled(true);
    co_await WaitForSeconds(delay);
    for (float t = 0.0f;; t += Time::deltaTime()) {
        const float k = Mathf::Clamp01(t / 0.2f);
        // Tested again in each frame, because caught is a member that another OnCatchPlayer call
        // can replace, even with null, while this routine waits.
        if (caught != nullptr) caught->SetWeight(k);
        if (k >= 1.0f) co_return;
        co_await NextFrame();
    }
}

// Clip-set switches

void CharacterRendering::DefaultRows() {
    // Restores every row that a mode switch in this class overwrites, so one call undoes the
    // jetpack, pogo, elephant or speed-up set. Only names are copied; no clip starts here.
    animations.RUN = rows_.run;
    animations.BACKRUN = rows_.backRun;
    animations.LAND = rows_.landing;
    animations.LANDCAR = rows_.landingCar;
    animations.JUMP = rows_.jump;
    animations.HANGTIME = rows_.hangtime;
    animations.ROLL = rows_.roll;
    animations.DODGE_LEFT = rows_.dodgeLeft;
    animations.DODGE_RIGHT = rows_.dodgeRight;
}

void CharacterRendering::OnSwitchToRunning() {
    // Changes which clips come next without starting one, so the clip that is playing runs on
    // until a movement handler picks from the new rows.
    DefaultRows();
    if (currentHelmet != nullptr && currentHelmet->activeSelf()) ToggleCustomHelmet(nullptr);
}

void CharacterRendering::OnSwitchToHelmet(GameObject* newHelmet) {
    // The helmet is swapped first because this sets helmetAnimation, which the Mirror calls below
    // play on, and lets the helmet's rendering component initialise before a name is picked.
    ToggleCustomHelmet(newHelmet);
    if (characterAnimation == nullptr) return;
    const std::string getOn = animations.GetOnHelm();
    characterAnimation->CrossFade(getOn, 0.1f);
    Mirror(getOn, 0.1f, false);
    hangtimeAnimation = animations.Hangtime();
    // In the air the runner fades straight to the hangtime clip while the helmet queues it after
    // its get-on clip. On the ground both queue the run. hangtimeAnimation is stored so that
    // OnHangtime can go on with the same clip.
    if (player != nullptr && (player->isFalling || player->isJumping)) {
        characterAnimation->CrossFade(hangtimeAnimation, 0.2f);
        Mirror(hangtimeAnimation, 0.2f, true);
    } else {
        const std::string run = animations.Run();
        characterAnimation->CrossFadeQueued(run, 0.2f);
        Mirror(run, 0.2f, true);
    }
}

void CharacterRendering::OnSwitchToFlypack(bool) {
    // Only the run and dodge rows change; jump, landing and roll keep the names of the previous
    // mode.
    animations.RUN = rows_.jetRun;
    animations.DODGE_LEFT = rows_.jetDodgeLeft;
    animations.DODGE_RIGHT = rows_.jetDodgeRight;
    if (characterModel != nullptr) {
        for (GameObject* mesh : {characterModel->meshFlypack, characterModel->meshFlypackPropellerL,
                                 characterModel->meshFlypackPropellerR})
            if (mesh != nullptr) mesh->SetActive(true);
    }
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetRightAndLeftParticlesActive(true);
    if (characterAnimation != nullptr) characterAnimation->CrossFade(animations.Run());
}

void CharacterRendering::FlypackOnStop() {
    if (characterRenderingEffects != nullptr)
        characterRenderingEffects->SetRightAndLeftParticlesActive(false);
    if (characterModel != nullptr) {
        for (GameObject* mesh : {characterModel->meshFlypack, characterModel->meshFlypackPropellerL,
                                 characterModel->meshFlypackPropellerR})
            if (mesh != nullptr) mesh->SetActive(false);
    }
    // The rows are handed over according to the helmet: an active one is put back through the full
    // helmet switch, otherwise the defaults return. OnIsInGame also calls this when no jetpack was
    // in use, so each step must hold in that case too.
    if (HelmetActive())
        OnSwitchToHelmet(currentHelmet);
    else
        OnSwitchToRunning();
}

void CharacterRendering::SpringJumpOnStart() {
    // The pogo set also replaces the hangtime row, so SpringJumpOnHangtime, which reads the same
    // row, picks a pogo clip.
    animations.RUN = rows_.pogoRun;
    animations.DODGE_LEFT = rows_.pogoDodgeLeft;
    animations.DODGE_RIGHT = rows_.pogoDodgeRight;
    animations.HANGTIME = rows_.pogoHangtime;
    if (characterAnimation != nullptr) characterAnimation->CrossFade(animations.Run());
}

void CharacterRendering::SpringJumpOnHangtime() {
    // The special jump clip is left to finish instead of being cut off by the hangtime.
    if (characterAnimation == nullptr || characterAnimation->IsPlaying("Jump_5_1")) return;
    characterAnimation->CrossFade(animations.Hangtime(), 0.2f);
}

void CharacterRendering::SpringJumpOnStop() {
    if (HelmetActive())
        OnSwitchToHelmet(currentHelmet);
    else
        OnSwitchToRunning();
}

void CharacterRendering::OnSwitchToOutController() {
    if (characterAnimation != nullptr) characterAnimation->Stop();
}

void CharacterRendering::OutControllerOnStop(bool start) {
    // With start true the defaults are restored even while a helmet is active; the helmet switch
    // is used only when start is false.
    if (!start && HelmetActive())
        OnSwitchToHelmet(currentHelmet);
    else
        OnSwitchToRunning();
}

void CharacterRendering::OnSwitchToElephant() {
    // Only the run row is replaced, so a dodge on the elephant still uses whichever dodge row was
    // set before.
    animations.RUN = rows_.elephantRun;
    if (characterAnimation != nullptr) characterAnimation->CrossFade(animations.Run());
}

void CharacterRendering::OnElephantSwitchToRunning() {
    // Differs from OnSwitchToRunning in two ways: it fades to the run at once, and it leaves the
    // helmet object alone. The helmet variant below relies on the second.
    DefaultRows();
    if (characterAnimation != nullptr) characterAnimation->CrossFade(animations.Run(), 0.2f);
}

void CharacterRendering::OnElephantSwitchToRunningByHelmet(GameObject*) {
    OnElephantSwitchToRunning();
}

void CharacterRendering::OnEndLessSpeedupStart() {
    // The run row is chosen once, at the start. A helmet that becomes active later does not change
    // it through this method.
    animations.RUN = HelmetActive() ? rows_.speedRunHelmet : rows_.speedRun;
    animations.DODGE_LEFT = rows_.speedDodgeLeft;
    animations.DODGE_RIGHT = rows_.speedDodgeRight;
    if (characterAnimation != nullptr) characterAnimation->CrossFade(animations.Run());
    SetEndLessSpeedupActive(true);
}

void CharacterRendering::OnEndLessSpeedupEnd() {
    // The effect is switched off before the rows are handed over to the helmet or the defaults,
    // and this happens in both cases.
    SetEndLessSpeedupActive(false);
    if (HelmetActive())
        OnSwitchToHelmet(currentHelmet);
    else
        OnSwitchToRunning();
}

// Movement events

void CharacterRendering::OnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
    if (characterAnimation == nullptr) return;
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    const bool springing = springJump != nullptr && game != nullptr && game->IsInSpringJumpMode();
    const bool helmetOn = HelmetActive();
    // The dodge clip plays only on the ground and outside spring jump mode. In the air the lane
    // change shows no dodge, though a run may still be queued below.
    if (grounded && !springing) {
        const std::string dodge = direction == BasePlayer::OnChangeTrackDirection::Right
                                      ? animations.DodgeRight()
                                      : animations.DodgeLeft();
        characterAnimation->CrossFade(dodge, 0.02f);
        if (helmetOn) Mirror(dodge, 0.02f, false);
    }
    // While jumping, no run is queued, so the jump's own clips are not followed by a run in
    // mid-air. A fall without a jump does queue it.
    if (player != nullptr && player->isJumping) return;
    const std::string run = animations.Run();
    characterAnimation->CrossFadeQueued(run, helmetOn ? 0.4f : 0.02f);
    if (helmetOn) Mirror(run, 0.02f, true);
}

void CharacterRendering::OnJump() {
    if (characterAnimation == nullptr) return;
    const bool helmetOn = HelmetActive();
    if (helmetOn) {
        // With a helmet the jump and its hangtime are picked as a pair, and the hangtime is kept
        // for OnHangtime. Without one, only the jump is picked, and OnHangtime chooses a hangtime
        // later.
        auto [jump, hangtime] = animations.HelmetJump();
        jumpAnimation = jump;
        hangtimeAnimation = hangtime;
    } else {
        jumpAnimation = animations.Jump();
    }
    characterAnimation->CrossFade(jumpAnimation, 0.15f);
    // This one clip has a sound, chosen by the character's girl flag. A character missing from the
    // table counts as false and gets backMSound.
    if (jumpAnimation == "Jump_5_1") {
        const auto it = Characters::characterData.find(
            static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter()));
        const bool girl = it != Characters::characterData.end() && it->second.girl;
        PlaySound(girl ? backWSound : backMSound);
    }
    if (helmetOn) Mirror(jumpAnimation, 0.15f, false);
}

void CharacterRendering::OnHangtime() {
    if (characterAnimation == nullptr || (player != nullptr && player->isRolling)) return;
    const bool special = characterAnimation->IsPlaying("Jump_5_1");
    // The stored hangtime is kept when a helmet is active and a name was already chosen with the
    // jump. Without a helmet, or with an empty name, a new one is picked. During the special jump
    // neither the stored name nor the runner's clip changes, but the helmet is still mirrored.
    if (!(HelmetActive() && !hangtimeAnimation.empty()) && !special)
        hangtimeAnimation = animations.Hangtime();
    if (!special) characterAnimation->CrossFade(hangtimeAnimation, 0.3f);
    Mirror(hangtimeAnimation, 0.3f, false);
}

void CharacterRendering::OnLanding(Transform*) {
    // A landing in the middle of a roll is ignored, so the roll clip is not cut off by the landing
    // clip.
    if (characterAnimation == nullptr || (player != nullptr && player->isRolling)) return;
    if (HelmetActive()) {
        // Above the ground, the landing name is built from the grind name: a grind called "grind1"
        // gives "grind1_land". The clip therefore has to be registered under exactly that name.
        const std::string land = character != nullptr && character->IsAboveGround()
                                     ? animations.Grind() + "_land"
                                     : animations.Land();
        characterAnimation->CrossFade(land, 0.1f);
        Mirror(land, 0.1f, false);
        const std::string run = animations.Run();
        characterAnimation->CrossFadeQueued(run, 0.2f);
        Mirror(run, 0.2f, true);
        return;
    }
    characterAnimation->CrossFade(animations.Land(), 0.05f);
    characterAnimation->CrossFadeQueued(animations.Run(), 0.1f);
}

void CharacterRendering::OnLandingCar() {
    Debug::Log("PlayLandingCaiAnimation::");
    if (characterAnimation == nullptr) return;
    characterAnimation->CrossFade(animations.LandCar(), 0.05f);
    characterAnimation->CrossFadeQueued(animations.Run(), 0.1f);
}

void CharacterRendering::PlayRollAnimation() {
    if (characterAnimation == nullptr) return;
    // The end time is pushed on with each call. With a clip of 0.8 seconds, a roll at time 10.0
    // ends at 10.8, and a second one asked at 10.5 moves the end to 11.3. Without a state the
    // length counts as zero.
    rollAnimation = animations.Roll();
    const std::string run = animations.Run();
    AnimationState* state = characterAnimation->GetState(rollAnimation);
    // A roll asked during a roll lasts a whole clip from then on.
    rollEndTime = Time::time() + (state != nullptr ? state->length() : 0.0f);
    const bool helmetOn = HelmetActive();
    // Resolved through the fallback here, so that the state lookup below finds the clip the helmet
    // really plays, even when it lacks the roll itself.
    const std::string helmetRoll = helmetOn ? GetHelmetAnimationName(rollAnimation) : std::string();
    // A repeated roll rewinds the running state instead of fading in again; if that state is no
    // longer enabled, the clip is played afresh. The queued run and the roll watch come from the
    // first roll, so the branch returns before adding them a second time.
    if (isRolling) {
        if (state != nullptr && state->enabled())
            state->SetTime(0.0f);
        else
            characterAnimation->Play(rollAnimation);
        if (helmetOn && helmetAnimation != nullptr) {
            AnimationState* h = helmetAnimation->GetState(helmetRoll);
            if (h != nullptr && h->enabled())
                h->SetTime(0.0f);
            else
                helmetAnimation->Play(helmetRoll);
        }
        return;
    }
    isRolling = true;
    characterAnimation->CrossFade(rollAnimation, 0.1f);
    if (helmetOn) {
        characterAnimation->CrossFadeQueued(run, 0.2f);
        Mirror(rollAnimation, 0.1f, false);
        Mirror(run, 0.2f, true);
    } else {
        characterAnimation->CrossFadeQueued(run, 0.1f);
    }
    StartRollWatch();
}

void CharacterRendering::OnRun() {
    if (characterAnimation == nullptr || player == nullptr) return;
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    // The run starts only when the runner is grounded and not falling, jumping or rolling, so this
    // event cannot cut off an air or roll clip.
    if (player->isFalling || player->isJumping || player->isRolling || !grounded) return;
    const std::string run = animations.Run();
    characterAnimation->CrossFade(run);
    Mirror(run, 0.3f, false);
}

void CharacterRendering::OnBackRun() {
    if (characterAnimation == nullptr) return;
    characterAnimation->CrossFade(animations.BackRun(), 0.02f);
    // While jumping, the run is not queued after the back-run clip. Without a player the runner
    // counts as not jumping.
    if (player == nullptr || !player->isJumping) characterAnimation->CrossFadeQueued(animations.Run(), 0.02f);
}

void CharacterRendering::OnIntroRun() {
    // The rows must be reset before the run is picked, or the intro could start with the run of an
    // earlier mode. In an endless game the rows are reset but no clip is started.
    OnSwitchToRunning();
    if (characterAnimation != nullptr && (game == nullptr || !game->IsInEndlessGame()))
        characterAnimation->CrossFade(animations.Run(), 0.1f);
}

void CharacterRendering::OnRevive() {
    // Stops the throw-back and catch routines, which would otherwise go on moving the runner or
    // raising the caught weight after the revive. It comes before the null test, so it happens
    // even without an animation component.
    StopAllRoutines();
    jumpAnimation = animations.Jump();
    if (characterAnimation == nullptr) return;
    characterAnimation->Stop();
    characterAnimation->Play(jumpAnimation);
}

void CharacterRendering::OnStageMenuSequence() {
    // The caught state is disabled explicitly, then all clips stop and the model's rotation is
    // cleared, so nothing from the last run shows in the menu.
    if (caught != nullptr) caught->SetEnabled(false);
    if (characterAnimation != nullptr) characterAnimation->Stop();
    if (characterModel != nullptr) characterModel->transform()->SetLocalRotation(Quaternion::identity());
    if (characterRenderingEffects != nullptr) characterRenderingEffects->Restart();
}

void CharacterRendering::OnHaloStart(GameObject*) {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetStumbleActive(true);
}

void CharacterRendering::OnHaloEnd() {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetStumbleActive(false);
}

void CharacterRendering::StarsOn() {
    // The qualified call runs the base class version and bypasses the override above.
    RacePlayerRendering::OnHaloStart(nullptr);
}

void CharacterRendering::MixedStumble(const Names& row) {
    // Uses characterAnimation without a test; OnStumble, which calls it, has already returned when
    // it is null. The run is queued with a long 0.5 second fade.
    characterAnimation->CrossFade(Animations::GetRandomAnimationName(row), 0.05f);
    characterAnimation->CrossFadeQueued(animations.Run(), 0.5f);
    StarsOn();
}

void CharacterRendering::OnStumble(BasePlayer::StumbleType stumbleType,
                                   BasePlayer::StumbleHorizontalHit horizontalHit,
                                   BasePlayer::StumbleVerticalHit verticalHit,
                                   const std::string& colliderName) {
    if (characterAnimation == nullptr) return;
    using H = BasePlayer::StumbleHorizontalHit;
    const bool helmetOn = HelmetActive();
    // A stumble during a stumble in running mode plays the lower hit at once and wins over every
    // case below. It queues no run and does not call StarsOn.
    if (character != nullptr && character->isStumbling && game != nullptr &&
        game->characterState != nullptr && game->IsInRunningMode()) {
        characterAnimation->Play(animations.HitLower());
        return;
    }
    // Bushes and the two named colliders use the mixed stumble whatever side was hit, so they are
    // sorted out before the direction is looked at.
    if (stumbleType == BasePlayer::StumbleType::Bush || colliderName == "lightSignal" ||
        colliderName == "powerbox") {
        MixedStumble(animations.STUMBLE_MIX);
        return;
    }
    if (stumbleType == BasePlayer::StumbleType::Side) {
        const bool flying = game != nullptr && (game->IsInFlypackMode() || game->IsInSpringJumpMode());
        // The side clip is skipped with a helmet or while flying or springing, yet the run is
        // still queued and StarsOn still called. A centre hit matches neither branch and shows no
        // side clip either.
        if (!helmetOn && !flying) {
            if (horizontalHit == H::RightCorner || horizontalHit == H::Right)
                characterAnimation->CrossFade(animations.StumbleRightSide(), 0.2f);
            else if (horizontalHit == H::Left || horizontalHit == H::LeftCorner)
                characterAnimation->CrossFade(animations.StumbleLeftSide(), 0.2f);
        }
        if (player == nullptr || !player->isJumping)
            characterAnimation->CrossFadeQueued(animations.Run(), helmetOn ? 0.4f : 0.02f);
        StarsOn();
        return;
    }
    // Pointed at, not copied: a long clip name would be a copy on the heap.
    const std::string* clip = nullptr;
    // A plain left or right hit plays the corner clip with a helmet and the side clip without;
    // real corner hits play the corner clip in both cases. Centre hits are settled inside the
    // switch and return, so clip is set whenever one of the four side cases leaves it.
    switch (horizontalHit) {
        case H::Left:
            clip = helmetOn ? &animations.StumbleLeftCorner() : &animations.StumbleLeftSide();
            break;
        case H::LeftCorner:
            clip = &animations.StumbleLeftCorner();
            break;
        case H::RightCorner:
            clip = &animations.StumbleRightCorner();
            break;
        case H::Right:
            clip = helmetOn ? &animations.StumbleRightCorner() : &animations.StumbleRightSide();
            break;
        case H::Center:
            // For a centre hit the height decides. Upper and middle hits fade to their clip with
            // no run queued and no stars, while a lower hit counts as a stumble and goes on into
            // the run.
            switch (verticalHit) {
                case BasePlayer::StumbleVerticalHit::Upper:
                    characterAnimation->CrossFade(animations.HitUpper(), 0.07f);
                    return;
                case BasePlayer::StumbleVerticalHit::Middle:
                    characterAnimation->CrossFade(animations.HitMid(), 0.07f);
                    return;
                case BasePlayer::StumbleVerticalHit::Lower:
                    MixedStumble(helmetOn ? animations.STUMBLE_MIX : animations.STUMBLE);
                    return;
            }
            return;
    }
    // Play starts the clip without a fade, so the impact shows in the same frame, and the run
    // follows when the clip has ended.
    characterAnimation->Play(*clip);
    characterAnimation->PlayQueued(animations.Run());
    StarsOn();
}

// Both vectors are taken by value, because the routine outlives the call that started it and
// references to the caller's locals would dangle after the first wait.
Routine CharacterRendering::ThrowBack(Vector3 start, Vector3 camera) {
    CharacterCamera* cam = CharacterCamera::Instance();
    for (float t = 0.0f;; t += Time::deltaTime()) {
        // The flight lasts 0.5 seconds. At t = 0.25, k is 0.5: a start at (0, 0, 100) with camera
        // x at 4 and a y offset of 3 gives (2, 4, 97.5). The camera's x is fixed at the hit, while
        // the y offset is read anew in each frame.
        const float k = Mathf::Clamp01(t / 0.5f);
        const float yOffset = cam != nullptr ? cam->GetCurrentCameraYOffset() : 0.0f;
        if (character != nullptr)
            character->transform()->SetPosition(Vector3(start.x + (camera.x - start.x) * k,
                                                        start.y + (yOffset + 5.0f - start.y) * k,
                                                        start.z - 5.0f * k));
        if (k >= 1.0f) co_return;
        co_await NextFrame();
    }
}

void CharacterRendering::OnHitByTrain() {
    if (characterAnimation != nullptr) characterAnimation->Play(animations.HitMoving());
    if (character == nullptr) return;
    const Vector3 s = character->transform()->position();
    CharacterCamera* cam =
        character->characterCamera != nullptr ? character->characterCamera : CharacterCamera::Instance();
    // Without a camera the runner's own position stands in, so the throw has no sideways drift and
    // only rises and moves back.
    const Vector3 c = cam != nullptr ? cam->transform()->position() : s;
    StartRoutine(ThrowBack(s, c));
}

void CharacterRendering::OnIsInGame(const bool& inGame) {
    // Only leaving the game matters. Both stop handlers then run whether or not their mode was
    // active, which hides the jetpack and hands the rows back to the helmet or the defaults.
    if (inGame) return;
    FlypackOnStop();
    SpringJumpOnStop();
}

void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) {
    // The fade into the run lasts as long as the given duration, so it spans the move back to the
    // checkpoint.
    if (characterAnimation != nullptr) characterAnimation->CrossFade(animations.Run(), duration);
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    if (characterAnimation != nullptr) characterAnimation->Play(animations.Run());
}

void CharacterRendering::OnFallIntoWater() {
    // No run is queued, so nothing from this handler follows the clip; the hydrant hit below works
    // the same way.
    if (characterAnimation != nullptr) characterAnimation->Play(animations.FallWater());
}

void CharacterRendering::OnHitByFireHydant() {
    if (characterAnimation != nullptr) characterAnimation->Play(animations.FireHydrant());
}

void CharacterRendering::OnSpeedUpStart() {
    // Toggles the effect alone. The clip rows stay as they are, in contrast to
    // OnEndLessSpeedupStart.
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetSpeedupActive(true);
}

void CharacterRendering::OnSpeedUpEnd() {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetSpeedupActive(false);
}

void CharacterRendering::OnSprintStart() {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetSprintActive(true);
}

void CharacterRendering::OnSprintEnd() {
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetSprintActive(false);
}

void CharacterRendering::OnHeadstartInput() {
    // The test keeps EndRollAnim from running when no roll is under way.
    if (isRolling) EndRollAnim();
}

void CharacterRendering::OnEndStumble() {
    // Turns off the same stumble effect as OnHaloEnd, so whichever of the two comes first ends it.
    if (characterRenderingEffects != nullptr) characterRenderingEffects->SetStumbleActive(false);
}
