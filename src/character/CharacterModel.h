#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

class CharacterCustomization;

/// Sits on every instance of a character model: knows its bones and accessories, switches the body
/// and outfit shown, and places helmet models on the right bone.
class CharacterModel : public engine::Behaviour {
public:
    /// The body of the outfit shown now.
    engine::GameObject* currentRender = nullptr;
    /// The helmet and elephant anchors.
    engine::Transform* meshHelmet = nullptr;
    engine::Transform* meshElephant = nullptr;
    /// Accessories: magnet, jetpack and its propellers, and the blob shadow.
    engine::GameObject* meshCoinMagnet = nullptr;
    engine::GameObject* meshFlypack = nullptr;
    engine::GameObject* meshFlypackPropellerL = nullptr;
    engine::GameObject* meshFlypackPropellerR = nullptr;
    engine::GameObject* meshBlobShadow = nullptr;
    /// The model's animation component.
    engine::Animation* characterAnimation = nullptr;
    /// Bones and anchors other parts use.
    engine::Transform* spineTransform = nullptr;
    engine::Transform* shoulderTransform = nullptr;
    engine::Transform* flypackThrusterTail = nullptr;
    engine::Transform* stumbleTrans = nullptr;
    engine::Transform* Bip = nullptr;
    engine::Transform* headJoint = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* focus = nullptr;
    /// The helmet and elephant models placed now.
    engine::GameObject* currentHelmet = nullptr;
    engine::GameObject* currentElephant = nullptr;
    /// Module helmet parts placed for menus.
    std::vector<engine::GameObject*> currentModuleHelmModels;
    std::vector<engine::GameObject*> currentModuleHelmModelsRenderes;
    CharacterCustomization* characterCustomization = nullptr;
    engine::Transform* helmetRoot = nullptr;

    /// Takes the customisation, shows the profile's character and outfit.
    void Awake() override;

    /// Shows the profile's current character with its current outfit.
    void ChangeCharacterOfPlayByPlayerInfo();
    /// Shows the given character and outfit (for a ghost).
    void ChangeCharacterOfPlayById(int currentCharacter, int currentThemeIndex);
    /// Shows the body `name` with an outfit.
    void ChangeCharacterModel(const std::string& name, int themeIndex, bool forceChangeMat);
    /// Places a copy of the equipped helmet's template (the helmet attachment's choice) on the helmet
    /// anchor and returns it; null without a template.
    engine::GameObject* AddHelmetModel();
    /// Places a copy of the elephant attachment's mount on the elephant anchor and returns it.
    engine::GameObject* AddElephantModel();
    /// Replaces the helmet shown with a copy of `newHelm` under `root`, on the 3D UI layer.
    engine::GameObject* SetNewHelmet(engine::Transform* root, engine::GameObject* newHelm,
                                     const std::string& helmName);
    /// Places a module helmet part under `parent`.
    void AddModuleHelmetModel(engine::GameObject* modelPrefab, bool isMenu, engine::Transform* parent);
    /// Places a module helmet effect under `parent`.
    void AddModuleHelmetMenuFX(engine::GameObject* modelPrefab, engine::Transform* parent);
    /// Destroys the module helmet parts.
    void DeleteHelmModels();
    /// The idle animations of the shown body, when it carries them.
    void StartIdleAnimations();
    void StartIdlePopupAnimations();
    void StopIdleAnimations();
    /// The current character trial's idle clip, then its alert clip, on the model.
    void StartTryAnimation();
    /// Stops every clip of the model.
    void StopTryAnimations();
    /// The first animation component in the model, found once.
    engine::Animation* GetAnimation();
    /// The helmet anchor's object, or null.
    engine::GameObject* GetHelmetRoot() const;
    /// Hides the jetpack, both propellers and the magnet.
    void HideAllPowerups();
    /// Shows the blob shadow when `isActive`, hides it otherwise.
    void HideBlobShadow(bool isActive);

    virtual engine::Transform* BoneHead() const { return headJoint; }
    virtual engine::Transform* BoneHelmet() const { return meshHelmet; }
    virtual engine::Transform* BoneRightHand() const { return rightHand; }

private:
    engine::Animation* _animationComponent = nullptr;
};
