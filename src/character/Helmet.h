#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/CharacterAttachment.h"
#include "core/sound/AudioClipInfo.h"
#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"
#include "shop/Helmets.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

struct ActiveProp;
class Character;
class CharacterModel;
class Game;
class HelmetManager;
class OnTriggerObject;
class TrackController;

/// The hover helmet: for its time it shows the helmet model, grants the equipped helmet's skills and
/// absorbs one crash, after which the track ahead is cleared and the runner is thrown up.
class Helmet : public CharacterAttachment {
public:
    /// The helmet's special ability shown with an unlock; the profile's unlocks pass `None`.
    enum class HelmAbility { None = 0 };

    /// Which model goes with which helmet kind.
    struct HelmetSelection {
        /// One custom model set of a kind.
        struct CustomSet {
            HelmAbility ability = HelmAbility::None;
            engine::GameObject* modelPrefab = nullptr;
            engine::GameObject* VanityFxPrefab = nullptr;
            engine::GameObject* VanityMenuFxPrefab = nullptr;
            bool useDefaultmodel = true;
            bool useSuperShoes = true;
        };
        Helmets::HelmType helmType = Helmets::HelmType::notset;
        engine::GameObject* helmetPrefab = nullptr;
        std::vector<CustomSet> customSets;
    };

    /// The models by kind (scene data; read when the object is created).
    std::vector<HelmetSelection> HelmetSelector;
    /// Sounds of the normal end and of an obstacle kicked away (scene data).
    AudioClipInfo powerDownSound;
    AudioClipInfo kickedHit;
    /// Seconds the end waits for the crash particles; the quiet end relies on it being above 0.
    float WaitForParticlesDelay = 0.5f;
    /// Length of track cleared after a crash or at the end of a speed helmet (before speed scaling).
    float RemoveObstaclesDistance = 250.0f;
    /// Set while a helmet run is on (one helmet per scene).
    static inline bool isActive = false;
    /// Whether a new helmet may start.
    bool isAllowed = true;
    /// Sounds of an absorbed crash and of the start (scene data).
    AudioClipInfo CrashSound;
    AudioClipInfo StartSound;
    /// The timer record of the helmet from the run statistics.
    std::shared_ptr<ActiveProp> Powerup;
    /// Seconds an obstacle kicked away flies.
    float kickedFlytime = 1.6f;
    /// The runner's elephant volume, used as the kick volume of a kicking helmet.
    OnTriggerObject* kickedColliderTrigger = nullptr;
    std::map<Helmets::HelmType, std::vector<HelmetSelection::CustomSet>> HelmtypeCustomSets;
    Character* character = nullptr;
    CharacterModel* characterModel = nullptr;
    HelmetManager* helmetManager = nullptr;
    engine::Transform* helmetRoot = nullptr;
    TrackController* trackController = nullptr;
    Game* game = nullptr;
    std::map<Helmets::HelmType, engine::GameObject*> helmetThatMatchHelmType;
    /// The bonus score of the current helmet.
    int additionScore = 0;
    /// The helmet model shown on the runner.
    engine::GameObject* helm = nullptr;

    /// Time left and full time, each step of a helmet run.
    engine::Event<float, float> OnUpdateHelmet;
    engine::Event<> OnEndHelmet;
    engine::Event<> OnJump;
    /// Subscribed by the runner; raised by the water bounce of the runner's animation.
    engine::Event<> OnJumpFromWater;
    engine::Event<> OnRun;
    engine::Event<engine::GameObject*> OnSwitchToHelmet;

    bool IsDoubleMultiplier = false;
    bool IsSpeedHelm = false;
    /// The obstacle collider the kick last sent flying; the runner skips it once.
    engine::Collider* HitCollider = nullptr;
    bool IsMagent = false;
    bool IsDoubleCoins = false;
    bool IsKickedInFly = false;
    /// Objects flying after a kick.
    std::vector<engine::Transform*> FlyObjects;

    /// The scene's single helmet, or null.
    static Helmet* Instance();
    /// Whether a helmet run is on and not paused.
    static bool IsActive();
    /// Clears the run flag and allows a new helmet (the top menu).
    static void AllowAgain();

    /// Takes the runner and its parts and indexes the selection.
    void Awake() override;
    void OnDestroy() override;

    engine::Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Continue() override;
    bool ShouldPauseInFlypack() const override { return true; }
    bool ShouldPauseInElephant() const override { return true; }
    bool ShouldPauseInOutController() const override { return true; }

    /// The model template of the equipped helmet, or null.
    engine::GameObject* GetHelmet() const;
    /// The equipped helmet kind.
    Helmets::HelmType GetCurrentEquippedHelmet() const;
    /// The custom sets of a kind, or null.
    const std::vector<HelmetSelection::CustomSet>* GetCustomSets(Helmets::HelmType kind) const;
    /// The model template of custom set `set` of a kind, or null.
    engine::GameObject* GetCustomModel(Helmets::HelmType kind, int set) const;
    /// Fires OnEndHelmet.
    void _OnEndHelmet() { OnEndHelmet.Invoke(); }
    /// The kick volume's entry handler.
    void TriggerHit(engine::Collider* collider);
    /// The flight of a kicked object.
    engine::Routine MoveByHit(engine::Transform* obj);

private:
    void TakeReferences();
    void ListenForKicks(bool on);
    void Prepare();
    void HandleSkills();
    void EndSkills();
    void End();
    void ShowCrashParticles(bool show);
    void DestroyHelm();
    void ClearAhead();
};

/// Names of the helmet abilities.
template <>
struct engine::EnumTable<Helmet::HelmAbility> {
    /// Member names.
    static constexpr std::pair<Helmet::HelmAbility, const char*> entries[] = {
        {Helmet::HelmAbility::None, "None"}};
};
