#include "track/objects/CoinMagnetPickup.h"

#include "character/CharacterAttachmentCollection.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<CoinMagnetPickup>("CoinMagnetPickup");
    return true;
}();

}  // namespace

void CoinMagnetPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    StartAttachment(&CharacterAttachmentCollection::CoinMagnet);
    GameStats& stats = GameStats::Instance();
    stats.SetCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void CoinMagnetPickup::StartAttachment(CharacterAttachment& (CharacterAttachmentCollection::*which)()) {
    Game* game = Game::Instance();
    CharacterAttachmentCollection* attachments = game != nullptr ? game->Attachment() : nullptr;
    if (attachments == nullptr) return;
    CharacterAttachment& attachment = (attachments->*which)();
    attachment.Recently = false;
    attachments->Add(attachment);
}
