/*
 * Shows one character body on a model, hangs helmets, elephants and module parts under its
 * anchors, and starts or stops its clips. A character id, from the profile or from a caller, is
 * resolved to a model name, which the customisation component turns into the body kept in
 * currentRender; the idle calls then act on that body. The helmet methods share currentHelmet and
 * the module part lists, so a new helmet can clear what was placed before it. Awake fetches the
 * customisation component, without which a body switch changes nothing.
 */
#include "character/CharacterModel.h"

#include "character/CharacterCustomization.h"
#include "character/Elephant.h"
#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/util/Layers.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "shop/AvatarAnimations.h"
#include "shop/TrialManager.h"

using namespace engine;

namespace {

// The lambda runs during static initialisation, and the bool exists only to trigger it. The
// strings are the registered field names, so they stay as they are when a member is renamed.
const bool registered = [] {
    ComponentRegistry::Register<CharacterModel>("CharacterModel")
        .Field("meshHelmet", &CharacterModel::meshHelmet)
        .Field("meshElephant", &CharacterModel::meshElephant)
        .Field("meshCoinMagnet", &CharacterModel::meshCoinMagnet)
        .Field("meshFlypack", &CharacterModel::meshFlypack)
        .Field("meshFlypackPropellerL", &CharacterModel::meshFlypackPropellerL)
        .Field("meshFlypackPropellerR", &CharacterModel::meshFlypackPropellerR)
        .Field("meshBlobShadow", &CharacterModel::meshBlobShadow)
        .Field("spineTransform", &CharacterModel::spineTransform)
        .Field("shoulderTransform", &CharacterModel::shoulderTransform)
        .Field("flypackThrusterTail", &CharacterModel::flypackThrusterTail)
        .Field("stumbleTrans", &CharacterModel::stumbleTrans)
        .Field("Bip", &CharacterModel::Bip)
        .Field("headJoint", &CharacterModel::headJoint)
        .Field("rightHand", &CharacterModel::rightHand)
        .Field("focus", &CharacterModel::focus);
    return true;
}();

// Resets position, rotation and scale after parenting, so an offset stored in a prefab is dropped
// and the parent alone decides where the object sits.
void PlaceUnder(GameObject* go, Transform* parent) {
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Vector3::zero());
    go->transform()->SetLocalRotation(Quaternion::identity());
    go->transform()->SetLocalScale(Vector3::one());
}

