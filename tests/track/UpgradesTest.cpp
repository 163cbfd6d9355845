/*
 * Feeds texts to the upgrade catalogue and checks what is kept of them. LoadFile reads a JSON
 * object whose values are themselves JSON texts, one record per numeric key, into the static map
 * Upgrades::upgrades, where Find looks records up. That map outlives a test, so TearDown empties
 * it. Init writes the same form from the authoring side.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"
#include "track/Upgrades.h"

using namespace engine;

namespace {

class UpgradesCatalogueTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        Upgrades::upgrades.clear();
        EngineTest::TearDown();
    }
    bool Logged(const std::string& text) const {
        for (const LogEntry& e : Debug::Captured())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(UpgradesCatalogueTest, ReadsRecordsByNumericKeyAndSkipsOtherNames) {
    testsupport::ResourceFolder folder;
    folder.Write("Text/Upgrades.json",
                 R"({"x1": "{\"minMeters\": 5}",
                     "3": "{\"s_name\": \"Upgrade_doubleCoins\", \"pricesLadder\": [100, 200, 400], \"priceTypes\": [0, 0, 1]}",
                     "7": "{\"numberOfTiers\": 2}"})");
    ASSERT_TRUE(Upgrades::LoadFile());
    // Two of the three keys are numbers; x1 is passed over without failing the load.
    ASSERT_EQ(Upgrades::upgrades.size(), 2u);
    const Upgrade* coins = Upgrades::Find(3);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->s_name, "Upgrade_doubleCoins");
    EXPECT_EQ(coins->iconName, "");  // no icon name in the record
    // Tiers count from 0, so 2 is the third entry of both lists: 400 and 1.
    EXPECT_EQ(coins->getPrice(2), 400);
    EXPECT_EQ(coins->getPriceType(2), 1);
    const Upgrade* chest = Upgrades::Find(7);
    ASSERT_NE(chest, nullptr);
    // Emptied first, so the message found below must come from these two calls on a record without
    // a price list.
    Debug::ClearCaptured();
    EXPECT_EQ(chest->getPrice(0), -1);
    EXPECT_EQ(chest->getPriceType(0), -1);
    EXPECT_TRUE(Logged("Prices is not initialized"));
}

TEST_F(UpgradesCatalogueTest, ABadCatalogueFailsAndAnEarlyFailureKeepsThePreviousOne) {
    testsupport::ResourceFolder folder;
    folder.Write("Text/Upgrades.json", R"({"0": "{\"minMeters\": 400}"})");
    ASSERT_TRUE(Upgrades::LoadFile());
    // An empty text, an array, an object without records and broken JSON are turned down before
    // the map is touched, so record 0 survives each.
    for (const char* text : {"", "[1, 2]", "{}", "{not json"}) {
        SCOPED_TRACE(text);
        folder.Write("Text/Upgrades.json", text);
        EXPECT_FALSE(Upgrades::LoadFile());
        ASSERT_NE(Upgrades::Find(0), nullptr);
        EXPECT_EQ(Upgrades::Find(0)->minMeters, 400);
    }
    // A record that is not a text ends the load; the records before it stay.
    folder.Write("Text/Upgrades.json",
                 R"({"1": "{\"minMeters\": 200}", "2": {"minMeters": 300}, "3": "{}"})");
    EXPECT_FALSE(Upgrades::LoadFile());
    EXPECT_NE(Upgrades::Find(1), nullptr);
    EXPECT_EQ(Upgrades::Find(2), nullptr);
    // Record 0 is gone because the old map is emptied before the records are read; 1 was in before
    // 2 ended the load.
    EXPECT_EQ(Upgrades::Find(0), nullptr);
}

TEST_F(UpgradesCatalogueTest, TheAuthoringToolWritesWhatTheLoaderReads) {
    testsupport::TempDir data;
    const std::string previousData = Application::dataPath();
    const std::string previousRoot = Resources::Root();
    Application::SetDataPath(data.path());
    Upgrades::Init();
    const std::string written = data.path() + "/Resources/Text/Upgrades.txt";
    ASSERT_TRUE(FileSystem::Exists(written));
    Resources::SetRoot(data.path() + "/Resources");
    Resources::Reset();
    // Emptied so that the ten records can come from the written file alone.
    Upgrades::upgrades.clear();
    ASSERT_TRUE(Upgrades::LoadFile());
    ASSERT_EQ(Upgrades::upgrades.size(), 10u);
    for (const auto& [key, upgrade] : Upgrades::upgrades) {
        SCOPED_TRACE(key);
        EXPECT_EQ(upgrade.numberOfTiers, 1);
        EXPECT_EQ(upgrade.durations, (std::vector<float>{0.0f, 0.0f}));
        EXPECT_EQ(upgrade.getPrice(0), 0);
        EXPECT_EQ(upgrade.getPriceType(0), 0);
    }
    // Both paths are global and would carry over into later tests.
    Application::SetDataPath(previousData);
    Resources::SetRoot(previousRoot);
    Resources::Reset();
}

}  // namespace
