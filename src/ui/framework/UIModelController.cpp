/*
 * Builds and places the 3D character models shown by menus and popups, and passes the character,
 * theme and helmet chosen there on to the profile. The Activate and celebration calls first store
 * what they need in members, such as the projected position, race rank or helmet, and then go
 * through _ActivateModel, which reads them; setting them later has no effect on that model.
 * _ActivateModel clears earlier models where allowed, picks anchor and pose by ModelScreen,
 * creates the model and starts its animation. InstantiateCharacterModelForPopup works apart from
 * these anchors and caches.
 */
#include "ui/framework/UIModelController.h"

#include "character/BasePlayer.h"
#include "character/Character.h"
#include "character/CharacterModel.h"
#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetCodecs.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransformUtility.h"
#include "shop/HelmetModelPreviewFactory.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/NGUITools.h"
#include "ui/widgets/UIPosScalesAndNGUIAtlas.h"

using namespace engine;
using M = UIModelController::ModelScreen;

namespace {

// Accepts a sound in two forms. A string or null goes straight to the clip codec and leaves the
// pitch and volume ranges as they were. In an object each field is optional, and reading goes on
// after a bad one, so a single load reports all the mistakes while the result is still false.
bool ReadClipInfo(AudioClipInfo& info, const SceneJson& v, LoadContext& ctx) {
    // A sound of the clip table by name, or {"Clip": name, "minPitch": .., "maxPitch": .., ...}.
    if (v.is_string() || v.is_null()) return FieldCodec<std::shared_ptr<AudioClip>>::Read(v, info.Clip, ctx);
    if (!v.is_object()) {
        ctx.Error("a sound is a clip name or {\"Clip\": name, ...}, found " + v.dump());
        return false;
    }
    bool ok = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (k == "Clip") {
            // The read stands to the left of &&, so it runs even when an earlier field has failed.
            ok = FieldCodec<std::shared_ptr<AudioClip>>::Read(*it, info.Clip, ctx) && ok;
        } else if (k == "minPitch") {
            ok = FieldCodec<float>::Read(*it, info.minPitch, ctx) && ok;
        } else if (k == "maxPitch") {
            ok = FieldCodec<float>::Read(*it, info.maxPitch, ctx) && ok;
        } else if (k == "minVolume") {
            ok = FieldCodec<float>::Read(*it, info.minVolume, ctx) && ok;
        } else if (k == "maxVolume") {
            ok = FieldCodec<float>::Read(*it, info.maxVolume, ctx) && ok;
        } else {
            // An unknown key makes the read fail, so a misspelt field is reported and not silently
            // ignored.
            ctx.Error("a sound has no field \"" + k + "\"");
            ok = false;
        }
    }
    return ok;
}

// The two clip infos go through Custom because their JSON may be a bare name or an object; the
// other fields are read by type.
const bool registered = [] {
    ComponentRegistry::Register<UIModelController>("UIModelController")
        .Field("CharacterAnchor", &UIModelController::CharacterAnchor)
        .Field("GameOverAnchor", &UIModelController::GameOverAnchor)
        .Field("SaveMePopupAnchor", &UIModelController::SaveMePopupAnchor)
        .Field("CelebrationPopupAnchor", &UIModelController::CelebrationPopupAnchor)
        .Field("TutorialPopupAnchor", &UIModelController::TutorialPopupAnchor)
        .Field("CharSpecialsPopupAnchor", &UIModelController::CharSpecialsPopupAnchor)
        .Field("ModelPrefab", &UIModelController::ModelPrefab)
        .Field("highScoreClips", &UIModelController::highScoreClips)
        .Custom("highScoreMClipInfo",
                [](UIModelController& c, const SceneJson& v, LoadContext& ctx) {
                    return ReadClipInfo(c.highScoreMClipInfo, v, ctx);
                })
        .Custom("highScoreWClipInfo",
                [](UIModelController& c, const SceneJson& v, LoadContext& ctx) {
                    return ReadClipInfo(c.highScoreWClipInfo, v, ctx);
                })
        .Field("raceIdleClip", &UIModelController::raceIdleClip)
        .Field("raceConculationClip", &UIModelController::raceConculationClip);
    return true;
}();

// Sets the layer on the object and on all its descendants. The object must not be null.
void SetLayerRecursively(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (Transform* child : go->transform()->children())
        SetLayerRecursively(child->gameObject(), layer);
}

