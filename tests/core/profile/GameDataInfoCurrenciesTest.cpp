/*
 * Checks what the profile does with coins, gems, owned characters, outfits, attribute tiers and
 * attribute tokens. The tests change the profile through its public methods and compare the stored
 * value, the event counts and the dirty mark; calling Clean before a step ties the mark to that
 * step. Prices and limits are read from the loaded catalogues instead of being written as numbers,
 * so most cases are built around a price, one below it or one above it. Where a state cannot be
 * reached through the public methods, the tests write the profile's tables through A.
 */
#include <climits>
#include <vector>

#include "ProfileOpsTest.h"
#include "core/catalogue/CharacterThemes.h"
#include "decoration/Blackboard.h"
#include "decoration/DataBase.h"
#include "shop/CharacterScreenManager.h"
#include "ui/framework/NotificationsObserver.h"

namespace {

using profiletest::OpsTest;
using CT = Characters::CharacterType;

class CurrenciesTest : public OpsTest {
protected:
    // The cheapest character of the catalogue bought with that currency.
    static CT FirstFor(Characters::UnlockType unlock) {
        // Scans the characters in catalogue order. The comparison is strict, so of two equal
        // prices the earlier character wins.
        CT cheapest = CT::none;
        for (CT type : Characters::characterOrder) {
            const Characters::Model* model = Characters::Find(type);
            // Find is dereferenced without a null check, so each type in characterOrder must have
            // a model.
            if (model->unlockType != unlock) continue;
            if (cheapest == CT::none || model->Price < Characters::Find(cheapest)->Price) cheapest = type;
        }
        EXPECT_NE(cheapest, CT::none) << "no character for that currency";
        // EXPECT does not stop the test, so a real character is returned even after a failure;
        // none has no model, and PriceOf would dereference null.
        return cheapest == CT::none ? CT::slick : cheapest;
    }
    static int PriceOf(CT type) { return Characters::Find(type)->Price; }
    // Every tier of a character at its catalogue maximum.
    void Fill(CT type) {
        // Goes through the character's own attribute list, so it fits characters with differing
        // attributes or maxima.
        const auto& attributes = Characters::Find(type)->attributes;
        for (size_t a = 0; a < attributes.size(); ++a)
            profile->SetCurrentCharacterAttributeTier(type, attributes[a].type, attributes[a].max);
    }
};

TEST_F(CurrenciesTest, BalanceWritesClampAtZeroMarkAndAlwaysRaiseTheirEvent) {
    struct Case {
        int written;
        int stored;
    };
    const Case cases[] = {{-5, 0}, {-1, 0}, {0, 0}, {7, 7}, {INT_MAX, INT_MAX}};
    int coinEvents = 0;
    int keyEvents = 0;
    profile->onCoinsChanged.Add(this, [&] { ++coinEvents; });
    profile->onKeysChanged.Add(this, [&] { ++keyEvents; });
    for (const Case& c : cases) {
        // The second and third cases write over a balance that is already 0, so the mark is
        // expected even when the stored value does not change.
        Clean();
        profile->SetAmountOfCoins(c.written);
        EXPECT_EQ(profile->amountOfCoins(), c.stored) << c.written;
        EXPECT_TRUE(profile->IsDirty());
        profile->SetAmountOfKeys(c.written);
        EXPECT_EQ(profile->amountOfKeys(), c.stored) << c.written;
    }
    EXPECT_EQ(coinEvents, 5) << "the event follows every write, also a clamped one";
    EXPECT_EQ(keyEvents, 5);

    profile->SetAmountOfKeys(INT_MAX);
    profile->AddSaveGemToUnlock();
    EXPECT_EQ(profile->amountOfKeys(), INT_MAX) << "the added gem saturates";
    // Five writes in the loop, the write of INT_MAX and the added gem make 7: the event is raised
    // even though the last one left the balance where it was.
    EXPECT_EQ(keyEvents, 7);
}

TEST_F(CurrenciesTest, CompensationAddsWithoutClampOrEventsAndFallsBackToAnOwnedCharacter) {
    int events = 0;
    profile->onCoinsChanged.Add(this, [&] { ++events; });
    profile->SetAmountOfCoins(5);
    const CT locked = FirstFor(Characters::UnlockType::coins);
    profile->SetCurrentCharacter(static_cast<int>(locked));
    Clean();
    // Coins go from 5 to -5, below the floor that SetAmountOfCoins keeps. The 25 gems end at 30,
    // so the profile held 5 before.
    profile->Compensate(-10, 25);
    EXPECT_EQ(profile->amountOfCoins(), -5);
    EXPECT_EQ(profile->amountOfKeys(), 30);
    EXPECT_EQ(events, 1) << "only the first write raised it";
    EXPECT_TRUE(profile->isFirstOpenUpdate());
    EXPECT_EQ(profile->currentCharacter(), 0) << "a locked current character falls back to the first";
    EXPECT_TRUE(profile->IsDirty());

    // Collecting the full price makes the character owned, which is the one difference that lets
    // it stay current through the second compensation.
    profile->CollectCharacterPrice(locked, PriceOf(locked));
    profile->SetCurrentCharacter(static_cast<int>(locked));
    profile->SetAmountOfCoins(5);
    profile->Compensate(INT_MAX, 0);
    EXPECT_EQ(profile->amountOfCoins(), INT_MAX) << "the add saturates";
    EXPECT_EQ(profile->currentCharacter(), static_cast<int>(locked)) << "an owned character stays";
}

TEST_F(CurrenciesTest, ACharacterIsOwnedWhenFreeOrWhenItsCollectedAmountReachesItsPrice) {
    const CT frank = FirstFor(Characters::UnlockType::coins);
    const int price = PriceOf(frank);
    EXPECT_TRUE(profile->IsCharacterTypeUnlock(CT::slick)) << "free";
    // A new profile owns just the free starter, the base for the count of 2 further down.
    EXPECT_EQ(profile->CharacterUnlockedNumber(), 1);
    int symbols = 0;
    int notices = 0;
    profile->OnSymbolCollected.Add(this, [&](CT type) {
        EXPECT_EQ(type, frank);
        ++symbols;
    });
    NotificationsObserver::instance().onNotificationDataChanged.Add(this, [&] { ++notices; });
    // One short of the price and then the last one: the character becomes owned when the amount
    // equals the price.
    profile->CollectCharacterPrice(frank, price - 1);
    EXPECT_FALSE(profile->IsCharacterTypeUnlock(frank));
    profile->CollectCharacterPrice(frank, 1);
    EXPECT_TRUE(profile->IsCharacterTypeUnlock(frank));
    EXPECT_EQ(profile->GetCollectedAmount(frank), price);
    // The symbol event and the notice follow both calls, also the first one, which did not yet
    // unlock the character.
    EXPECT_EQ(symbols, 2);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(profile->CharacterUnlockedNumber(), 2);

    // The collected amount already equals the price, so a plain addition would overflow an int.
    profile->CollectCharacterPrice(frank, INT_MAX);
    EXPECT_EQ(profile->GetCollectedAmount(frank), INT_MAX) << "a trial's award saturates";

    Clean();
    profile->ResetCollectedCharacterPrice(frank);
    EXPECT_EQ(profile->GetCollectedAmount(frank), 0);
    EXPECT_FALSE(profile->IsCharacterTypeUnlock(frank));
    EXPECT_TRUE(profile->IsDirty()) << "losing a character must survive a restart";

    // CT::none is refused with a log entry, and reading its amount gives 0.
    profile->CollectCharacterPrice(CT::none, 5);
    EXPECT_TRUE(Logged("has no collected amount"));
    EXPECT_EQ(profile->GetCollectedAmount(CT::none), 0);
}

TEST_F(CurrenciesTest, ACharacterIsBuyableAtItsPricePlusOneButNotAtItsPrice) {
    Upgrades::upgrades.clear();  // no attribute tier to buy, so only the characters decide
    const CT coins = FirstFor(Characters::UnlockType::coins);
    const CT keys = FirstFor(Characters::UnlockType::keys);
    struct Case {
        int coins;
        int keys;
        bool buyable;
    };
    // A character needs a balance strictly above its price, so the price alone gives false and one
    // more gives true. Coins and gems are tried apart, and the last row shows that two balances
    // that are each too small do not add up.
    const Case cases[] = {
        {PriceOf(coins), 0, false},
        {PriceOf(coins) + 1, 0, true},
        {0, PriceOf(keys), false},
        {0, PriceOf(keys) + 1, true},
        {PriceOf(coins) - 1, PriceOf(keys) - 1, false},
    };
    for (const Case& c : cases) {
        profile->SetAmountOfCoins(c.coins);
        profile->SetAmountOfKeys(c.keys);
        EXPECT_EQ(profile->CanUnlockCharacterOrCTheme(), c.buyable)
            << c.coins << " coins, " << c.keys << " gems";
    }
}

TEST_F(CurrenciesTest, AnOwnedCharactersNextTierIsBuyableAtItsPrice) {
    // Without gems no gem-priced character can decide the result, so the coin balance alone does.
    profile->SetAmountOfKeys(0);
    // The starter's cheapest step: its multiplier tier 0.
    const Upgrade* ladder = Upgrades::Find(static_cast<int>(PropType::doubleMultiplier));
    ASSERT_NE(ladder, nullptr);
    // The ladder is asked with the current tier and returns the price of the step that leads to
    // the next one.
    const int price = ladder->getPrice(profile->GetTiersOfCurrentCharacter(CT::slick, AttributeType::DM));
    // The step must cost less than the cheapest coin character. Otherwise a balance equal to the
    // step's price could be enough for a character, and the check below would prove nothing about
    // tiers.
    ASSERT_LT(price, PriceOf(FirstFor(Characters::UnlockType::coins)));
    profile->SetAmountOfCoins(price - 1);
    EXPECT_FALSE(profile->CanUnlockCharacterOrCTheme());
    profile->SetAmountOfCoins(price);
    EXPECT_TRUE(profile->CanUnlockCharacterOrCTheme()) << "a tier needs a balance of at least its price";
    // The balance stays at the step's price, so the answer can change to false only because no
    // step is left.
    Fill(CT::slick);
    EXPECT_FALSE(profile->CanUnlockCharacterOrCTheme()) << "a full character offers no tier";
}

TEST_F(CurrenciesTest, ARoomBoundCharacterIsBuyableOnceItsRoomIsUnlocked) {
    Upgrades::upgrades.clear();
    const CT bound = FirstFor(Characters::UnlockType::coins);
    Cultivate::Room room;
    room.id = 10001;
    room.characterType = bound;
    Cultivate::Blackboard::Instance().Add(room);
    // This balance would be enough for the same character without a room, as the price test above
    // shows.
    profile->SetAmountOfCoins(PriceOf(bound) + 1);
    profile->SetAmountOfKeys(0);
    Cultivate::DataBase::Instance().roomSwitch = {0};
    EXPECT_FALSE(profile->CanUnlockCharacterOrCTheme()) << "a room-bound character is not bought with coins";
    Cultivate::DataBase::Instance().roomSwitch = {1};
    // The coins are taken away as well, so the open room alone has to make the answer true.
    profile->SetAmountOfCoins(0);
    EXPECT_TRUE(profile->CanUnlockCharacterOrCTheme());
}

TEST_F(CurrenciesTest, TheStoredOutfitReadsBackWithinTheCharactersOutfitList) {
    const auto* slickOutfits = CharacterThemes::TryGetCustomThemesForChar(CT::slick);
    ASSERT_NE(slickOutfits, nullptr);
    const int count = static_cast<int>(slickOutfits->size());
    CT plain = CT::none;
    // Finds a character without an outfit list; when there are several, the last one in the order
    // is used.
    for (CT type : Characters::characterOrder) {
        if (CharacterThemes::TryGetCustomThemesForChar(type) == nullptr) plain = type;
    }
    ASSERT_NE(plain, CT::none);
    struct Case {
        CT character;
        int stored;
        int read;
    };
    // Index 0 is the default outfit and the list's own outfits count from 1, so an index equal to
    // the list's size is still valid. One more, a negative index, or any outfit for a character
    // without a list reads back as 0.
    const Case cases[] = {
        {CT::slick, count, count}, {CT::slick, count + 1, 0}, {CT::slick, 1, 1}, {plain, 1, 0},
        {CT::slick, -3, 0},
    };
    for (const Case& c : cases) {
        Clean();
        profile->SetLastSelectedTheme(c.character, c.stored);
        EXPECT_TRUE(profile->IsDirty());
        EXPECT_EQ(profile->GetIndexForLastSelectedTheme(c.character), c.read) << c.stored;
    }
    // A damaged file can hold an index below 0; it names no outfit.
    A::SelectedThemes(*profile)[CT::slick] = -2;
    EXPECT_EQ(profile->GetIndexForLastSelectedTheme(CT::slick), 0);
    // Outfit 1 is stored first so that there is an entry for the following write of 0 to remove.
    profile->SetLastSelectedTheme(CT::slick, 1);
    profile->SetLastSelectedTheme(CT::slick, 0);
    EXPECT_EQ(A::SelectedThemes(*profile).count(CT::slick), 0u) << "outfit 0 is stored as no entry";

    profile->SetCurrentCharacter(0);
    // Setting the current outfit also stores it as the last selected one of the current character,
    // here character 0, the starter.
    profile->SetCurrentThemeIndex(2);
    EXPECT_EQ(profile->currentThemeIndex(), 2);
    EXPECT_EQ(profile->GetIndexForLastSelectedTheme(CT::slick), 2);
}

TEST_F(CurrenciesTest, AnOutfitUnlocksOnceAndTheDefaultOutfitIsAlwaysOwned) {
    int events = 0;
    profile->OnCharacterOutfitUnlocked.Add(this, [&](CT) { ++events; });
    const int before = profile->GetNeedFragmentsSum();
    const int outfitPrice = CharacterThemes::GetThemeForCharacter(CT::slick, 2)->price;
    EXPECT_TRUE(profile->IsThemeUnlockedForCharacter(CT::slick, 0));
    EXPECT_FALSE(profile->IsThemeUnlockedForCharacter(CT::slick, 2));
    profile->UnlockCharacterTheme(CT::slick, 2);
    // Clearing the mark after the first unlock lets the repeated call show whether it touches the
    // profile.
    Clean();
    profile->UnlockCharacterTheme(CT::slick, 2);
    EXPECT_FALSE(profile->IsDirty()) << "a second unlock changes nothing";
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(profile->IsThemeUnlockedForCharacter(CT::slick, 2));
    EXPECT_FALSE(profile->IsThemeUnlockedForCharacter(CT::slick, 1));
    // The sum covers what is still needed for locked outfits, so it falls by exactly the price of
    // the one unlocked.
    EXPECT_EQ(profile->GetNeedFragmentsSum(), before - outfitPrice);
    EXPECT_EQ(profile->HasUnlockedNumForCharacters(), 2) << "one outfit and the starter";
}

TEST_F(CurrenciesTest, AttributeTiersStartAtTheCatalogueMinimumAndRiseToItsMaximum) {
    struct Conversion {
        AttributeType attribute;
        PropType prop;
    };
    const Conversion conversions[] = {{AttributeType::CM, PropType::coinmagnet},
                                      {AttributeType::DM, PropType::doubleMultiplier},
                                      {AttributeType::DC, PropType::doubleCoins},
                                      {AttributeType::FP, PropType::flypack}};
    // Each pair is converted in both directions, so a mapping changed on one side alone fails.
    for (const Conversion& c : conversions) {
        EXPECT_EQ(GameDataInfo::ConvertAttributeTypeToPropType(c.attribute), c.prop);
        EXPECT_EQ(GameDataInfo::ConvertPropTypeToAttributeType(c.prop), c.attribute);
    }
    // Values without a partner give the other enum's unset value: a helmet is a prop but no
    // attribute.
    EXPECT_EQ(GameDataInfo::ConvertAttributeTypeToPropType(AttributeType::NOTSET), PropType::_notset);
    EXPECT_EQ(GameDataInfo::ConvertPropTypeToAttributeType(PropType::helmet), AttributeType::NOTSET);

    // The indexes used below depend on the catalogue's attribute order: 0 is CM, 2 is DC and 3 is
    // FP.
    const auto& attributes = Characters::Find(CT::slick)->attributes;
    // With the entry gone, the first read has to fall back to the catalogue minimum.
    A::Tiers(*profile).erase(CT::slick);
    Clean();
    EXPECT_EQ(profile->GetTiersOfCurrentCharacter(CT::slick, AttributeType::CM), attributes[0].min);
    EXPECT_FALSE(profile->IsDirty()) << "the default entry is not player data";

    std::vector<std::pair<CT, AttributeType>> raised;
    profile->OnCharacterAttributeTiersChanged.Add(this,
                                                  [&](CT t, AttributeType a) { raised.emplace_back(t, a); });
    profile->IncreaseCurrentCharacterAttributeTier(CT::slick, AttributeType::DC, 2);
    EXPECT_EQ(profile->GetTiersOfCurrentCharacter(CT::slick, AttributeType::DC), attributes[2].min + 2);
    EXPECT_TRUE(profile->IsDirty());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].second, AttributeType::DC);

    // The shown character is kept by CharacterScreenManager, not by the profile, so it must be set
    // before the calls that work on it.
    CharacterScreenManager::Instance().SetCurrentShowCharacterType(CT::slick);
    profile->IncreaseCurrentShowCharacterAttributeTier(AttributeType::FP, 1);
    EXPECT_EQ(profile->GetTiersOfCurrentShowCharacter(AttributeType::FP), attributes[3].min + 1);

    Clean();
    profile->SetCurrentCharacterAttributeTier(CT::slick, AttributeType::CM, 5);
    EXPECT_EQ(profile->GetTiersOfCurrentCharacter(CT::slick, AttributeType::CM), 5);
    EXPECT_TRUE(profile->IsDirty()) << "a bought tier must survive a restart";
    // The two events come from the two increases, one by character and one by shown character; the
    // direct write of tier 5 adds none.
    EXPECT_EQ(raised.size(), 2u) << "storing a tier raises no event";

    // Increasing does not create a missing entry: the call logs, and the table still has none for
    // this character.
    A::Tiers(*profile).erase(CT::frank);
    profile->IncreaseCurrentCharacterAttributeTier(CT::frank, AttributeType::CM, 1);
    EXPECT_TRUE(Logged("Trying to increase player attribute tiers for a non-consumable"));
    EXPECT_EQ(A::Tiers(*profile).count(CT::frank), 0u);
}

