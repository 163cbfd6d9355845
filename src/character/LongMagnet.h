#pragma once

#include "core/util/VariableBool.h"
#include "engine/core/Behaviour.h"

class Character;
class Game;

/// A magnet volume in front of the runner that pulls coins while any holder keeps it on. Its holders
/// are bindings made in the scene; entering a game lets them all go.
class LongMagnet : public engine::Behaviour {
public:
    Character* character = nullptr;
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
    /// The suction switched on or off (the coin pull of the long volume comes with the track's coins).
    void DelegteInGameTwo(bool value) { suctionOn = value; }
    /// Whether the long volume's entries are taken now.
    bool suctionOn = false;
};