void DestroyChildren(Transform* anchor) {
    if (anchor == nullptr) return;
    // The loop runs over a copy because destroying a child detaches it from the anchor, which
    // would change the list being walked.
    const std::vector<Transform*> children = anchor->children();
    for (Transform* child : children)
        NGUITools::Destroy(child->gameObject());
}

// Adds the clip under its own name unless the animation already has one of that name, so repeated
// calls add nothing. A null animation or clip is ignored.
void EnsureClip(Animation* animation, const std::shared_ptr<AnimationClip>& clip) {
    if (animation != nullptr && clip != nullptr && animation->GetClip(clip->name()) == nullptr)
        animation->AddClip(clip, clip->name());
}

// Gives the enum member's text, which _ActivateModel parses back into the type to find the model
// entry.
std::string CharacterName(Characters::CharacterType type) {
    return EnumToString(type);
}

// The profile holds the character as an integer; SelectCharacterForPlay writes it with the
// opposite cast.
Characters::CharacterType CurrentCharacter() {
    return static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
}

}  // namespace

// Searches for the controller when none is cached or the cached one is gone, and gives null when
// the search finds none.
UIModelController* UIModelController::Instance() {
    if (instance_.Get() == nullptr) instance_ = Object::FindObjectOfType<UIModelController>(true);
    return instance_.Get();
}

void UIModelController::OnDestroy() {
    // Only the cached controller clears the reference; destroying another one leaves it alone.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Removing the key first keeps one callback per key, so a screen that registers twice with the
// same key is still told once. The same pointer has to be passed when removing.
void UIModelController::AddOnChangedCurrentlyShownCharacter(
    const void* key, std::function<void(Characters::CharacterType, int)> f) {
    _onChangedCurrentlyShownCharacter.Remove(key);
    _onChangedCurrentlyShownCharacter.Add(key, std::move(f));
}

void UIModelController::RemoveOnChangedCurrentlyShownCharacter(const void* key) {
    _onChangedCurrentlyShownCharacter.Remove(key);
}

// Follows the same rule as the character callbacks: a new callback under a known key replaces the
// old one.
void UIModelController::AddOnChangedCurrentHelmetShown(const void* key,
                                                       std::function<void(Helmets::HelmType)> f) {
    _onChangedCurrentHelmetShown.Remove(key);
    _onChangedCurrentHelmetShown.Add(key, std::move(f));
}

void UIModelController::RemoveOnChangedCurrentHelmetShown(const void* key) {
    _onChangedCurrentHelmetShown.Remove(key);
}

// Reports the character on show, which can differ from the one chosen for play. It reads the two
// members, so they have to be set before the call.
void UIModelController::NotifyShownCharacter() {
    _onChangedCurrentlyShownCharacter.Invoke(_currentCharacterShownModel, _currentCThemeShownIndex);
}

// Previews a character without writing to the profile. If a cached model is alive and the last
// activation was for the character screen, that model just changes its look. Otherwise a new one
// is built, for example when the last model was made for the game-over screen.
void UIModelController::ShowMenuCharacterModel(Characters::CharacterType charType, int themeIndex) {
    _currentCharacterShownModel = charType;
    _currentCThemeShownIndex = themeIndex;
    GameObject* cached = _cachedActiveModel.Get();
    CharacterModel* model =
        cached != nullptr ? cached->GetComponentInChildren<CharacterModel>(true) : nullptr;
    // A type without an entry skips the reuse branch and goes to _ActivateModel, which logs a
    // warning.
    const Characters::Model* entry = Characters::Find(charType);
    if (model != nullptr && entry != nullptr && _currentActivatedScreenModel == M::Character) {
        model->ChangeCharacterModel(entry->modelName, themeIndex, false);
        model->HideAllPowerups();
        model->StartIdleAnimations();
    } else {
        _ActivateModel(CharacterName(charType), themeIndex, M::Character);
    }
    NotifyShownCharacter();
}

void UIModelController::SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Character and theme are stored before the runner is changed, because
    // ChangeCharacterOfPlayByPlayerInfo takes no arguments and has to find the choice elsewhere.
    // Without a runner only the profile changes.
    profile.SetCurrentCharacter(static_cast<int>(characterType));
    profile.SetCurrentThemeIndex(themeIndex);
    if (Character* runner = Character::Instance())
        if (runner->characterModel != nullptr) runner->characterModel->ChangeCharacterOfPlayByPlayerInfo();
}

