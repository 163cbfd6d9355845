// Checks the authored character and outfit catalogues against the rules the game relies on, so a bad
// edit of the data fails the build rather than a run.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace {

using CharacterType = Characters::CharacterType;
using UnlockType = Characters::UnlockType;

// Every test here starts from freshly loaded authored data. Both loaders fill static tables, which
// the tests then read directly without an instance. A failed assertion in SetUp makes GoogleTest
// skip the test body, so no test goes on to examine a table whose load was refused.
class CatalogueContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
    }
};

TEST_F(CatalogueContentTest, HoldsEveryPlayableCharacterOnceInFileOrder) {
    // The map and the order vector are filled together but are separate containers. Both sizes are
    // pinned, because a type listed twice would lengthen the vector while the map still held one
    // entry for it.
    ASSERT_EQ(Characters::characterData.size(), 57u);
    ASSERT_EQ(Characters::characterOrder.size(), 57u);
    EXPECT_FALSE(Characters::characterData.contains(CharacterType::none));
    // Each number is cast back to a type, so a gap in the catalogue is reported by its index
    // rather than only as a wrong total.
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        EXPECT_TRUE(Characters::characterData.contains(static_cast<CharacterType>(i))) << "type " << i;
    }
    // The order is the file's, read here independently of the loader.
    auto text = engine::Resources::LoadText("Text/Characters/data");
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> fileNames;
    // An ordered_json keeps keys as they stand in the file. The plain json type sorts them by
    // name, which would make the comparison below meaningless.
    const nlohmann::ordered_json file = nlohmann::ordered_json::parse(*text);
    for (const auto& [name, value] : file.items())
        fileNames.push_back(name);
    std::vector<std::string> loadedNames;
    for (CharacterType t : Characters::characterOrder)
        loadedNames.push_back(engine::EnumToString(t));
    // Comparing names also pins their spelling: each key in the file must equal the enumerator's
    // own name exactly, including case.
    EXPECT_EQ(loadedNames, fileNames);
    EXPECT_EQ(Characters::characterOrder.front(), CharacterType::slick);
    EXPECT_FALSE(Logged("")) << "the authored files load without a warning";
}

TEST_F(CatalogueContentTest, OffersAFreeStarterAndSensiblePrices) {
    // Indexing the map creates a zero for a kind that never occurred, so the totals below can name
    // a kind without checking that it is present.
    std::map<UnlockType, int> counts;
    for (const auto& [type, model] : Characters::characterData) {
        SCOPED_TRACE(engine::EnumToString(type));
        ++counts[model.unlockType];
        switch (model.unlockType) {
            case UnlockType::free:
                EXPECT_EQ(model.Price, 0);
                break;
            case UnlockType::coins:
                EXPECT_GE(model.Price, 1000);
                EXPECT_LE(model.Price, 100000);
                break;
            case UnlockType::keys:
                EXPECT_GE(model.Price, 10);
                EXPECT_LE(model.Price, 500);
                break;
            // Every kind other than free, coins and keys lands here and needs a target of at least
            // 1; zero is refused.
            default:
                EXPECT_GE(model.Price, 1);
                EXPECT_LE(model.Price, 1000);
                break;
        }
        EXPECT_GE(model.freeReviveCount, 0);
        EXPECT_LE(model.freeReviveCount, 3);
    }
    // The profile starts with character 0, so it must be owned from the start.
    EXPECT_EQ(Characters::characterData.at(CharacterType::slick).unlockType, UnlockType::free);
    EXPECT_EQ(counts[UnlockType::free], 1);
    // Integer division makes 57 / 2 equal 28, so at least 29 characters must be sold for coins or
    // keys.
    EXPECT_GT(counts[UnlockType::coins] + counts[UnlockType::keys], 57 / 2);
    EXPECT_GE(counts[UnlockType::coins], 10);
    EXPECT_GE(counts[UnlockType::keys], 5);
    EXPECT_GE(counts[UnlockType::exercise] + counts[UnlockType::collect] + counts[UnlockType::marathon], 5);

    // Coin prices climb along the shop order, so the shop reads from cheap to dear.
    int lastCoins = 0;
    // The walk follows characterOrder because the map would iterate in enum order. Characters of
    // other kinds are skipped and leave lastCoins alone. Equal neighbours pass: 4000, 4000, 5000
    // is accepted, while 5000 followed by 4000 fails on the second.
    for (CharacterType t : Characters::characterOrder) {
        const Characters::Model& m = Characters::characterData.at(t);
        if (m.unlockType != UnlockType::coins) continue;
        EXPECT_GE(m.Price, lastCoins) << engine::EnumToString(t);
        lastCoins = m.Price;
    }
}

TEST_F(CatalogueContentTest, EveryCharacterHasItsFourAttributesInOrder) {
    std::set<std::string> models;
    int girls = 0;
    for (const auto& [type, model] : Characters::characterData) {
        SCOPED_TRACE(engine::EnumToString(type));
        EXPECT_FALSE(model.s_name.empty());
        EXPECT_FALSE(model.modelName.empty());
        // insert reports false in second when the name is already in the set, so the failure
        // appears at the second character using a model, under its trace.
        EXPECT_TRUE(models.insert(model.modelName).second) << "model names are unique";
        girls += model.girl ? 1 : 0;
        // Tiers are indexed by attribute type, so position i must describe attribute i.
        ASSERT_EQ(model.attributes.size(), 4u);
        // The fatal size check above keeps indices 0 to 3 within the vector.
        for (int i = 0; i < 4; ++i) {
            const Characters::CharacterAttribute& a = model.attributes[static_cast<size_t>(i)];
            EXPECT_EQ(static_cast<int>(a.type), i);
            EXPECT_GE(a.min, 0);
            // An attribute may have equal bounds. Taken with its neighbours, this line demands 0
            // <= min <= max <= 10.
            EXPECT_LE(a.min, a.max);
            EXPECT_LE(a.max, 10) << "the attribute cell shows at most 10 tiers";
            EXPECT_FALSE(a.icon.empty());
            EXPECT_FALSE(a.iconInBtnIcon.empty());
            EXPECT_FALSE(a.s_decription.empty());
        }
    }
    EXPECT_GT(girls, 0);
}

TEST_F(CatalogueContentTest, OutfitsBelongToKnownCharactersAndCanBeBought) {
    EXPECT_FALSE(CharacterThemes::characterCustomThemes.empty());
    for (const auto& [type, list] : CharacterThemes::characterCustomThemes) {
        SCOPED_TRACE(engine::EnumToString(type));
        EXPECT_TRUE(Characters::characterData.contains(type));
        EXPECT_FALSE(list.empty());
        EXPECT_LE(list.size(), 2u)
            << "the outfit selector has three buttons, the first for the default outfit";
        // A new set is made for each character, so two characters may use the same priority but
        // two outfits of one character may not.
        std::set<int> priorities;
        for (const CharacterTheme& theme : list) {
            // A theme holds its unlock kind as a plain int, so the enumerators are cast before
            // comparing. Only the two currencies are accepted, which rules out a free outfit.
            EXPECT_TRUE(theme.unlockType == static_cast<int>(UnlockType::coins) ||
                        theme.unlockType == static_cast<int>(UnlockType::keys));
            EXPECT_GT(theme.price, 0);
            EXPECT_FALSE(theme.s_title.empty());
            EXPECT_EQ(theme.buttonBgColor.a, 255);
            EXPECT_TRUE(priorities.insert(theme.uiPriority).second) << "outfit order is unambiguous";
        }
    }
}

}  // namespace
