/*
 * Checks two parts of the in-app shop: the popup shown when the player can't afford something, and
 * the price table once the store has sent its prices. The popup test calls SetupNativePopup first
 * without and then with the UI scene, and reads the result back through GetPopupData. The price
 * test gives the simulated device a price list, starts the SDK, runs InAppData::inAppData and
 * looks the bills up by number.
 */
#include <string>

#include "core/catalogue/Characters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "shop/Helmets.h"
#include "shop/InAppData.h"
#include "shop/InAppManager.h"
#include "support/EngineTest.h"
#include "ui/framework/UIScreenController.h"

namespace {

class InAppManagerTest : public testsupport::EngineTest {};

TEST_F(InAppManagerTest, TheNotEnoughPopupNamesTheMissingAmountAndIsBuiltOnlyWithAScreenController) {
    InAppManager* manager = InAppManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(InAppManager::instance(), manager);
    EXPECT_EQ(manager->showOnceCount, -1);
    // Without screens nothing is stored.
    manager->SetupNativePopup(5, 1, InAppDataType::Key);
    EXPECT_EQ(manager->GetPopupData(), nullptr);

    Characters::LoadFile();
    Helmets::Load();
    // The cases below need a screen controller, so the test stops here if the scene can't be
    // loaded.
    ASSERT_NE(engine::SceneManager::LoadScene("UI", engine::LoadSceneMode::Additive), nullptr);
    ASSERT_TRUE(UIScreenController::isInstanced());
    Frames(1);
    // The sentence names cost minus amount: 5 - 1 gives "4 more gems", while 3 - 2 gives "1 more
    // gem" in the singular. A Pack still stores popup data, but with an empty title and text.
    const struct {
        int cost, amount;
        InAppDataType type;
        const char *title, *sentence;
    } cases[] = {
        {5, 1, InAppDataType::Key, "Not enough gems",
         "You need</color> <color=#FC8800>4</color> "
         "<color=#234A7D>more gems."},
        {3, 2, InAppDataType::Key, "Not enough gems",
         "You need</color> <color=#FC8800>1</color> "
         "<color=#234A7D>more gem."},
        {900, 0, InAppDataType::Coin, "Not enough coins",
         "You need</color> <color=#FC8800>900</color> "
         "<color=#234A7D>more coins."},
        {1, 0, InAppDataType::Coin, "Not enough coins",
         "You need</color> <color=#FC8800>1</color> "
         "<color=#234A7D>more coin."},
        {4, 0, InAppDataType::Pack, "", ""},
    };
    for (const auto& c : cases) {
        // The costs all differ, so the traced cost tells which case failed.
        SCOPED_TRACE(c.cost);
        manager->SetupNativePopup(c.cost, c.amount, c.type);
        const InAppManager::PopupData* data = manager->GetPopupData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->type, c.type);
        // The stored amount is what was passed in, not what is missing: 1 for the first case,
        // though its text says 4.
        EXPECT_EQ(data->amount, c.amount);
        EXPECT_EQ(data->popupTitle, c.title);
        // The expected text opens a colour tag that the sentence itself closes after "You need";
        // the tag closed at the end is the one opened before "more". An empty sentence must give
        // no tags at all.
        EXPECT_EQ(data->popupDescription,
                  *c.sentence ? "<color=#234A7D>" + std::string(c.sentence) + " </color>" : std::string());
    }
}

TEST_F(InAppManagerTest, TheStorePricesReplaceTheDefaultTextsAndAmountsOnlyWhereTheyAreGiven) {
    // Each entry covers one shape: 2 and 15 have both values (15 with a whole number as amount),
    // 18 has an amount but no text, and 20 is a string where an object is expected. Bill 14 is
    // absent.
    platform::SimulatedDevice::Instance().config().payments.prices = nlohmann::ordered_json::parse(
        R"({"2": {"price": "2,99 €", "price_amount": 2.99}, "15": {"price": "5,49 €", "price_amount": 5},)"
        R"( "18": {"price_amount": 4.5}, "20": "broken"})");
    VellSdk::Instance().Init();
    // Read before inAppData runs, as these two values must come through it unchanged.
    const float giftAmount = InAppData::Find(14)->priceAmount;
    const std::string packPrice = InAppData::Find(20)->price;
    // Cleared by hand, so that the check after the call shows that inAppData itself set it.
    InAppData::hasReset = false;
    InAppData::inAppData();
    EXPECT_TRUE(InAppData::hasReset);
    EXPECT_EQ(InAppData::Find(2)->price, "2,99 €");
    // Only the gift and pack bills take the amount.
    EXPECT_FLOAT_EQ(InAppData::Find(2)->priceAmount, 0.0f);
    EXPECT_EQ(InAppData::Find(15)->price, "5,49 €");
    EXPECT_FLOAT_EQ(InAppData::Find(15)->priceAmount, 5.0f);
    // With no text from the store the default price stays, even though the amount beside it is
    // replaced.
    EXPECT_EQ(InAppData::Find(18)->price, "$3.99");
    EXPECT_FLOAT_EQ(InAppData::Find(18)->priceAmount, 4.5f);
    EXPECT_FLOAT_EQ(InAppData::Find(14)->priceAmount, giftAmount);
    EXPECT_EQ(InAppData::Find(20)->price, packPrice);
    // Asks the log directly, because this message has type Log and Logged() asks for Warning.
    EXPECT_TRUE(engine::Debug::CapturedContains("GetPaymentDatas: 18", engine::LogType::Log));
}

}  // namespace