void UIModelController::SelectThemeForCurrentCharacterModel(int themeIndex) {
    SelectCharacterForPlay(CurrentCharacter(), themeIndex);
}

GameObject* UIModelController::ActivateHelmetModel() {
    return _ActivateModel(CharacterName(CurrentCharacter()), GameDataInfo::Instance().currentThemeIndex(),
                          M::Helms);
}

// Puts the helmet on the cached model when both the model and the preview factory exist. The
// listeners are told in either case, so their display follows the choice even with no model to
// dress.
void UIModelController::ShowHelmetMenuModel(Helmets::HelmType currentHelmShown, bool updateAnimation,
                                            Helmet::HelmAbility helmAbility) {
    _currentHelmetShown = currentHelmShown;
    GameObject* cached = _cachedActiveModel.Get();
    CharacterModel* model =
        cached != nullptr ? cached->GetComponentInChildren<CharacterModel>(true) : nullptr;
    HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance();
    if (model != nullptr && factory != nullptr)
        factory->ChangeHelmet(currentHelmShown, model->GetHelmetRoot(), model->GetAnimation(),
                              updateAnimation, helmAbility);
    _onChangedCurrentHelmetShown.Invoke(currentHelmShown);
}

// Makes the choice lasting by writing it to the profile; ShowHelmetMenuModel by itself only shows
// a helmet.
void UIModelController::SelectCurrentHelmShown(Helmets::HelmType currentlyShownHelm) {
    GameDataInfo::Instance().SetCurrentHelmet(currentlyShownHelm);
}

// Finds the world point that the 3D camera shows at the same place on the screen as uiPoint: first
// from the UI to screen coordinates, then from there into the 3D world at a chosen depth. A null
// point returns the present modelLocalPos, so a caller that assigns the result keeps the earlier
// position. With no 3D camera the UI position comes back unchanged.
Vector3 UIModelController::ProjectToWorld(Transform* uiPoint) const {
    if (uiPoint == nullptr) return modelLocalPos;
    const Vector3 p = uiPoint->position();
    const Camera* uiCamera = UIScreenController::mainCamera.Get();
    // A screen-space canvas's world is the screen itself.
    const Vector2 screen = uiCamera != nullptr
                               ? Vector2(uiCamera->WorldToScreenPoint(p).x, uiCamera->WorldToScreenPoint(p).y)
                               : ui::RectTransformUtility::WorldToScreenPoint(p);
    const UIScreenController* ui = UIScreenController::Instance();
    const Camera* camera3D =
        ui != nullptr && ui->Camera3D != nullptr ? ui->Camera3D->GetComponent<Camera>() : nullptr;
    // The screen controller's own 3D camera is preferred; the engine's main camera is the
    // fallback.
    if (camera3D == nullptr) camera3D = Camera::main();
    if (camera3D == nullptr) return p;
    float depth = 10.0f;
    if (GameOverAnchor != nullptr) {
        const Transform* cam = camera3D->transform();
        // The dot product measures how far the anchor lies along the camera's view, so the model
        // stands at the anchor's depth whatever its screen position. With the camera at the
        // origin, forward (0, 0, 1) and the anchor at (1, 2, 8), the depth is 8. An anchor level
        // with the camera or behind it gives zero or less and leaves the default of 10.
        const float d = Vector3::Dot(GameOverAnchor->position() - cam->position(), cam->forward());
        if (d > 0.0f) depth = d;
    }
    return camera3D->ScreenToWorldPoint(Vector3(screen.x, screen.y, depth));
}

// The position has to be projected first, because _ActivateModel places game-over models at
// modelLocalPos and not at a pose from the table.
GameObject* UIModelController::ActivateGameOverModel(Transform* trans) {
    modelLocalPos = ProjectToWorld(trans);
    return _ActivateModel(CharacterName(CurrentCharacter()), GameDataInfo::Instance().currentThemeIndex(),
                          M::EndlessGameOver);
}

