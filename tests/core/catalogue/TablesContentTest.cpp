// Checks the authored upgrade, helmet, chest and reward tables against the rules the profile and the
// reward road rely on, so a bad edit of the data fails the build rather than a run.
#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "meta/Chest.h"
#include "meta/RewardsData.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"
#include "track/Upgrades.h"

namespace {

// Loads every table before each test, because the rules checked here cross from one to another:
// upgrade tiers are measured against the characters, while helmet skills and chest prizes must
// name existing upgrades. Any load that fails stops the setup and the test body is not run.
class TablesContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(Upgrades::LoadFile());
        ASSERT_TRUE(Helmets::Load());
        ASSERT_TRUE(Chest::LoadPrizeTables());
        ASSERT_TRUE(Chest::LoadChestData());
        ASSERT_TRUE(RewardsData::LoadDailyLandingAwards());
        ASSERT_TRUE(RewardsData::LoadReturnReward());
        ASSERT_TRUE(RewardsData::LoadUpdateReward());
    }
    /// The highest tier any character can reach in an attribute.
    static int HighestTier(AttributeType attribute) {
        // Stays 0 if no character has the attribute, in which case the tier checks ask for one
        // duration and no price.
        int highest = 0;
        for (const auto& [type, model] : Characters::characterData) {
            for (const Characters::CharacterAttribute& a : model.attributes) {
                if (a.type == attribute) highest = std::max(highest, a.max);
            }
        }
        return highest;
    }
};

TEST_F(TablesContentTest, EveryPowerUpKindHasAnUpgradeWhoseTiersCoverEveryCharacter) {
    EXPECT_FALSE(Logged("")) << "the authored tables load without a warning";
    // Counts from 0 through blocks inclusive, so a kind numbered after blocks would not be
    // visited.
    for (int kind = 0; kind <= static_cast<int>(PropType::blocks); ++kind) {
        const auto type = static_cast<PropType>(kind);
        SCOPED_TRACE(engine::EnumToString(type));
        const Upgrade* upgrade = Upgrades::Find(kind);
        ASSERT_NE(upgrade, nullptr);
        EXPECT_FALSE(upgrade->s_name.empty());
        EXPECT_FALSE(upgrade->iconName.empty());
        ASSERT_FALSE(upgrade->durations.empty());
        EXPECT_EQ(static_cast<int>(upgrade->durations.size()), upgrade->numberOfTiers);
        EXPECT_GE(upgrade->spawnProbability, 0);
        EXPECT_GE(upgrade->minMeters, 0);

        const AttributeType attribute = GameDataInfo::ConvertPropTypeToAttributeType(type);
        // Only kinds tied to a character attribute have tiers that a character can climb. For the
        // others the ladder may be absent and durations need not rise.
        if (attribute != AttributeType::NOTSET) {
            // A character at its top tier still reads its own duration, and every step up has a price.
            const int top = HighestTier(attribute);
            // Tiers count from 0, so durations need one more entry than the top tier, while prices
            // need one per step. With a top tier of 6, durations must have at least 7 entries,
            // indexed 0 to 6, and the ladder at least 6 prices.
            EXPECT_GT(static_cast<int>(upgrade->durations.size()), top);
            ASSERT_TRUE(upgrade->pricesLadder.has_value());
            EXPECT_GE(static_cast<int>(upgrade->pricesLadder->size()), top);
            // Starts at 1 because each duration is compared with the one before it. Equal
            // neighbours are allowed.
            for (size_t i = 1; i < upgrade->durations.size(); ++i)
                EXPECT_GE(upgrade->durations[i], upgrade->durations[i - 1])
                    << "a higher tier never lasts less";
        }
        // This applies to every kind that has a ladder, with or without an attribute. Spare
        // currency entries are accepted; too few are not.
        if (upgrade->pricesLadder) {
            EXPECT_GE(upgrade->priceTypes.size(), upgrade->pricesLadder->size())
                << "each price has its currency";
            for (int price : *upgrade->pricesLadder)
                EXPECT_GT(price, 0);
        }
        // These kinds need a positive duration at their lowest tier. For the rest, a first
        // duration of zero is accepted.
        if (type == PropType::flypack || type == PropType::coinmagnet || type == PropType::doubleMultiplier ||
            type == PropType::doubleCoins || type == PropType::scorebooster || type == PropType::headsprint ||
            type == PropType::helmet) {
            EXPECT_GT(upgrade->durations.front(), 0.0f) << "a timed power-up lasts";
        }
    }
    EXPECT_GT(Upgrades::Find(static_cast<int>(PropType::headsprint))->speed, 0.0f);
}

