#pragma once

#include <memory>

#include "character/CharacterAttachment.h"
#include "core/sound/AudioClipInfo.h"

namespace engine {
class CharacterController;
class Collider;
class Transform;
}  // namespace engine

struct ActiveProp;
class Character;
class CharacterModel;
class Coin;
class Game;
class Glow;
class OnTriggerObject;

/// The coin magnet for a time: started by its pickup or granted by the helmet; pauses in helmet mode.
/// While it runs, coins entering the runner's magnet volume are pulled to the magnet and collected.
class CoinMagnet : public CharacterAttachment {
public:
    /// Units per second at which coins are pulled.
    float pullSpeed = 150.0f;
    /// Played when the time runs out (scene data).
    AudioClipInfo powerDownSound;
    /// The timer record from the run statistics.
    std::shared_ptr<ActiveProp> Powerup;
    /// The runner, its controller and its model.
    Character* character = nullptr;
    engine::CharacterController* characterController = nullptr;
    CharacterModel* characterModel = nullptr;
    /// The coin effect of the runner's pickup particles; it sits on the magnet while one runs.
    engine::Transform* coinEFX = nullptr;
    /// The runner's magnet volume.
    OnTriggerObject* coinMagnetCollider = nullptr;
    Game* game = nullptr;
    /// This activation was granted by the helmet.
    bool withHelm = false;
    /// Whether the magnet runs.
    bool IsActive = false;
    /// This activation is a restart by the helmet and is not counted as a pickup.
    bool Recently = false;

    /// The scene's single magnet, or null.
    static CoinMagnet* Instance();
    void Awake() override;
    void OnDestroy() override;

    bool WithHelmet() const { return withHelm; }
    void SetWithHelmet(bool value) {
        withHelm = value;
        if (value) Recently = true;
    }

    engine::Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Continue() override;
    bool ShouldPauseInHelmet() const override { return true; }

    /// A collider entered the magnet volume: a coin is pulled in.
    void CoinTriggerHit(engine::Collider* collider);
    /// Pulls one coin (and its glow) to the magnet and collects it.
    engine::Routine Pull(Coin* coin, Glow* glow);

private:
    void TakeReferences();
    void ShowMesh(bool show);
    void Listen(bool on);
    engine::Transform* MagnetPoint() const;
};