// Called once for each placing, with a rank that counts from 1. The race flag is raised only after
// the model is made: the first call can still clear the models of an earlier screen, and that
// clearing lowers the flag.
GameObject* UIModelController::ActivateRaceGameOverModel(Characters::CharacterType type, int themeId,
                                                         int rank, Transform* Pos) {
    modelLocalPos = ProjectToWorld(Pos);
    raceModelNum = rank;
    GameObject* go = _ActivateModel(CharacterName(type), themeId, M::RaceGameOver);
    // The models of the other placings stand beside this one.
    isShownInRaceGameover = true;
    return go;
}

// Plays raceConculationClip again on the race models, followed by raceIdleClip. It relies on
// _ActivateModel having added both clips when the models were made. Empty slots and destroyed
// models are skipped.
void UIModelController::ActivateRaceGameoverModels() {
    for (const Ref<GameObject>& model : _cachedActiveModels) {
        GameObject* go = model.Get();
        CharacterModel* cm = go != nullptr ? go->GetComponentInChildren<CharacterModel>(true) : nullptr;
        Animation* animation = cm != nullptr ? cm->GetAnimation() : nullptr;
        if (animation == nullptr) continue;
        if (raceConculationClip != nullptr) animation->Play(raceConculationClip->name());
        if (raceIdleClip != nullptr) animation->PlayQueued(raceIdleClip->name());
    }
}

GameObject* UIModelController::ShowCharacterInCelebration(Characters::CharacterType charType, int themeIndex,
                                                          ModelScreen screen) {
    // Raised for the coming activation only: it stops _ActivateModel from clearing, so the model
    // already shown by the screen underneath stays.
    isShownInCelebrate = true;
    return _ActivateModel(CharacterName(charType), themeIndex, screen);
}

GameObject* UIModelController::ActivateCelebrationHelmWithStripes(Helmets::HelmType helmType,
                                                                  ModelScreen screen) {
    // Stored before the activation, which reads it when it dresses the model for
    // CelebrationHelmUnlock.
    currentCelebrateHelmType = helmType;
    isShownInCelebrate = true;
    return _ActivateModel(CharacterName(CurrentCharacter()), GameDataInfo::Instance().currentThemeIndex(),
                          screen);
}

GameObject* UIModelController::ActivateTrailRoleModel(Characters::CharacterType characterType,
                                                      int themeIndex) {
    return _ActivateModel(CharacterName(characterType), themeIndex, M::TrialRolePopup);
}

GameObject* UIModelController::ActivateTrailHelmetModel(Helmets::HelmType helmType) {
    // Has to be set first, since _ActivateModel takes the helmet for the trial popup from this
    // member.
    _currentTryHelmType = helmType;
    return _ActivateModel(CharacterName(CurrentCharacter()), GameDataInfo::Instance().currentThemeIndex(),
                          M::TrialHelmetPopup);
}

GameObject* UIModelController::ActivateCharacterSpecialsModel(Characters::CharacterType characterType,
                                                              int themeIndex) {
    return _ActivateModel(CharacterName(characterType), themeIndex, M::CharSpecialsPopup);
}

// Builds a model directly under a parent and pose given by the caller. Nothing is cleared, cached
// or moved to another layer, so ClearModels does not know this model and the caller has to keep
// track of it. A missing template or parent, or a name with no model entry, gives null and a
// warning.
GameObject* UIModelController::InstantiateCharacterModelForPopup(const std::string& characterName,
                                                                 int modelVersion, Transform* screen,
                                                                 const Vector3& position,
                                                                 const Quaternion& rotation,
                                                                 const Vector3& scale) {
    Characters::CharacterType type{};
    // Find is asked only after a successful parse, so an unknown name cannot pass for the
    // default-initialised type.
    const Characters::Model* entry = TryParseEnum(characterName, type) ? Characters::Find(type) : nullptr;
    if (ModelPrefab == nullptr || screen == nullptr || entry == nullptr) {
        Debug::LogWarning("UIModelController: no model for '" + characterName + "'");
        return nullptr;
    }
    GameObject* go = Object::Instantiate(ModelPrefab, screen, false);
    Transform* t = go->transform();
    t->SetLocalPosition(position);
    t->SetLocalScale(scale);
    t->SetLocalRotation(rotation);
    if (CharacterModel* cm = go->GetComponentInChildren<CharacterModel>(true)) {
        cm->ChangeCharacterModel(entry->modelName, modelVersion, false);
        cm->HideAllPowerups();
        cm->StartIdleAnimations();
    }
    return go;
}

