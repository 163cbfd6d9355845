/*
 * Draws coins that enter the long magnet volume to the runner's hand and then collects them. The
 * holder set longMagnetSuction drives everything: its change handler hooks CoinHit to the volume
 * or unhooks it, and CoinHit starts one Pull routine per coin. Start has to run first, since it
 * finds the volume and binds the handlers.
 */
#include "character/LongMagnet.h"

#include <algorithm>

#include "character/Character.h"
#include "character/CharacterModel.h"
#include "character/CharacterRendering.h"
#include "core/util/myTween.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "run/Game.h"
#include "track/objects/Coin.h"
#include "track/objects/IPickup.h"
#include "track/objects/OnTriggerObject.h"

using namespace engine;

void LongMagnet::Start() {
    character = Character::Instance();
    characterRendering = CharacterRendering::Instance();
    game = Game::Instance();
    if (character != nullptr) {
        characterModel = character->characterModel;
        characterController = character->characterController;
        coinMagnetCollider = character->coinMagnetLongCollider;
    }
    // Removing before adding keeps a single subscription even if Start runs more than once.
    if (game != nullptr) {
        game->IsInGame.OnChange.Remove(this, &LongMagnet::DelegteInGameOne);
        game->IsInGame.OnChange.Add(this, &LongMagnet::DelegteInGameOne);
    }
    longMagnetSuction.OnChange.Remove(this, &LongMagnet::DelegteInGameTwo);
    longMagnetSuction.OnChange.Add(this, &LongMagnet::DelegteInGameTwo);
}

void LongMagnet::OnDestroy() {
    // The handlers are removed only from a game and a runner that are still the current instances,
    // so a stored pointer to a replaced one is not followed.
    if (game != nullptr && Game::Instance() == game)
        game->IsInGame.OnChange.Remove(this, &LongMagnet::DelegteInGameOne);
    longMagnetSuction.OnChange.Remove(this, &LongMagnet::DelegteInGameTwo);
    if (character != nullptr && Character::Instance() == character && coinMagnetCollider != nullptr)
        coinMagnetCollider->UnRegisterOnEnterDelegate(this, &LongMagnet::CoinHit);
}

void LongMagnet::DelegteInGameOne(const bool& value) {
    // Only the change to true clears the holders; leaving a game keeps them.
    if (value) longMagnetSuction.Clear();
}

void LongMagnet::DelegteInGameTwo(bool value) {
    if (coinMagnetCollider == nullptr) return;
    // Unhooking first means a repeated true cannot register CoinHit twice, which would handle each
    // entry twice.
    coinMagnetCollider->UnRegisterOnEnterDelegate(this, &LongMagnet::CoinHit);
    if (value) coinMagnetCollider->RegisterOnEnterDelegate(this, &LongMagnet::CoinHit);
}

void LongMagnet::CoinHit(Collider* collider) {
    if (collider == nullptr || (game != nullptr && game->IsInFlypackMode())) return;
    if (Coin* coin = collider->GetComponent<Coin>()) {
        // Both colliders go off before the pull starts, so the coin cannot trigger another pickup
        // on its way; Pull reports it at the end.
        if (coin->pickupCollider != nullptr) coin->pickupCollider->SetEnabled(false);
        collider->SetEnabled(false);
        StartRoutine(Pull(coin));
        return;
    }
    if (auto* pickup = collider->GetComponentInChildren<IPickup>(); pickup != nullptr && character != nullptr)
        character->NotifyPickup(pickup);
}

Routine LongMagnet::Pull(Coin* coin) {
    // The coin or its pivot may be destroyed while the tween runs, so both are held through Ref
    // and checked again at use.
    const Ref<Coin> alive = coin;
    Transform* pivot = coin->pivot != nullptr ? coin->pivot : coin->transform();
    const Ref<Transform> pivotAlive = pivot;
    const Vector3 from =
        characterController != nullptr
            ? characterController->transform()->position()
            : (character != nullptr ? character->transform()->position() : pivot->position());
    // A missing game or a speed of zero or less counts as 1, which keeps the divisor below from
    // becoming zero through the speed.
    const float speedScale =
        game != nullptr && game->NormalizedGameSpeed() > 0.0f ? game->NormalizedGameSpeed() : 1.0f;
    // The time is fixed at the start: 100 units at pullSpeed 200 take 0.5 s at normal speed and
    // 0.25 s at double speed. If neither the controller nor the runner is there, the distance is
    // 0.
    const float duration = Vector3::Distance(pivot->position(), from) / (pullSpeed * speedScale);
    CharacterModel* model = characterModel;
    co_await myTween::To(duration, [pivotAlive, model](float t) {
        Transform* p = pivotAlive.Get();
        if (p == nullptr || model == nullptr || model->rightHand == nullptr) return;
        const Vector3 target = model->rightHand->position() - Vector3(0.0f, 6.0f, 0.0f);
        const Vector3 at = p->position();
        // Each step closes a share of the distance still left, towards a hand that keeps moving.
        // At t = 0.5 that share is a quarter, and at t = 1 the pivot sits on the target.
        p->SetPosition(at + (target - at) * std::min(t * t, 1.0f));
    });
    // canPickup is read only now, because the coin's state may have changed during the pull.
    if (alive && alive->canPickup && character != nullptr) character->NotifyPickup(coin);
}
