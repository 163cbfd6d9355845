#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "core/sound/AudioClipInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "shop/Helmets.h"

namespace engine {
class AnimationClip;
class GameObject;
class Transform;
}  // namespace engine
class CharacterModel;

/// Puts 3D character models into the 2D screens: every model is a copy of one template, turned into
/// the wanted character and placed under the anchor of its screen kind with the layout table's pose.
class UIModelController : public engine::Behaviour {
public:
    /// The screen kinds a model is made for.
    enum class ModelScreen {
        Character = 0,
        EndlessGameOver = 1,
        RaceGameOver = 2,
        Helms = 3,
        CelebrationCharacterUnlock = 4,
        CelebrationHelmUnlock = 5,
        CelebrationHighScore = 6,
        TrialRolePopup = 7,
        TrialHelmetPopup = 8,
        SaveMe = 9,
        CharSpecialsPopup = 10
    };

    engine::Transform* CharacterAnchor = nullptr;
    engine::Transform* GameOverAnchor = nullptr;
    engine::Transform* SaveMePopupAnchor = nullptr;
    engine::Transform* CelebrationPopupAnchor = nullptr;
    engine::Transform* TutorialPopupAnchor = nullptr;
    engine::Transform* CharSpecialsPopupAnchor = nullptr;
    /// The template every model is copied from.
    engine::GameObject* ModelPrefab = nullptr;
    /// The model of the character screen (or the last one that keeps idling).
    engine::Ref<engine::GameObject> _cachedActiveModel;
    /// The race game-over models, one per placing.
    std::vector<engine::Ref<engine::GameObject>> _cachedActiveModels;
    Helmets::HelmType _currentHelmetShown = Helmets::HelmType::notset;
    Characters::CharacterType _currentCharacterShownModel = Characters::CharacterType::slick;
    int _currentCThemeShownIndex = 0;
    /// World position for the next game-over model.
    engine::Vector3 modelLocalPos;
    ModelScreen _currentActivatedScreenModel = ModelScreen::Character;
    engine::Event<Characters::CharacterType, int> _onChangedCurrentlyShownCharacter;
    engine::Event<Helmets::HelmType> _onChangedCurrentHelmetShown;
    Helmets::HelmType _currentTryHelmType = Helmets::HelmType::notset;
    Helmets::HelmType currentCelebrateHelmType = Helmets::HelmType::notset;
    /// A celebration or race game-over model is up: the next model does not clear the others.
    bool isShownInCelebrate = false;
    bool isShownInRaceGameover = false;
    std::vector<std::shared_ptr<engine::AnimationClip>> highScoreClips;
    bool isAnimationPlaying = false;
    AudioClipInfo highScoreMClipInfo;
    AudioClipInfo highScoreWClipInfo;
    std::shared_ptr<engine::AnimationClip> raceIdleClip;
    std::shared_ptr<engine::AnimationClip> raceConculationClip;
    /// Placing (1-based) of the race model being made.
    int raceModelNum = 1;

    /// The controller in the loaded scenes (found on first use and kept), or null.
    static UIModelController* Instance();

    Helmets::HelmType currentHelmetShown() const { return _currentHelmetShown; }
    Characters::CharacterType currentCharacterModelShown() const { return _currentCharacterShownModel; }
    int currentCThemeShownIndex() const { return _currentCThemeShownIndex; }

    void AddOnChangedCurrentlyShownCharacter(const void* key,
                                             std::function<void(Characters::CharacterType, int)> f);
    void RemoveOnChangedCurrentlyShownCharacter(const void* key);
    void AddOnChangedCurrentHelmetShown(const void* key, std::function<void(Helmets::HelmType)> f);
    void RemoveOnChangedCurrentHelmetShown(const void* key);