// Hides or shows the trial models without rebuilding them. When showing, the anchor is activated
// first, so the animations start on active objects.
void UIModelController::ActivateTutorialPopup(bool active) {
    if (TutorialPopupAnchor == nullptr) return;
    TutorialPopupAnchor->gameObject()->SetActive(active);
    _PauseAnimations(!active, TutorialPopupAnchor);
}

void UIModelController::ClearTutorialPopup() {
    DestroyChildren(TutorialPopupAnchor);
}

void UIModelController::DeactivateCelebrationPopupModels() {
    DestroyChildren(CelebrationPopupAnchor);
}

// Empties the anchors; passing false keeps what stands under CharacterAnchor.
void UIModelController::ClearModels(bool clearChar) {
    if (clearChar) DestroyChildren(CharacterAnchor);
    DestroyChildren(GameOverAnchor);
    DestroyChildren(SaveMePopupAnchor);
    DestroyChildren(CelebrationPopupAnchor);
    DestroyChildren(TutorialPopupAnchor);
    DestroyChildren(CharSpecialsPopupAnchor);
    // The destroyed models are detached at once and go at the end of the frame; forget them now.
    if (GameObject* cached = _cachedActiveModel.Get();
        cached != nullptr && cached->transform()->parent() == nullptr)
        _cachedActiveModel = nullptr;
    // Dropping the slots and lowering the flag lets the next race result begin with an empty set.
    _cachedActiveModels.clear();
    isShownInRaceGameover = false;
}

