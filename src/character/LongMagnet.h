#pragma once

#include "core/util/VariableBool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class CharacterController;
class Collider;
}  // namespace engine

class Character;
class CharacterModel;
class CharacterRendering;
class Coin;
class Game;
class OnTriggerObject;

/// A magnet volume in front of the runner that pulls coins while any holder keeps it on. Its holders
/// are bindings made in the scene; entering a game lets them all go.
class LongMagnet : public engine::Behaviour {
public:
    Character* character = nullptr;
    engine::CharacterController* characterController = nullptr;
    CharacterModel* characterModel = nullptr;
    CharacterRendering* characterRendering = nullptr;
    /// The runner's long magnet volume.
    OnTriggerObject* coinMagnetCollider = nullptr;
    Game* game = nullptr;
    /// On while any holder has added itself.
    VariableBool longMagnetSuction;
    /// Units per second at which coins are pulled.
    float pullSpeed = 200.0f;

    /// Takes the runner and the run controller and binds the two change handlers.
    void Start() override;
    void OnDestroy() override;
    /// Adds or removes this component as a holder.
    void Activate() { longMagnetSuction.Add(this); }
    void Deactivate() { longMagnetSuction.Remove(this); }
    /// A game becoming active clears every holder.
    void DelegteInGameOne(const bool& value);
    /// The suction switched on or off: the long volume's entries are taken or not.
    void DelegteInGameTwo(bool value);
    /// A collider entered the long volume: a coin is pulled, another pickup collected at once.
    void CoinHit(engine::Collider* collider);
    /// Pulls one coin to the runner's hand and collects it.
    engine::Routine Pull(Coin* coin);
};
