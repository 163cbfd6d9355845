#include <gtest/gtest.h>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/DateTime.h"
#include "run/Game.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"

using namespace engine;

namespace {

using Type = Characters::CharacterType;

class GameServicesTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        // The profile sizes its character slots by the catalogue.
        ASSERT_TRUE(Characters::LoadFile());
        RunnerSceneTest::SetUp();
    }
    void TearDown() override {
        CollectUpgradeManager::Instance().packs.clear();
        RunnerSceneTest::TearDown();
    }
    static constexpr int kSuccess = 1;
    // The monster campaign pack, running now.
    static void MonsterCampaign() {
        CollectUpgradeManager::Pack pack;
        pack.title = "22";
        pack.startPackTime = DateTime::MinValue();
        pack.endPackTime = DateTime::MaxValue();
        CollectUpgradeManager::Instance().packs = {pack};
    }
};

TEST_F(GameServicesTest, FixedBillsGrantTheirCoinsOrKeysAndTheMonsterOnce) {
    GameDataInfo& profile = GameDataInfo::Instance();
    const struct {
        int bill;
        bool subscribed;
        int coins, keys;
    } cases[] = {{1, false, 18000, 0}, {10001, false, 18000, 0}, {7, false, 0, 80},
                 {7, true, 0, 120},    {5, true, 0, 15},         {99, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        profile.SetHasSubscribed(c.subscribed);
        const int coins = profile.amountOfCoins();
        const int keys = profile.amountOfKeys();
        scene.game->PayResult(kSuccess, c.bill);
        EXPECT_EQ(profile.amountOfCoins() - coins, c.coins);
        EXPECT_EQ(profile.amountOfKeys() - keys, c.keys);
        // A failed payment grants nothing.
        scene.game->PayResult(2, c.bill);
        EXPECT_EQ(profile.amountOfKeys() - keys, c.keys);
    }

    MonsterCampaign();
    ASSERT_TRUE(scene.game->CheckRole());
    ASSERT_FALSE(profile.IsCharacterTypeUnlock(Type::monster));
    scene.game->QueuePopup("22");
    scene.game->PayResult(kSuccess, 6);
    EXPECT_TRUE(profile.IsCharacterTypeUnlock(Type::monster));
    const int collected = profile.GetCollectedAmount(Type::monster);
    scene.game->PayResult(kSuccess, 2);
    EXPECT_EQ(profile.GetCollectedAmount(Type::monster), collected);
}

TEST_F(GameServicesTest, TrialsLeftOnByAnEndedProcessAreUndoneAtTheNextStart) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetCurrentCharacter(static_cast<int>(Type::slick));
    profile.SetCurrentHelmet(Helmets::HelmType::normal);
    scene.game->TestCharacter(static_cast<int>(Type::monster), 0);
    scene.game->TestHelmet(static_cast<int>(Helmets::HelmType::snowhelm));
    EXPECT_TRUE(scene.game->IsInTest());
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::snowhelm);
    PlayerPrefs::Save();

    // The process ends during the trial run; the next one starts its run controller afresh.
    Object::Destroy(scene.game->gameObject());
    Frames(1);
    Game* next = GameObject::Create("Game")->AddComponent<Game>();
    Frames(1);
    EXPECT_FALSE(next->IsInTest());
    EXPECT_EQ(profile.currentCharacter(), static_cast<int>(Type::slick));
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::normal);
    EXPECT_EQ(PlayerPrefs::GetInt("isTestChar", 1), 0);
}

}  // namespace