// Makes the model for a screen and returns it. The result is null for Helms, for a name without a
// model entry, and when the pose table, the template or the anchor is missing. If the template has
// no CharacterModel, the placed object is returned without a character or animation.
GameObject* UIModelController::_ActivateModel(const std::string& characterName, int modelIndex,
                                              ModelScreen screen) {
    // Clearing needs a live cached model and both flags down. The celebration flag holds for one
    // activation, the race flag until ClearModels lowers it. So with three placings, the calls for
    // the second and third model find the race flag up and leave the first one standing.
    if (_cachedActiveModel.Get() != nullptr && !isShownInCelebrate && !isShownInRaceGameover)
        ClearModels(true);
    isShownInCelebrate = false;
    _currentActivatedScreenModel = screen;
    // Helms makes no model, but the screen has been recorded by now, so the next
    // ShowMenuCharacterModel builds a new model instead of reusing one.
    if (screen == M::Helms) return nullptr;

    // The high-score cheer is always the player's own runner, whatever the caller names.
    const bool ownRunner = screen == M::CelebrationHighScore;
    const std::string name = ownRunner ? CharacterName(CurrentCharacter()) : characterName;
    // The theme has to come from the profile together with the character, since the caller's index
    // may belong to another character.
    if (ownRunner) modelIndex = GameDataInfo::Instance().currentThemeIndex();
    Characters::CharacterType type{};
    const Characters::Model* entry = TryParseEnum(name, type) ? Characters::Find(type) : nullptr;
    const UIPosScalesAndNGUIAtlas* table = UIPosScalesAndNGUIAtlas::Instance();
    if (entry == nullptr || table == nullptr || ModelPrefab == nullptr) {
        Debug::LogWarning("UIModelController: cannot make a model of '" + name + "'");
        return nullptr;
    }
    Transform* anchor = nullptr;
    Vector3 pos;
    Vector3 scl;
    Vector3 rot;
    // When true, pos stays unused and the model goes to modelLocalPos in world space; otherwise
    // pos is local to the anchor.
    bool world = false;
    switch (screen) {
        case M::Character:
            anchor = CharacterAnchor;
            pos = table->characterScreenCharacterModelLocalPos;
            scl = table->characterScreenCharacterModelLocalScl;
            rot = table->characterScreenCharacterModelLocalRot;
            break;
        case M::EndlessGameOver:
            anchor = GameOverAnchor;
            world = true;
            scl = table->gameoverCharacterModelLocalScl;
            rot = table->gameoverCharacterModelLocalRot;
            break;
        case M::RaceGameOver:
            anchor = GameOverAnchor;
            world = true;
            scl = table->raceGameoverCharacterModelLocalScl;
            rot = table->raceGameoverCharacterModelLocalRot;
            break;
        case M::CelebrationCharacterUnlock:
            anchor = CelebrationPopupAnchor;
            pos = table->celebrationCharacterUnlockCharacterModelLocalPos;
            scl = table->celebrationCharacterUnlockCharacterModelLocalScl;
            rot = table->celebrationCharacterUnlockCharacterModelLocalRot;
            break;
        case M::CelebrationHelmUnlock:
            anchor = CelebrationPopupAnchor;
            pos = table->celebrationHelmUnlockCharacterModelLocalPos;
            scl = table->celebrationHelmUnlockCharacterModelLocalScl;
            rot = table->celebrationHelmUnlockCharacterModelLocalRot;
            break;
        case M::CelebrationHighScore:
            anchor = CelebrationPopupAnchor;
            pos = table->celebrationHighScoreCharacterModelLocalPos;
            scl = table->celebrationHighScoreCharacterModelLocalScl;
            rot = table->celebrationHighScoreCharacterModelLocalRot;
            break;
        // Both trial popups share anchor and pose. They differ further down, where the helmet
        // trial gets its own animation and a helmet.
        case M::TrialRolePopup:
        case M::TrialHelmetPopup:
            anchor = TutorialPopupAnchor;
            pos = table->tryCharacterModelLocalPos;
            scl = table->tryCharacterModelLocalScl;
            rot = table->tryCharacterModelLocalRot;
            break;
        case M::SaveMe:
            anchor = SaveMePopupAnchor;
            pos = table->saveMeCharacterModelLocalPos;
            scl = table->saveMeCharacterModelLocalScl;
            rot = table->saveMeCharacterModelLocalRot;
            break;
        case M::CharSpecialsPopup:
            anchor = CharSpecialsPopupAnchor;
            pos = table->charSpecialsCharacterModelLocalPos;
            scl = table->charSpecialsCharacterModelLocalScl;
            rot = table->charSpecialsCharacterModelLocalRot;
            break;
        case M::Helms:
            break;
    }
    if (anchor == nullptr) {
        Debug::LogWarning("UIModelController: no anchor for the " + EnumToString(screen) + " model");
        return nullptr;
    }
    GameObject* go = Object::Instantiate(ModelPrefab, anchor, false);
    // The whole model takes the anchor's layer, so a camera that draws by layer treats its parts
    // like the anchor.
    SetLayerRecursively(go, anchor->gameObject()->layer());
    Transform* t = go->transform();
    if (world) {
        t->SetPosition(modelLocalPos);
    } else {
        t->SetLocalPosition(pos);
    }
    const UIScreenController* ui = UIScreenController::Instance();
    const float adjustment = ui != nullptr ? ui->PixelSizeAdjustment() : 1.0f;
    // A rate of zero counts as 1, which avoids dividing by zero in the scale.
    const float rate = table->iphoneRate != 0.0f ? table->iphoneRate : 1.0f;
    // With an adjustment of 1.5 and a rate of 2, the scale from the table is multiplied by 0.75.
    t->SetLocalScale(scl * (adjustment / rate));
    t->SetLocalRotation(Quaternion::Euler(rot));

    CharacterModel* cm = go->GetComponentInChildren<CharacterModel>(true);
    if (cm == nullptr) {
        Debug::LogWarning("UIModelController: the model template has no CharacterModel");
        return go;
    }
    cm->ChangeCharacterModel(entry->modelName, modelIndex, false);
    cm->HideAllPowerups();
    HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance();
    switch (screen) {
        case M::Character:
        case M::EndlessGameOver:
        case M::TrialRolePopup:
        case M::CharSpecialsPopup:
            cm->StartIdleAnimations();
            // Only the four screens of this group set the cached model. Celebration, save-me, race
            // and helmet-trial models stay out of it, so they do not by themselves set off the
            // clearing in a later activation.
            _cachedActiveModel = go;
            break;
        case M::RaceGameOver: {
            Animation* animation = cm->GetAnimation();
            // Playing and queueing go by clip name, so both clips have to be on the animation
            // beforehand.
            EnsureClip(animation, raceConculationClip);
            EnsureClip(animation, raceIdleClip);
            if (animation != nullptr && raceConculationClip != nullptr)
                animation->Play(raceConculationClip->name());
            if (animation != nullptr && raceIdleClip != nullptr) animation->PlayQueued(raceIdleClip->name());
            // Turns the rank into an index, with ranks below 1 using slot 0. Rank 3 gives slot 2
            // and grows the list to three entries; slots not yet filled hold empty references,
            // which ActivateRaceGameoverModels skips.
            const size_t slot = static_cast<size_t>(std::max(raceModelNum, 1) - 1);
            if (_cachedActiveModels.size() <= slot) _cachedActiveModels.resize(slot + 1);
            _cachedActiveModels[slot] = go;
            break;
        }
        case M::CelebrationCharacterUnlock:
            cm->HideBlobShadow(false);
            cm->StartIdleAnimations();
            break;
        case M::CelebrationHelmUnlock:
            // Without the factory the model is still returned, only without the helmet preview.
            if (factory != nullptr)
                factory->ChangeHelmet(currentCelebrateHelmType, cm->GetHelmetRoot(), cm->GetAnimation(),
                                      false, Helmet::HelmAbility::None);
            break;
        case M::CelebrationHighScore:
            cm->HideBlobShadow(false);
            // The routine is started only on an active, enabled controller; otherwise the model
            // appears without its clips and sound.
            if (isActiveAndEnabled()) StartRoutine(HighScoreRoutine(go));
            break;
        case M::TrialHelmetPopup:
            // The helmet trial uses the try animation in place of the idle one, and
            // _PauseAnimations makes the same distinction when it stops and restarts it.
            cm->StartTryAnimation();
            if (factory != nullptr)
                factory->ChangeHelmet(_currentTryHelmType, cm->GetHelmetRoot(), cm->GetAnimation(), false,
                                      Helmet::HelmAbility::None);
            break;
        case M::SaveMe:
        case M::Helms:
            break;
    }
    return go;
}

