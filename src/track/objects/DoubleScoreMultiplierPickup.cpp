#include "track/objects/DoubleScoreMultiplierPickup.h"

#include "character/CharacterAttachmentCollection.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<DoubleScoreMultiplierPickup>("DoubleScoreMultiplierPickup");
    return true;
}();

}  // namespace

void DoubleScoreMultiplierPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    StartAttachment(&CharacterAttachmentCollection::DoubleScore);
    GameStats& stats = GameStats::Instance();
    stats.SetDoubleMultiplierPickups(stats.doubleMultiplierPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void DoubleScoreMultiplierPickup::StartAttachment(
    CharacterAttachment& (CharacterAttachmentCollection::*which)()) {
    Game* game = Game::Instance();
    CharacterAttachmentCollection* attachments = game != nullptr ? game->Attachment() : nullptr;
    if (attachments == nullptr) return;
    CharacterAttachment& attachment = (attachments->*which)();
    attachment.Recently = false;
    attachments->Add(attachment);
}
