#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"
#include "sdk/VellJson.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CollectUpgrade;

/// The collection campaigns: the fixed table of role-collect campaigns, the packs of the latest
/// campaign reply (asked of the server, cached in the settings store), the item counts, the campaign
/// of the current run and the start point of a collected item's flight to the in-run counter.
class CollectUpgradeManager {
public:
    /// The currency a campaign character sells for.
    enum class BuyType { Coin = 0, Key = 1 };

    /// One good of a pack.
    struct Good {
        int32_t type = 0;
        int32_t id = 0;
        int32_t number = 0;
    };

    /// One campaign of a reply.
    struct Pack {
        std::string title;
        engine::DateTime startPackTime;
        engine::DateTime endPackTime;
        int32_t cgId = 0;
        std::string version;
        std::vector<Good> goods;

        /// Whether the campaign runs now: the clock is past the last accepted reply's time, and now lies
        /// strictly between the start and the end.
        bool Check() const;
    };

    /// One role-collect campaign of the fixed table.
    struct Collect {
        std::string title;
        std::string key;
        Characters::CharacterType characterType1 = Characters::CharacterType::slick;
        Characters::CharacterType characterType2 = Characters::CharacterType::slick;
        BuyType buyType1 = BuyType::Key;
        BuyType buyType2 = BuyType::Key;
        int32_t character1BillId = -1;
        int32_t character2BillId = -1;
        int32_t buyPrice1 = 0;
        int32_t buyPrice2 = 0;
        /// Sprite of the item ("small_collect_icon" + the icon number).
        std::string icon;
        std::string bigicon;
        std::string smallicon;
        std::string roleImage1;
        std::string roleImage2;
        /// The member of the track's item randomizer that shows this campaign's item.
        std::string itemName;
    };

    /// The pack titles the pack offers read.
    static constexpr const char* packageTitle = "11";
    static constexpr const char* roleTitle = "22";
    /// Settings-store keys: the last server reply, and the prefix of the campaign whose count is current.
    static constexpr const char* CampaignKey = "CampaignKey";
    static constexpr const char* LastCollectKey = "LastCollectKey";

    /// The single manager, made on first use; it accepts the cached reply.
    static CollectUpgradeManager& Instance();

    /// A reply has been accepted in this process.
    bool campaignInfo = false;
    /// The role-collect campaign of the current run; none outside a campaign.
    std::optional<Pack> rolePack;
    /// The role-collect campaign (title and end-time text) whose item count is current.
    std::string lastCollectTitle;
    std::string lastCollectEnd;

    /// The fixed table, in table order.
    std::vector<Collect> campaignInfoList;
    /// The packs of the latest accepted reply, in reply order.
    std::vector<Pack> packs;
    /// Where the last collected item's flight starts: its screen position from the screen centre, in
    /// UI units.
    engine::Vector3 flyStart;
    /// The UTC time stored at the previous accepted reply.
    static inline engine::DateTime lastLocalTime;

    /// Whether the title is one of the role-collect titles.
    bool IsRole(std::string_view title) const;
    /// A reply from the server (not the cached one) was accepted: no request is sent any more.
    bool campaignInfoFromServer = false;
    /// Engine time before which no request is sent.
    float packTime = 0.0f;

    /// The first pack with a role-collect title, running or not; null when there is none.
    const Pack* GetRolePack() const;
    /// The first pack with a role-collect title that runs now; null when there is none.
    const Pack* GetActiveRolePack() const;
    /// Asks the server for the campaigns, at most once per 30 s and not after a server reply.
    void RequestCampaignInfo();
    /// The first pack with exactly that title; null when there is none.
    const Pack* GetPack(std::string_view title) const;
    /// The last table row with that title; null when there is none.
    const Collect* GetCollect(std::string_view title) const;
    /// Sets flyStart from the transform's place on screen.
    void FlyStart(const engine::Transform* trans);
    /// Accepts or rejects one reply text; a server's is cached.
    bool Analysis(const std::string* data, bool server);
    /// Reads the "data" array of a parsed reply into `packs`.
    bool Analysis(const VellJson::Value& dict);
    /// At an endless run's start: the first running role-collect pack becomes the run's campaign.
    void Restart();
    /// For a campaign spawn point: with a campaign in the run, past the tutorial and the first one-time
    /// guide step, the campaign's item joins the candidates and the others are switched off; otherwise all
    /// are switched off.
    void PerformSelection(CollectUpgrade* collect, std::vector<engine::GameObject*>& objectsToVisit) const;
    /// The item count of a role-collect title (0 for any other title).
    int Item(std::string_view title) const;
    /// Sets the item count of a role-collect title; other titles are not counted.
    void SetItem(std::string_view title, int value);
    /// The last table row that sells the character (slot 1 before slot 2), with that slot's bill and
    /// price; null with 0 and 0 when no row does.
    const Collect* GetRoleCollect(Characters::CharacterType characterType, int& billId, int& buyPrice) const;
    /// The bill of the character's slot in the row; 0 when it stands in neither.
    int GetBillIdInCollect(const Collect& collect, Characters::CharacterType characterType) const;

private:
    CollectUpgradeManager();
};

/// Names of the currencies.
template <>
struct engine::EnumTable<CollectUpgradeManager::BuyType> {
    static constexpr std::pair<CollectUpgradeManager::BuyType, const char*> entries[] = {
        {CollectUpgradeManager::BuyType::Coin, "Coin"}, {CollectUpgradeManager::BuyType::Key, "Key"}};
};
