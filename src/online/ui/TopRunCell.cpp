/*
 * Fills a leaderboard row from a shared TopRun entry. ScrollCellContent unwraps what the list
 * hands over and passes it to Show, which fetches the user's info from ServerManager, writes both
 * into the widgets and leaves the picture to RefreshHead. RefreshHead reads nothing but
 * topRunInfo, so it can be called again by itself once a row has been shown.
 */
#include "online/ui/TopRunCell.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "online/ServerManager.h"
#include "online/services/ImageManager.h"
#include "online/ui/TopRun.h"
#include "online/ui/TopRunInfo.h"
#include "ui/framework/SpriteAtlasManager.h"
#include "ui/widgets/ImageEx.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<TopRunCell>("TopRunCell")
        .Field("rankImage", &TopRunCell::rankImage)
        .Field("rankLabel", &TopRunCell::rankLabel)
        .Field("scoreLabel", &TopRunCell::scoreLabel)
        .Field("nameLabel", &TopRunCell::nameLabel)
        .Field("vipBadge", &TopRunCell::vipBadge)
        .Field("flagImage", &TopRunCell::flagImage)
        .Field("headImage", &TopRunCell::headImage);
    return true;
}();

// When the manager exists its answer is final; the global lookup serves only while there is no
// manager.
bool HasSprite(const std::string& name) {
    if (SpriteAtlasManager* manager = SpriteAtlasManager::Instance())
        return manager->GetSprite(name) != nullptr;
    return engine::ui::SpriteAtlas::FindSprite(name) != nullptr;
}

}  // namespace

std::string TopRunCell::FlagSprite(const std::string& countryCode) {
    if (countryCode.empty()) return kUnknownFlag;
    // "US" becomes "US@3x". The default code "NOTSET" becomes "NOTSET@3x", which is the unknown
    // flag itself.
    std::string name = countryCode + "@3x";
    return HasSprite(name) ? name : std::string(kUnknownFlag);
}

void TopRunCell::SetFlag(engine::ui::Image* image, const std::string& countryCode) {
    ImageEx::SetSpriteWithBuffer(image, FlagSprite(countryCode));
}

void TopRunCell::Awake() {
    // Other players' names: a tag in one must not style or hide the row.
    if (nameLabel != nullptr) nameLabel->SetSupportRichText(false);
}

void TopRunCell::ScrollCellContent(const std::any& entry) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so the list must pass exactly a std::shared_ptr<TopRun>.
    const auto* given = std::any_cast<std::shared_ptr<TopRun>>(&entry);
    if (given == nullptr || *given == nullptr) {
        topRun = nullptr;
        topRunInfo = nullptr;
        Destroy(gameObject(), 0.1f);
        return;
    }
    Show(*given);
}

void TopRunCell::Show(std::shared_ptr<TopRun> entry) {
    if (!entry) return;
    topRun = std::move(entry);
    topRunInfo = Network::ServerManager::Instance().GetTopRunInfo(*topRun);
    const int rank = topRun->rank;
    // Ranks 1 to 3 swap the number for "Rank_num1" to "Rank_num3"; rank 4 and up, and the unknown
    // rank -1, show as digits.
    const bool medal = rank >= 1 && rank < 4;
    if (rankImage != nullptr) {
        rankImage->gameObject()->SetActive(medal);
        if (medal) ImageEx::SetSpriteWithBuffer(rankImage, "Rank_num" + std::to_string(rank));
    }
    if (rankLabel != nullptr) {
        rankLabel->gameObject()->SetActive(!medal);
        rankLabel->SetText(std::to_string(rank));
    }
    if (scoreLabel != nullptr) scoreLabel->SetText(std::to_string(topRun->highestScore));
    if (nameLabel != nullptr) {
        // Repeated here so that the name stays plain text even on a label assigned after Awake
        // ran.
        nameLabel->SetSupportRichText(false);
        nameLabel->SetText(topRunInfo->playerName);
    }
    if (vipBadge != nullptr) vipBadge->SetActive(topRunInfo->isVip == "yes");
    SetFlag(flagImage, topRunInfo->countryCode);
    RefreshHead();
}

void TopRunCell::RefreshHead() {
    if (headImage == nullptr) return;
    // The member shares ownership of the texture because the image below gets only a raw pointer.
    head_ = topRunInfo ? ImageManager::Instance().GetTexture(topRunInfo->pictureUrl) : nullptr;
    headImage->SetTexture(head_.get());
    headImage->gameObject()->SetActive(head_ != nullptr);
}