TEST_F(TablesContentTest, HelmetsStartTheirSkillsAndAssembleTheJigsawHelmetsInOrder) {
    for (const auto& [type, helm] : Helmets::helmData) {
        SCOPED_TRACE(engine::EnumToString(type));
        for (PropType skill : helm.skills)
            EXPECT_NE(Upgrades::Find(static_cast<int>(skill)), nullptr)
                << "a skill is a power-up with an upgrade";
        // Only helmets bought with a currency must have a price; other unlock kinds are left
        // unchecked.
        if (helm.unlockType == Helmets::UnlockType::coins || helm.unlockType == Helmets::UnlockType::keys) {
            EXPECT_GT(helm.price, 0);
        }
    }
    // The jigsaw moves on along the order only while the next helmet is a jigsaw helmet, so the jigsaw
    // helmets lead the order and every one of them is reached.
    bool pastJigsaw = false;
    for (Helmets::HelmType type : Helmets::helmOrder) {
        // at throws if the order names a helmet that has no data, and GoogleTest reports that
        // exception as a failure.
        const bool jigsaw = Helmets::helmData.at(type).unlockType == Helmets::UnlockType::block;
        // pastJigsaw is tested before it is updated and never returns to false. An order of block,
        // block, coins passes, while block, coins, block fails at the third helmet.
        EXPECT_FALSE(jigsaw && pastJigsaw) << engine::EnumToString(type) << " could never be assembled";
        pastJigsaw = pastJigsaw || !jigsaw;
    }
}

TEST_F(TablesContentTest, EachChestKindHasItsRowAndPrizesThatCanBePaid) {
    for (Chest::Type type : {Chest::Type::Copper, Chest::Type::Sliver, Chest::Type::Gold}) {
        SCOPED_TRACE(engine::EnumToString(type));
        const Chest::ChestData* row = Chest::GetChestData(type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, type) << "rows stand in kind order";
        EXPECT_GE(row->hours, 0.0f);
        // A chest's table is a list of weighted sets, each holding its own entries. Both levels
        // must be non-empty, so that whichever set is chosen has something to give.
        const std::vector<Chest::PrizeEntry>* sets = Chest::GetPrizeTable(type);
        ASSERT_NE(sets, nullptr);
        ASSERT_FALSE(sets->empty());
        for (const Chest::PrizeEntry& set : *sets) {
            EXPECT_GT(set.weight, 0.0f);
            ASSERT_FALSE(set.entries.empty());
            for (const Chest::Entry& entry : set.entries) {
                EXPECT_GT(entry.probability, 0);
                EXPECT_GE(entry.min, 1);
                // Equal bounds are allowed and describe a fixed amount; the line above rules out a
                // prize of zero.
                EXPECT_LE(entry.min, entry.max);
                const bool paid = entry.itemType == CelebrationRewardType::coins ||
                                  entry.itemType == CelebrationRewardType::keys ||
                                  entry.itemType == CelebrationRewardType::powerup ||
                                  entry.itemType == CelebrationRewardType::block;
                EXPECT_TRUE(paid) << "a chest pays coins, keys, power-ups or jigsaw pieces";
                // propType is checked only for power-up prizes, since the other kinds need no
                // upgrade behind them.
                if (entry.itemType == CelebrationRewardType::powerup) {
                    EXPECT_NE(Upgrades::Find(static_cast<int>(entry.propType)), nullptr);
                }
            }
        }
    }
    // The copper chest waits after its third opening of a day; the silver chest can be bought open.
    EXPECT_GT(Chest::GetChestData(Chest::Type::Copper)->hours, 0.0f);
    // These pointers are used without a null check because the loop above already asserted a row
    // for all three kinds, and a failed assertion there leaves the test.
    EXPECT_GT(Chest::GetChestData(Chest::Type::Sliver)->pricePerUnit, 0);
    EXPECT_GT(Chest::GetChestData(Chest::Type::Sliver)->unit, 0);
    EXPECT_GT(Chest::GetChestData(Chest::Type::Gold)->GetTotalPrice(), 0);
}

TEST_F(TablesContentTest, TheRewardTablesPayPositiveAmounts) {
    // The three tables are optionals that are dereferenced below, so an absent one must end the
    // test here.
    ASSERT_TRUE(RewardsData::dailyLandingAwards.has_value());
    ASSERT_TRUE(RewardsData::returnReward.has_value());
    ASSERT_TRUE(RewardsData::updateReward.has_value());
    // The last daily row stands for the final day's gold chests, so a schedule needs a row before it.
    EXPECT_GE(RewardsData::dailyLandingAwards->rewards.size(), 2u);
    EXPECT_FALSE(RewardsData::returnReward->rewards.empty());
    EXPECT_GE(RewardsData::updateReward->rewards.size(), 2u) << "each update grants two rows of the ring";
    // Pointers let one loop check all three tables without copying them. They stay valid because
    // nothing reloads the tables within this test.
    const std::vector<const std::vector<Reward>*> tables = {&RewardsData::dailyLandingAwards->rewards,
                                                            &RewardsData::returnReward->rewards,
                                                            &RewardsData::updateReward->rewards};
    for (const std::vector<Reward>* rows : tables) {
        for (const Reward& reward : *rows) {
            EXPECT_GT(reward.number, 0);
            EXPECT_FALSE(engine::EnumToString(reward.rewardType).empty());
        }
    }
}

}  // namespace
