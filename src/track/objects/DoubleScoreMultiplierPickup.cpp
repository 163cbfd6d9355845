/*
 * Starts the score multiplier attachment when the pickup is collected and adds one to its run
 * counter. NotifyPickup then signals the particles and ends in the base class, which hides the
 * pickup and clears canPickup. The type registers itself by name during static initialisation.
 */
#include "track/objects/DoubleScoreMultiplierPickup.h"

#include "character/CharacterAttachmentCollection.h"
#include "character/DoubleScore.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<DoubleScoreMultiplierPickup>("DoubleScoreMultiplierPickup");
    return true;
}();

// Without a game, a collection or an attachment nothing starts, yet the caller still counts the
// pickup.
void StartAttachment() {
    Game* game = Game::Instance();
    CharacterAttachmentCollection* attachments = game != nullptr ? game->Attachment() : nullptr;
    ::DoubleScore* attachment = attachments != nullptr ? attachments->DoubleScore() : nullptr;
    if (attachment == nullptr) return;
    // Picked up on the track: it outlives a helmet that granted the same power-up.
    attachment->Recently = false;
    attachments->Add(attachment);
}

}  // namespace

void DoubleScoreMultiplierPickup::NotifyPickup(PickupParticles* pickupParticles) {
    // The base call at the end clears canPickup, so a second contact in the same activation adds
    // nothing: a count of 3 becomes 4 and stays 4.
    if (!canPickup) return;
    StartAttachment();
    GameStats& stats = GameStats::Instance();
    stats.SetDoubleMultiplierPickups(stats.doubleMultiplierPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