// Walks the whole subtree, because setting the layer on the root alone would leave its children on
// their former layers.
void SetLayerRecursively(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (Transform* child : go->transform()->children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

// The customisation component must be fetched first: ChangeCharacterModel returns without
// switching while it is null.
void CharacterModel::Awake() {
    characterCustomization = GetComponent<CharacterCustomization>();
    ChangeCharacterOfPlayByPlayerInfo();
    helmetRoot = meshHelmet;
}

// An id that the catalogue does not know leaves the present body and its idle animation untouched.
void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const Characters::Model* model =
        Characters::Find(static_cast<Characters::CharacterType>(profile.currentCharacter()));
    if (model != nullptr) ChangeCharacterModel(model->modelName, profile.currentThemeIndex(), false);
}

// Unlike the profile variant, this one passes true for forceChangeMat, and it neither reads nor
// changes the profile.
void CharacterModel::ChangeCharacterOfPlayById(int currentCharacter, int currentThemeIndex) {
    const Characters::Model* model =
        Characters::Find(static_cast<Characters::CharacterType>(currentCharacter));
    if (model != nullptr) ChangeCharacterModel(model->modelName, currentThemeIndex, true);
}

void CharacterModel::ChangeCharacterModel(const std::string& name, int themeIndex, bool forceChangeMat) {
    // The idle animation is stopped before the switch, while currentRender still points at the
    // outgoing body. Afterwards the call would reach the new body instead.
    StopIdleAnimations();
    if (characterCustomization == nullptr) return;
    GameObject* body = nullptr;
    characterCustomization->Customize(name, themeIndex, body, forceChangeMat);
    // The local pointer stays null when no body has the name, and currentRender then keeps the
    // former body rather than losing it.
    if (body != nullptr) currentRender = body;
}

GameObject* CharacterModel::AddHelmetModel() {
    Helmet* helmet = Helmet::Instance();
    GameObject* prefab = helmet != nullptr ? helmet->GetHelmet() : nullptr;
    if (prefab == nullptr) return nullptr;
    currentHelmet = Object::Instantiate(prefab);
    currentHelmet->SetActive(true);
    // The helmet goes under helmetRoot, which Awake sets to meshHelmet, and not under the
    // meshHelmet field directly.
    PlaceUnder(currentHelmet, helmetRoot);
    return currentHelmet;
}

GameObject* CharacterModel::AddElephantModel() {
    Elephant* elephant = Elephant::Instance();
    GameObject* prefab = elephant != nullptr ? elephant->GetElephant() : nullptr;
    if (prefab == nullptr) return nullptr;
    currentElephant = Object::Instantiate(prefab);
    currentElephant->SetActive(true);
    PlaceUnder(currentElephant, meshElephant);
    return currentElephant;
}

namespace {

// Gives null both for a missing body and for a body without the component, so the three idle calls
// below need a single test.
AvatarAnimations* BodyAnimations(GameObject* body) {
    return body != nullptr ? body->GetComponent<AvatarAnimations>() : nullptr;
}

}  // namespace

void CharacterModel::StartIdleAnimations() {
    if (AvatarAnimations* a = BodyAnimations(currentRender)) a->StartIdleAnimations();
}

void CharacterModel::StartIdlePopupAnimations() {
    if (AvatarAnimations* a = BodyAnimations(currentRender)) a->StartIdlePopupAnimations();
}

void CharacterModel::StopIdleAnimations() {
    if (AvatarAnimations* a = BodyAnimations(currentRender)) a->StopIdleAnimations();
}

// Does nothing unless a trial is running and it is a character trial. The two clips are optional:
// with both, the idle clip starts at once and the alert clip is queued behind it with a 0.1 second
// fade.
void CharacterModel::StartTryAnimation() {
    Animation* animation = GetAnimation();
    TrialManager* trials = TrialManager::Instance();
    if (currentRender == nullptr || animation == nullptr || trials == nullptr) return;
    const std::optional<TrialInfo>& trial = trials->currentTrialInfo;
    if (!trial || trial->type != TrialType::Character) return;
    if (trial->idel) {
        // The clip is added under its own name only when the component lacks it, so trying the
        // same character again does not add it twice.
        if (animation->GetClip(trial->idel->name()) == nullptr)
            animation->AddClip(trial->idel, trial->idel->name());
        animation->Play(trial->idel->name());
    }
    if (trial->alert) {
        if (animation->GetClip(trial->alert->name()) == nullptr)
            animation->AddClip(trial->alert, trial->alert->name());
        animation->CrossFadeQueued(trial->alert->name(), 0.1f);
    }
}

GameObject* CharacterModel::SetNewHelmet(Transform* root, GameObject* newHelm, const std::string& helmName) {
    // The old helmet and the module parts go before the null test, so passing a null newHelm is a
    // way to clear everything shown.
    if (currentHelmet != nullptr) Object::Destroy(currentHelmet);
    DeleteHelmModels();
    currentHelmet = nullptr;
    if (newHelm == nullptr) return nullptr;
    GameObject* helm = Object::Instantiate(newHelm);
    PlaceUnder(helm, root);
    helm->SetName(helmName);
    SetLayerRecursively(helm, Layers::Instance()._3DGUI);
    currentHelmet = helm;
    return helm;
}

void CharacterModel::AddModuleHelmetModel(GameObject* modelPrefab, bool isMenu, Transform* parent) {
    if (modelPrefab == nullptr) return;
    GameObject* part = Object::Instantiate(modelPrefab);
    PlaceUnder(part, parent);
    // The part goes into the list that DeleteHelmModels destroys. Its first child, if it has one,
    // is also recorded as the render object, so the second list can be shorter than the first.
    currentModuleHelmModels.push_back(part);
    if (part->transform()->childCount() > 0)
        currentModuleHelmModelsRenderes.push_back(part->transform()->children()[0]->gameObject());
    if (isMenu) SetLayerRecursively(part, Layers::Instance()._3DGUI);
}

void CharacterModel::AddModuleHelmetMenuFX(GameObject* modelPrefab, Transform* parent) {
    if (modelPrefab == nullptr) return;
    GameObject* fx = Object::Instantiate(modelPrefab);
    PlaceUnder(fx, parent);
    // Effects share the list of the parts and are destroyed with them, but they get no entry in
    // the render list.
    currentModuleHelmModels.push_back(fx);
}

void CharacterModel::DeleteHelmModels() {
    for (GameObject* go : currentModuleHelmModels)
        if (go != nullptr) Object::Destroy(go);
    // Both lists are emptied together, since the render list points at children of the parts just
    // destroyed.
    currentModuleHelmModels.clear();
    currentModuleHelmModelsRenderes.clear();
}

void CharacterModel::StopTryAnimations() {
    if (Animation* a = GetAnimation()) a->Stop();
}

// The search includes inactive children and is repeated on later calls only while nothing has been
// found. A characterAnimation that is already set is kept, so it can differ from the returned
// component.
Animation* CharacterModel::GetAnimation() {
    if (_animationComponent == nullptr) _animationComponent = GetComponentInChildren<Animation>(true);
    if (characterAnimation == nullptr) characterAnimation = _animationComponent;
    return _animationComponent;
}

GameObject* CharacterModel::GetHelmetRoot() const {
    return helmetRoot != nullptr ? helmetRoot->gameObject() : nullptr;
}

void CharacterModel::HideAllPowerups() {
    for (GameObject* go : {meshFlypack, meshFlypackPropellerL, meshFlypackPropellerR, meshCoinMagnet})
        if (go != nullptr) go->SetActive(false);
}

void CharacterModel::HideBlobShadow(bool isActive) {
    if (meshBlobShadow != nullptr) meshBlobShadow->SetActive(isActive);
}