TEST_F(CurrenciesTest, ACharacterIsFullWhenEveryTierReachedItsMaximum) {
    const int before = profile->CharacterAttributeFullNumber();
    EXPECT_FALSE(profile->IsCharacterTypeAttributeFull(CT::slick));
    Fill(CT::slick);
    EXPECT_TRUE(profile->IsCharacterTypeAttributeFull(CT::slick));
    EXPECT_EQ(profile->CharacterAttributeFullNumber(), before + 1);
    // Increase also takes a negative step, which puts one attribute just under its maximum.
    profile->IncreaseCurrentCharacterAttributeTier(CT::slick, AttributeType::DM, -1);
    EXPECT_FALSE(profile->IsCharacterTypeAttributeFull(CT::slick)) << "one tier short";
    // The check looks for a tier below its maximum, and an empty entry has none to find.
    A::Tiers(*profile)[CT::frank] = {};
    EXPECT_TRUE(profile->IsCharacterTypeAttributeFull(CT::frank)) << "an empty entry counts as full";
}

TEST_F(CurrenciesTest, AttributeTokensAddTakeWithoutFloorAndRaiseTheirEvent) {
    std::vector<AttributeType> events;
    profile->OnAttributeTokensAmountChanged.Add(this, [&](AttributeType t) { events.push_back(t); });
    profile->SetAttributeTokenAmount(AttributeType::CM, 4);
    // Taking 10 from 4 leaves -6; there is no floor at 0 here, unlike the coin balance.
    profile->UseAttributeTokens(AttributeType::CM, 10);
    EXPECT_EQ(profile->GetAttributeTokenAmount(AttributeType::CM), -6);
    profile->IncreaseAttributeTokensAmount(AttributeType::DC, 3);
    profile->IncreaseAttributeTokensAmount(AttributeType::FP, INT_MAX);
    profile->IncreaseAttributeTokensAmount(AttributeType::FP, 1);
    EXPECT_EQ(profile->GetAttributeTokenAmount(AttributeType::FP), INT_MAX);
    // One set, one use and three increases each raised the event, including the increase that was
    // already at INT_MAX.
    EXPECT_EQ(events.size(), 5u);

    Clean();
    profile->IncreaseAttributeTokensAmount(AttributeType::NOTSET, 2);
    EXPECT_TRUE(Logged("Trying to increase upgrade Tokens amount for a non-consumable"));
    profile->UseAttributeTokens(AttributeType::NOTSET, 2);
    profile->SetAttributeTokenAmount(AttributeType::NOTSET, 2);
    EXPECT_FALSE(profile->IsDirty()) << "an attribute the table lacks changes nothing";
    EXPECT_EQ(profile->GetAttributeTokenAmount(AttributeType::NOTSET), 0);
    EXPECT_EQ(events.size(), 5u);

    // FP is brought down from INT_MAX before the sum is taken, so the expected total is -6 + 3 + 1
    // = -2.
    profile->SetAttributeTokenAmount(AttributeType::FP, 1);
    EXPECT_EQ(profile->GetAttributeTokenAmountSum(), -6 + 3 + 1);
}

}  // namespace
