/*
 * Drives the run controller, Game, through its outside services: payment results, ad events, trial
 * characters and helmets, and a character sale from remote config. Each test sets up the profile,
 * popup queue or saved settings, calls Game as the platform would, and compares what changed. Much
 * of that state sits in singletons and statics shared between rows and tests, so rows set their
 * own starting values and tests put flags and popups back. A new process is imitated by destroying
 * the Game object, running a frame and creating another.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/DateTime.h"
#include "meta/FreeRewardManager.h"
#include "platform/SimulatedDevice.h"
#include "run/Game.h"
#include "run/SaveMeManager.h"
#include "sdk/VellSdk.h"
#include "sdk/VideoLoadingPopup.h"
#include "shop/CharacterSpecialsInfo.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

using Type = Characters::CharacterType;

// Adds the catalogues, payment result codes and popup helpers these tests share to the runner
// scene. The catalogues must load before the base SetUp.
class GameServicesTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        // The profile sizes its character slots by the catalogue; a trial's end checks what it puts
        // back against both catalogues, as start-up loads them.
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(Helmets::Load());
        RunnerSceneTest::SetUp();
    }
    void TearDown() override {
        // The pack list belongs to a singleton that outlives the test, so a campaign left in it
        // would still be running for the next one.
        CollectUpgradeManager::Instance().packs.clear();
        RunnerSceneTest::TearDown();
    }
    // Result codes handed to Game::PayResult as its first argument.
    static constexpr int kSuccess = 1;
    static constexpr int kFailed = 2;
    // Two popups standing for the save-me offer and the purchase popup opened over it.
    static constexpr const char* kOffer = "RatePopup";
    static constexpr const char* kOver = "BubblePopup";
    // Builds the state in which a key purchase is made from the save-me offer: the offer is queued
    // first and the purchase popup pushed on top, two entries in all. It returns void because a
    // fatal gtest assertion can only be used in a void function; such a failure ends this helper,
    // not the calling test.
    static void PurchaseOverTheOffer(UIScreenController* ui) {
        ui->QueuePopup(kOffer);
        ui->PushPopup(kOver);
        ASSERT_EQ(ui->popupQueue().size(), 2u);
    }
    // The monster campaign pack, running now.
    static void MonsterCampaign() {
        // The window runs from the smallest to the largest date, so the pack is active whatever
        // the clock says. Its title is the name the test later passes to Game::QueuePopup.
        CollectUpgradeManager::Pack pack;
        pack.title = "22";
        pack.startPackTime = DateTime::MinValue();
        pack.endPackTime = DateTime::MaxValue();
        CollectUpgradeManager::Instance().packs = {pack};
    }
};

// Rows pair a bill with the exact coins or keys it grants. A paid id above 10000 counts as the id
// less 10000, so 10007 pays like 7. A subscriber gets half as many keys again: bill 7 gives 120
// instead of 80, and bill 5 gives 15 instead of 10. Bill 99 is unknown and grants nothing.
// Purchases from the save-me offer grant their keys without setting a reward popup.
TEST_F(GameServicesTest, FixedBillsGrantTheirCoinsOrKeysAndTheMonsterOnce) {
    GameDataInfo& profile = GameDataInfo::Instance();
    UIScreenController* ui = UIScreenController::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->GetTopScreenName(), "IngameUI");
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    const struct {
        int bill;
        bool subscribed, fromSaveMe;
        int coins, keys;
        bool popup;
    } cases[] = {
        {1, false, false, 18000, 0, true},  {10001, false, false, 18000, 0, true},
        {7, false, false, 0, 80, true},     {7, true, false, 0, 120, true},
        {10007, true, false, 0, 120, true}, {5, true, false, 0, 15, true},
        {12, false, false, 0, 90, true},    {5, false, true, 0, 10, false},
        {10012, false, true, 0, 90, false}, {99, false, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        profile.SetHasSubscribed(c.subscribed);
        // This static flag tells the purchase handling that the bill was opened from the save-me
        // offer. A paid bill clears it, so it is set again for each row.
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = c.fromSaveMe;
        // A reward set before the bill, to tell whether the bill sets its own; its popup is closed.
        rewards.SetFreeRewardType(RewardType::Coins, 1, "before", nullptr, true);
        ui->CloseAllPopups();
        if (c.fromSaveMe) PurchaseOverTheOffer(ui);
        // The save-me offer's price is paid from the keys the bill brings.
        SaveMeManager::_numberOfUsedKeysInCurrentRun = 1;
        // Both balances carry over from row to row, so only the difference from here is compared.
        const int coins = profile.amountOfCoins();
        const int keys = profile.amountOfKeys();
        scene.game->PayResult(kSuccess, c.bill);
        // A save-me purchase also pays for the revive: bill 5 brings 10 keys, 1 is spent, and the
        // balance rises by 9.
        const int price = c.fromSaveMe ? 1 : 0;
        EXPECT_EQ(profile.amountOfCoins() - coins, c.coins);
        EXPECT_EQ(profile.amountOfKeys() - keys, c.keys - price);
        const FreeRewardPopupData* popup = rewards.GetRewardPopupData();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->rewards.size(), 1u);
        // A bill that sets its own reward replaces the "before" marker with "shop_buy"; where no
        // popup is due, the marker must still be there.
        if (c.popup) {
            EXPECT_EQ(popup->rewards[0].rewardType, c.coins > 0 ? RewardType::Coins : RewardType::Keys);
            EXPECT_EQ(popup->rewards[0].number, c.coins > 0 ? c.coins : c.keys);
            EXPECT_EQ(popup->statistics, "shop_buy");
            EXPECT_TRUE(popup->awarded);
        } else {
            EXPECT_EQ(popup->statistics, "before");
        }
        if (c.fromSaveMe) {
            // The purchase popup and the offer closed, the revive sent.
            EXPECT_TRUE(ui->popupQueue().empty())
                << (ui->popupQueue().empty() ? "" : ui->popupQueue().front());
            EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
        }
        // A failed payment grants nothing.
        scene.game->PayResult(kFailed, c.bill);
        EXPECT_EQ(profile.amountOfKeys() - keys, c.keys - price);
        EXPECT_EQ(profile.amountOfCoins() - coins, c.coins);
    }
    // The monster bills below are ordinary purchases, so the save-me flag and the run's key count
    // are reset first.
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::ResetSaveMeForNewRun();

    MonsterCampaign();
    // The campaign must be running and the monster still locked, or the unlock checked below would
    // prove nothing.
    ASSERT_TRUE(scene.game->CheckRole());
    ASSERT_FALSE(profile.IsCharacterTypeUnlock(Type::monster));
    scene.game->QueuePopup("22");
    ui->CloseAllPopups();
    // The monster's price is far above 1: the unlock shown is an unlock given.
    const Characters::Model* monster = Characters::Find(Type::monster);
    ASSERT_NE(monster, nullptr);
    // With a price above 1, a single collected piece could not unlock the monster, so the unlock
    // has to come from the bill.
    ASSERT_GT(monster->Price, 1);
    scene.game->PayResult(kSuccess, 6);
    EXPECT_TRUE(profile.IsCharacterTypeUnlock(Type::monster));
    // The monster is already owned at this point, so the amount collected has to stay put when
    // bill 2 is paid as well.
    const int collected = profile.GetCollectedAmount(Type::monster);
    scene.game->PayResult(kSuccess, 2);
    EXPECT_EQ(profile.GetCollectedAmount(Type::monster), collected);
}

TEST_F(GameServicesTest, AFailedSaveMeKeyBillSkipsTheReviveAndClosesBothPopupsForItsOwnIdOnly) {
    UIScreenController* ui = UIScreenController::Instance();
    ASSERT_NE(ui, nullptr);
    // Only the plain ids 5 and 12 end the offer when payment fails. 10005 and 10012 are compared
    // as they stand, without taking off 10000, and 7 is not one of the offer's key bills.
    const struct {
        int bill;
        bool skipped;
    } cases[] = {{5, true}, {12, true}, {10005, false}, {10012, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        // A row that is not skipped leaves both popups standing, so the queue is emptied before
        // the next pair is put up.
        ui->CloseAllPopups();
        PurchaseOverTheOffer(ui);
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
        const int keys = GameDataInfo::Instance().amountOfKeys();
        scene.game->PayResult(kFailed, c.bill);
        EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), keys);
        // An id above 10000 is read as its own bill only when paid.
        EXPECT_EQ(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME, !c.skipped);
        // Skipping removes the offer and the purchase popup together; otherwise both of them stay.
        EXPECT_EQ(ui->popupQueue().size(), c.skipped ? 0u : 2u);
    }
    // The last row, bill 7, leaves the flag set and two popups queued, which would leak into later
    // tests.
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    ui->CloseAllPopups();
}

TEST_F(GameServicesTest, TheEndOfAnAdClosesTheLoadingPopupByNameOnlyWhenItAskedForIt) {
    UIScreenController* ui = UIScreenController::Instance();
    ASSERT_NE(ui, nullptr);
    using Ad = VellSdk::AdEventType;
    // The event has to fit the ad type: reward events close the popup for a video and FullAdClosed
    // does so for an interstitial. The two crossed pairs leave it open.
    const struct {
        Ad event;
        int adType;
        bool closes;
    } cases[] = {
        {Ad::RewardAdShowFinished, VellSdk::ADTYPE_VIDEO, true},
        {Ad::RewardAdShowFailed, VellSdk::ADTYPE_VIDEO, true},
        {Ad::FullAdClosed, VellSdk::ADTYPE_INTERTITIAL, true},
        {Ad::FullAdClosed, VellSdk::ADTYPE_VIDEO, false},
        {Ad::RewardAdShowFinished, VellSdk::ADTYPE_INTERTITIAL, false},
    };
    for (const auto& c : cases) {
        // Each event is tried with and without a request, because the popup may have been opened
        // for something other than this ad.
        for (bool asked : {true, false}) {
            SCOPED_TRACE(static_cast<int>(c.event) * 10 + c.adType + (asked ? 100 : 0));
            ui->CloseAllPopups();
            ui->QueuePopup(VideoLoadingPopup::kName);
            ui->PushPopup(kOver);  // another popup over the loading popup
            scene.game->closePopupOnAdEvent = asked;
            scene.game->OnFreeReward(static_cast<int>(c.event), 1, "Default", c.adType);
            const bool closed = c.closes && asked;
            // The loading popup lies under another one, so closing whatever is on top would also
            // leave one entry; the name checks below tell the two apart.
            EXPECT_EQ(ui->popupQueue().size(), closed ? 1u : 2u);
            EXPECT_EQ(ui->IsPopupAlreadyQueued(VideoLoadingPopup::kName), !closed);
            EXPECT_EQ(ui->GetCurrentPopupName(), kOver) << "the popup over it stays";
            // The request is used up by the event that closes the popup. An event that does not
            // fit leaves it set, so a later fitting one can still close the popup.
            EXPECT_EQ(scene.game->closePopupOnAdEvent, asked && !c.closes);
        }
    }
    ui->CloseAllPopups();
}

TEST_F(GameServicesTest, TrialsLeftOnByAnEndedProcessAreUndoneAtTheNextStart) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The character and helmet worn before the trial, which the next start has to bring back.
    profile.SetCurrentCharacter(static_cast<int>(Type::slick));
    profile.SetCurrentHelmet(Helmets::HelmType::normal);
    scene.game->TestCharacter(static_cast<int>(Type::monster), 0);
    scene.game->TestHelmet(static_cast<int>(Helmets::HelmType::snowhelm));
    EXPECT_TRUE(scene.game->IsInTest());
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::snowhelm);
    // Writes the trial entries out, as the next start has only the saved settings to tell it that
    // a trial was on.
    PlayerPrefs::Save();

    // The process ends during the trial run; the next one starts its run controller afresh.
    Object::Destroy(scene.game->gameObject());
    // A frame runs so that the destroyed controller is gone before its successor is created.
    Frames(1);
    Game* next = GameObject::Create("Game")->AddComponent<Game>();
    // The new controller undoes the trial by the end of its first frame.
    Frames(1);
    EXPECT_FALSE(next->IsInTest());
    EXPECT_EQ(profile.currentCharacter(), static_cast<int>(Type::slick));
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::normal);
    // The default of 1 makes a missing entry fail too: the start must have written 0.
    EXPECT_EQ(PlayerPrefs::GetInt("isTestChar", 1), 0);
}

TEST_F(GameServicesTest, DamagedTrialEntriesLeftInTheSettingsAreLoggedAndNeverWorn) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Saved values to fall back on, with at least one unknown in each row. The first two rows
    // spoil both entries; the third keeps a known character, frank, beside an unknown helmet, so
    // one bad entry must not cost the good one.
    const struct {
        int character;
        int helmet;
    } cases[] = {{999, 12345}, {-3, -1}, {static_cast<int>(Type::frank), 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.character) + " " + std::to_string(c.helmet));
        profile.SetCurrentCharacter(static_cast<int>(Type::slick));
        profile.SetCurrentHelmet(Helmets::HelmType::normal);
        scene.game->TestCharacter(static_cast<int>(Type::monster), 0);
        scene.game->TestHelmet(static_cast<int>(Helmets::HelmType::snowhelm));
        // The process ends during the trial run, and the settings file is damaged meanwhile.
        PlayerPrefs::SetInt("preCharacter", c.character);
        PlayerPrefs::SetInt("preHelmet", c.helmet);
        PlayerPrefs::Save();
        Object::Destroy(scene.game->gameObject());
        Frames(1);
        // Drops earlier log lines, so that the catalogue message looked for below must come from
        // this row's start.
        Debug::ClearCaptured();
        // Stored back in the scene because the next row starts its trial through scene.game.
        scene.game = GameObject::Create("Game")->AddComponent<Game>();
        Frames(1);
        EXPECT_FALSE(scene.game->IsInTest());
        // The checks do not fix which character replaces an unknown one: it must be in the
        // catalogue and must not be the trial's monster.
        const auto worn = static_cast<Type>(profile.currentCharacter());
        EXPECT_NE(Characters::Find(worn), nullptr) << "character " << profile.currentCharacter();
        EXPECT_NE(worn, Type::monster) << "the trial character stays";
        if (Characters::Find(static_cast<Type>(c.character)) != nullptr)
            EXPECT_EQ(profile.currentCharacter(), c.character) << "a known character is taken back";
        // For the helmet, notset is accepted as well as any catalogue entry.
        EXPECT_TRUE(profile.currentHelmet() == Helmets::HelmType::notset ||
                    Helmets::Find(profile.currentHelmet()) != nullptr)
            << "helmet " << static_cast<int>(profile.currentHelmet());
        EXPECT_NE(profile.currentHelmet(), Helmets::HelmType::snowhelm) << "the trial helmet stays";
        EXPECT_TRUE(Logged("is not in the catalogue"));
    }
}

TEST_F(GameServicesTest, TheRemoteCharacterSaleIsOfferedOnlyWhenItParsesAndANewSaleRestartsItsVideos) {
    // A remote sale text, whether it should be offered, and the watched-video count left from a
    // start of 3. The first row ends on the stored date, 2024-08-23, and keeps 3; the second ends
    // on 2024-09-30 and drops to 0. An unknown role or type is refused and keeps 3, although its
    // end date is new too.
    const struct {
        const char* remote;
        bool offered;
        int videosAfter;
    } cases[] = {
        // A sale already seen keeps its watched videos; a new end date starts them again.
        {R"({"role":"football","price":175,"type":"coins","off":0.65,"video":7,)"
         R"("start_date":"2024-01-12","end_date":"2024-08-23"})",
         true, 3},
        {R"({"role":"football","price":175,"type":"coins","off":0.65,"video":7,)"
         R"("start_date":"2024-01-12","end_date":"2024-09-30"})",
         true, 0},
        {R"({"role":"nobody","type":"coins","end_date":"2024-10-01"})", false, 3},
        {R"({"role":"football","type":"cash","end_date":"2024-10-01"})", false, 3},
        {"", false, 3},
    };
    VellSdk::Instance().Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        // Seeded in each row, since an accepted sale overwrites the stored end date and may reset
        // the count.
        PlayerPrefs::SetString("CharacterSpecialsPackLastEndTime", DateTime(2024, 8, 23, 0, 0, 0).ToString());
        PlayerPrefs::SetInt("CharSpecialsPopupVideoWatchTimes", 3);
        platform::SimulatedDevice::Instance().SetRemoteConfig("role_sale", c.remote);
        // A fresh controller per row keeps a sale accepted earlier from answering for this one.
        // The config is set before it is created.
        Object::Destroy(scene.game->gameObject());
        Frames(1);
        scene.game = GameObject::Create("Game")->AddComponent<Game>();
        // Asked straight after creation, with no frame run, so the sale has to be available by the
        // time this call returns.
        EXPECT_EQ(scene.game->CanGetRemoteConfigCharacterSales(), c.offered);
        EXPECT_EQ(PlayerPrefs::GetInt("CharSpecialsPopupVideoWatchTimes"), c.videosAfter);
        // The remaining checks read the parsed sale, which is only expected for an offered row.
        if (!c.offered) continue;
        ASSERT_NE(scene.game->GetCharacterSpecialsInfo(), nullptr);
        const CharacterSpecialsInfo& sale = *scene.game->GetCharacterSpecialsInfo();
        EXPECT_EQ(sale.characterType, Type::football);
        EXPECT_EQ(sale.unlockType, Characters::UnlockType::coins);
        EXPECT_EQ(sale.price, 175);
        EXPECT_FLOAT_EQ(sale.discount, 0.65f);
        EXPECT_EQ(sale.videocount, 7);
        // The accepted sale's end date is now the stored one, in the same text form, so the same
        // sale met again counts as already seen.
        EXPECT_EQ(PlayerPrefs::GetString("CharacterSpecialsPackLastEndTime"), sale.end_date.ToString());
    }
}

}  // namespace
