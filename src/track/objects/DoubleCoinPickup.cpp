/*
 * Collecting the pickup starts the coin doubling attachment on the running game, counts it in the
 * statistics, plays the pickup effect and ends in the base handling.
 */
#include "track/objects/DoubleCoinPickup.h"

#include "character/CharacterAttachmentCollection.h"
#include "character/DoubleCoins.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<DoubleCoinPickup>("DoubleCoinPickup");
    return true;
}();

void StartAttachment() {
    // Without a game, an attachment collection or the doubling attachment, this ends early and
    // starts nothing.
    Game* game = Game::Instance();
    CharacterAttachmentCollection* attachments = game != nullptr ? game->Attachment() : nullptr;
    ::DoubleCoins* attachment = attachments != nullptr ? attachments->DoubleCoins() : nullptr;
    if (attachment == nullptr) return;
    // Picked up on the track: it outlives a helmet that granted the same power-up.
    attachment->Recently = false;
    attachments->Add(attachment);
}

}  // namespace

void DoubleCoinPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    // The statistics below rise whether or not the attachment could be started.
    StartAttachment();
    GameStats& stats = GameStats::Instance();
    stats.SetDoubleCoinsPickups(stats.doubleCoinsPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
