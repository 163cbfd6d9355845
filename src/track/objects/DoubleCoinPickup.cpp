#include "track/objects/DoubleCoinPickup.h"

#include "character/CharacterAttachmentCollection.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<DoubleCoinPickup>("DoubleCoinPickup");
    return true;
}();

}  // namespace

void DoubleCoinPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    StartAttachment(&CharacterAttachmentCollection::DoubleCoins);
    GameStats& stats = GameStats::Instance();
    stats.SetDoubleCoinsPickups(stats.doubleCoinsPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void DoubleCoinPickup::StartAttachment(CharacterAttachment& (CharacterAttachmentCollection::*which)()) {
    Game* game = Game::Instance();
    CharacterAttachmentCollection* attachments = game != nullptr ? game->Attachment() : nullptr;
    if (attachments == nullptr) return;
    CharacterAttachment& attachment = (attachments->*which)();
    attachment.Recently = false;
    attachments->Add(attachment);
}