    /// Shows the character on the character screen.
    void ShowMenuCharacterModel(Characters::CharacterType charType, int themeIndex);
    /// Makes the character and outfit the current choice for play and dresses the runner in it.
    static void SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex);
    /// SelectCharacterForPlay with the current character.
    void SelectThemeForCurrentCharacterModel(int themeIndex);
    /// The helmet screen's model (it makes none).
    engine::GameObject* ActivateHelmetModel();
    /// Puts a helmet on the menu model.
    void ShowHelmetMenuModel(Helmets::HelmType currentHelmShown, bool updateAnimation,
                             Helmet::HelmAbility helmAbility);
    /// Stores the helmet as the profile's current one.
    void SelectCurrentHelmShown(Helmets::HelmType currentlyShownHelm);
    /// The endless game-over model at the 3D point under a UI point.
    engine::GameObject* ActivateGameOverModel(engine::Transform* trans);
    /// A race game-over model for a placing, at the 3D point under a UI point.
    engine::GameObject* ActivateRaceGameOverModel(Characters::CharacterType type, int themeId, int rank,
                                                  engine::Transform* Pos);
    /// Replays the race models' clips: the end clip, then the idle clip.
    void ActivateRaceGameoverModels();
    /// A model for a celebration popup, beside the models already up.
    engine::GameObject* ShowCharacterInCelebration(Characters::CharacterType charType, int themeIndex,
                                                   ModelScreen screen);
    /// The helmet-unlock model of the current character.
    engine::GameObject* ActivateCelebrationHelmWithStripes(Helmets::HelmType helmType, ModelScreen screen);
    /// The character-trial popup's model.
    engine::GameObject* ActivateTrailRoleModel(Characters::CharacterType characterType, int themeIndex);
    /// The helmet-trial popup's model of the current character.
    engine::GameObject* ActivateTrailHelmetModel(Helmets::HelmType helmType);
    /// The character-specials popup's model.
    engine::GameObject* ActivateCharacterSpecialsModel(Characters::CharacterType characterType,
                                                       int themeIndex);
    /// A copy of the template under `screen` with a local pose, turned into the character, idling.
    engine::GameObject* InstantiateCharacterModelForPopup(const std::string& characterName, int modelVersion,
                                                          engine::Transform* screen,
                                                          const engine::Vector3& position,
                                                          const engine::Quaternion& rotation,
                                                          const engine::Vector3& scale);
    /// Shows or hides the trial popup's models, pausing or resuming them.
    void ActivateTutorialPopup(bool active);
    void ClearTutorialPopup();
    void DeactivateCelebrationPopupModels();
    /// Destroys the models (the character screen's only with `clearChar`).
    void ClearModels(bool clearChar);

    void OnDestroy() override;

    /// Makes the model of a screen kind; null for Helms.
    engine::GameObject* _ActivateModel(const std::string& characterName, int modelIndex, ModelScreen screen);
    /// Stops (pause) or restarts the idle or trial animations of every model under `trans`.
    void _PauseAnimations(bool pause, engine::Transform* trans);

private:
    engine::Routine HighScoreRoutine(engine::Ref<engine::GameObject> model);
    engine::Vector3 ProjectToWorld(engine::Transform* uiPoint) const;
    void NotifyShownCharacter();
    static inline engine::Ref<UIModelController> instance_;
};

/// Names of the screen kinds.
template <>
struct engine::EnumTable<UIModelController::ModelScreen> {
    using M = UIModelController::ModelScreen;
    static constexpr std::pair<M, const char*> entries[] = {
        {M::Character, "Character"},
        {M::EndlessGameOver, "EndlessGameOver"},
        {M::RaceGameOver, "RaceGameOver"},
        {M::Helms, "Helms"},
        {M::CelebrationCharacterUnlock, "CelebrationCharacterUnlock"},
        {M::CelebrationHelmUnlock, "CelebrationHelmUnlock"},
        {M::CelebrationHighScore, "CelebrationHighScore"},
        {M::TrialRolePopup, "TrialRolePopup"},
        {M::TrialHelmetPopup, "TrialHelmetPopup"},
        {M::SaveMe, "SaveMe"},
        {M::CharSpecialsPopup, "CharSpecialsPopup"}};
};
