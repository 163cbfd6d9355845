/*
 * Collecting the pickup starts the magnet attachment on the running game, counts it in the
 * statistics, plays the pickup effect and ends in the base handling.
 */
#include "track/objects/CoinMagnetPickup.h"

#include "character/CharacterAttachmentCollection.h"
#include "character/CoinMagnet.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<CoinMagnetPickup>("CoinMagnetPickup");
    return true;
}();

void StartAttachment() {
    // The game, its attachment collection or the magnet itself may be missing; each case ends as a
    // null attachment and nothing is started.
    Game* game = Game::Instance();
    CharacterAttachmentCollection* attachments = game != nullptr ? game->Attachment() : nullptr;
    ::CoinMagnet* attachment = attachments != nullptr ? attachments->CoinMagnet() : nullptr;
    if (attachment == nullptr) return;
    // Picked up on the track: it outlives a helmet that granted the same power-up.
    attachment->Recently = false;
    attachments->Add(attachment);
}

}  // namespace

void CoinMagnetPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    // The pickup is counted below even when no attachment could be started.
    StartAttachment();
    GameStats& stats = GameStats::Instance();
    stats.SetCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
