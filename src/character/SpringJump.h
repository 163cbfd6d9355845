#pragma once

#include <string>
#include <vector>

#include "character/CharacterState.h"
#include "core/profile/PropType.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class CharacterController;
class GameObject;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class IPickup;
class SpringJumpCoinsManager;
class TrackController;

/// The pogo-stick: a long jump along an authored height curve, with rows of coins along the arc and,
/// at its end, a chest that offers one power-up chosen by weight.
class SpringJump : public CharacterState {
public:
    /// The height curve of the jump (0..1 scale over the fraction of the jump).
    struct MovementCurve {
        engine::AnimationCurve curve;
    };
    /// A chest pickup by object name, with its power-up kind (whose spawn weight it takes).
    struct pickupWeight {
        std::string pickupName;
        PropType type = PropType::_notset;
    };

    SpringJumpCoinsManager* coinsManager = nullptr;
    /// True while a jump runs.
    bool isActive = false;
    /// Height scale and length of the jump.
    float jumpHeight = 95.0f;
    float jumpDistance = 800.0f;
    float characterChangeTrackLength = 60.0f;
    MovementCurve jumpCurve;
    float topPosition = 0.5f;
    /// Over this first fraction the height blends in from the start height.
    float fadeInPosition = 0.1f;
    /// The fraction at which the hang time begins.
    float hangtimePosition = 0.5f;
    /// Coin rows: placed for the indices strictly between the start and end row.
    int rows = 5;
    int startRowPosition = 1;
    int endRowPosition = 1;
    /// The chest template (scene data); its instance once the state starts.
    engine::GameObject* chestPrefab = nullptr;
    std::vector<pickupWeight> weightList;
    engine::Event<> OnStart;
    engine::Event<> OnHangtime;
    engine::Event<> OnStop;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    engine::CharacterController* characterController = nullptr;
    engine::Transform* characterTransform = nullptr;
    Game* game = nullptr;
    TrackController* trackController = nullptr;
    /// The chest's pickups, in child order.
    std::vector<IPickup*> list;
    bool reachedHangtime = false;
    /// The chest pickups repeated by their spawn weights; the second list leaves out the jetpack.
    std::vector<IPickup*> weightedList;
    std::vector<IPickup*> weightedIgnoreFlyPackList;
    /// Whether the chest shows at the jump's end.
    bool willShowPickup = true;

    /// The state in the loaded scenes, or null.
    static SpringJump* Instance();
    void Awake() override;
    /// Takes its references, makes the chest and its weighted lists, listens for the stage menu.
    void Start() override;
    void OnDestroy() override;

    void SetWillShowPickup(bool value) { willShowPickup = value; }
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    /// Replaced before its end: collisions, the shadow and the attachments come back.
    void Leave() override;
    /// Cleared by a jetpack that starts during the jump.
    void Stop();
    /// The jump ends: running takes over.
    void EndSpring();
    /// Waits until the runner is 100 past the jump's end, then clears the chest and the coins.
    engine::Routine RemovePickups(float endPosition);
    /// Shows every chest pickup again for the next use.
    void ResetPickup();
    /// Ends the state's leftovers (the top menu): the pending clean-up runs now.
    void Reset();
    void HandleOnStageMenu();
    void NotifyOnStart() { OnStart.Invoke(); }
    void NotifyOnStop() { OnStop.Invoke(); }
    void NotifyHangtime() { OnHangtime.Invoke(); }

private:
    void TakeReferences();
    void MakeChest();
    void PlaceChest(float endZ);
    /// The clean-up of the last jump, at once.
    void ClearPickups();
    void Restore();
    Game* listened_ = nullptr;
    bool chestMade_ = false;
    engine::RoutineHandle cleanup_{};
    bool cleanupPending_ = false;
};
