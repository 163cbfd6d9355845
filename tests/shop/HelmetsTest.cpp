/*
 * Checks the helmet catalogue at two levels: the authored files as they stand, and small files
 * written by the test. The first test loads the real data and checks rules that every helmet must
 * meet. The others point the resource root at a temporary folder, write a record file and an order
 * file there, and compare what Helmets::Load returns, stores and logs.
 */
#include <set>

#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"

namespace {

using HelmType = Helmets::HelmType;

class HelmetsTest : public testsupport::EngineTest {};

TEST_F(HelmetsTest, TheAuthoredCatalogueLoadsWithAJigsawHelmetFirst) {
    ASSERT_TRUE(Helmets::Load());
    EXPECT_FALSE(Logged(""));
    // An ASSERT, because front() on an empty order would be undefined.
    ASSERT_FALSE(Helmets::helmOrder.empty());
    // A new profile assembles the first helmet of the order through the jigsaw.
    const Helmets::Helm& first = Helmets::helmData.at(Helmets::helmOrder.front());
    EXPECT_EQ(first.unlockType, Helmets::UnlockType::block);
    EXPECT_GT(first.blockNum, 0);
    std::set<HelmType> seen;
    // Each name in the order must be new, have a record and be a real type; insert() returns false
    // in `second` for a repeat.
    for (HelmType type : Helmets::helmOrder) {
        EXPECT_TRUE(seen.insert(type).second);
        EXPECT_TRUE(Helmets::helmData.contains(type)) << engine::EnumToString(type);
        EXPECT_NE(type, HelmType::notset);
    }
    // Goes over the records, not the order, so a helmet left out of the order is checked too. A
    // block count is asked only of helmets unlocked by blocks.
    for (const auto& [type, helm] : Helmets::helmData) {
        EXPECT_GT(helm.duration, 0.0f) << engine::EnumToString(type);
        if (helm.unlockType == Helmets::UnlockType::block) {
            EXPECT_GT(helm.blockNum, 0);
        }
    }
}

class HelmetsFileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(resources.path());
    }
    void TearDown() override {
        // Moves the root off `resources`, whose folder is removed with the fixture just after
        // TearDown.
        engine::Resources::SetRoot(std::string());
        EngineTest::TearDown();
    }
    void Write(const std::string& helm, const std::string& order) {
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(resources.File("Text/Helm.json"), helm));
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(resources.File("Text/HelmOrder.json"), order));
        // Comes after both writes, so that the next Load goes by the new pair of files, also when
        // one test calls Write several times.
        engine::Resources::Reset();
    }
    testsupport::TempDir resources;
};

// Each record is a JSON text held in a string, hence the escaped quotes. Enums are stored as
// numbers: unlockType 5 must load as block, and skills 1 and 3 as coinmagnet and doubleCoins.
TEST_F(HelmetsFileTest, RecordsAndOrderFollowTheFiles) {
    Write(
        R"({"rome":"{\"blockNum\":4,\"unlockType\":5,\"skills\":[1,3],\"speed\":2.5,\"KickedInFly\":true}"})",
        R"(["rome"])");
    ASSERT_TRUE(Helmets::Load());
    const Helmets::Helm& rome = Helmets::helmData.at(HelmType::rome);
    EXPECT_EQ(rome.blockNum, 4);
    EXPECT_EQ(rome.unlockType, Helmets::UnlockType::block);
    EXPECT_EQ(rome.skills, (std::vector<PropType>{PropType::coinmagnet, PropType::doubleCoins}));
    EXPECT_FLOAT_EQ(rome.speed, 2.5f);
    EXPECT_TRUE(rome.KickedInFly);
    EXPECT_EQ(Helmets::helmOrder, std::vector<HelmType>{HelmType::rome});
}

// Three loads that must fail: a record name in the wrong case ("Rome", where "rome" is accepted),
// a helmet listed twice in the order, and an empty order.
TEST_F(HelmetsFileTest, NamesThatAreNoHelmetStopTheLoad) {
    Write(R"({"Rome":"{}"})", R"(["rome"])");
    EXPECT_FALSE(Helmets::Load());
    EXPECT_TRUE(Logged("Rome is not a membor of HelmType!"));
    Write(R"({"rome":"{}"})", R"(["rome","rome"])");
    EXPECT_FALSE(Helmets::Load());
    EXPECT_TRUE(Logged("rome has exist!"));
    Write(R"({"rome":"{}"})", "[]");
    EXPECT_FALSE(Helmets::Load());
}

}  // namespace
