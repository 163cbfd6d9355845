#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/lang/DateTime.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// The collection campaigns: the fixed table of role-collect campaigns, the packs of the latest
/// campaign reply and the start point of a collected item's flight to the in-run counter. So far the
/// table, the pack look-ups and the flight start; reading and requesting replies, the item counts and
/// the track's item choice come with the campaign's own screens.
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

    /// The single manager, made on first use.
    static CollectUpgradeManager& Instance();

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
    /// The first pack with a role-collect title, running or not; null when there is none.
    const Pack* GetRolePack() const;
    /// The first pack with exactly that title; null when there is none.
    const Pack* GetPack(std::string_view title) const;
    /// The last table row with that title; null when there is none.
    const Collect* GetCollect(std::string_view title) const;
    /// Sets flyStart from the transform's place on screen.
    void FlyStart(const engine::Transform* trans);

private:
    CollectUpgradeManager();
};

/// Names of the currencies.
template <>
struct engine::EnumTable<CollectUpgradeManager::BuyType> {
    static constexpr std::pair<CollectUpgradeManager::BuyType, const char*> entries[] = {
        {CollectUpgradeManager::BuyType::Coin, "Coin"}, {CollectUpgradeManager::BuyType::Key, "Key"}};
};