// Plays the high-score clips one after another, with one sound at the start. It holds the model as
// a Ref, so it can tell after a wait whether the object still exists. Without an animation it ends
// before isAnimationPlaying is raised.
Routine UIModelController::HighScoreRoutine(Ref<GameObject> model) {
    GameObject* go = model.Get();
    CharacterModel* cm = go != nullptr ? go->GetComponentInChildren<CharacterModel>(true) : nullptr;
    Animation* animation = cm != nullptr ? cm->GetAnimation() : nullptr;
    if (animation == nullptr) co_return;
    isAnimationPlaying = true;
    for (const std::shared_ptr<AnimationClip>& clip : highScoreClips)
        EnsureClip(animation, clip);
    const Characters::Model* entry = Characters::Find(CurrentCharacter());
    // The entry's girl flag selects highScoreWClipInfo; a character with no entry gets
    // highScoreMClipInfo.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayAudioClip(entry != nullptr && entry->girl ? highScoreWClipInfo : highScoreMClipInfo);
    for (const std::shared_ptr<AnimationClip>& clip : highScoreClips) {
        if (clip == nullptr) continue;
        // The model may be destroyed during the wait, for instance when its popup is cleared. The
        // animation pointer belongs to it, so this check has to come before each use.
        if (model.Get() == nullptr) break;
        animation->Play(clip->name());
        // Waits out the clip in real time, so the sequence goes on while game time stands still.
        // With clips of 1.0 and 0.5 seconds, the second starts after 1.0 and the routine ends
        // after 1.5.
        co_await WaitForSecondsRealtime(clip->length());
    }
    isAnimationPlaying = false;
}

// Walks the tree below trans, children first, and stops or starts the animation of each
// CharacterModel it meets. Objects without one are passed over, but their children are still
// visited.
void UIModelController::_PauseAnimations(bool pause, Transform* trans) {
    if (trans == nullptr) return;
    for (Transform* child : trans->children())
        _PauseAnimations(pause, child);
    CharacterModel* cm = trans->gameObject()->GetComponent<CharacterModel>();
    if (cm == nullptr) return;
    // The try animation applies only under the tutorial anchor while the helmet trial is the last
    // activated screen; other models use the idle animations. This matches what _ActivateModel
    // started for them.
    const bool trial = _currentActivatedScreenModel == M::TrialHelmetPopup &&
                       TutorialPopupAnchor != nullptr && trans->IsChildOf(TutorialPopupAnchor);
    if (trial) {
        if (pause) {
            cm->StopTryAnimations();
        } else {
            cm->StartTryAnimation();
        }
    } else if (pause) {
        cm->StopIdleAnimations();
    } else {
        cm->StartIdleAnimations();
    }
}
