/*
 * Drives the main menu and the frame around it as a player would: a screen or popup is pushed,
 * some frames pass, and texts, visibility and sizes are read back by object path. The menu code
 * takes much of its state from the shared GameDataInfo profile, so the tests write to that profile
 * directly, either before the menu shows or while it is up, depending on which update path is
 * being checked. Frame counts matter throughout: some effects must be there before the next frame,
 * while others are due only after a wait or a movement has run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue/Characters.h"
#include "core/profile/AttributeType.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "core/text/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/RectTransform.h"
#include "shop/CharacterScreenManager.h"
#include "track/Upgrades.h"
#include "ui/StandInTemplates.h"
#include "ui/UiFixture.h"
#include "ui/screens/AbilityPopup.h"
#include "ui/screens/BottomManager.h"
#include "ui/screens/SplashScaler.h"
#include "ui/screens/TutorialButton.h"

using namespace engine;

namespace {

struct MenuFrameTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    // Three frames let the pushed menu and its bars settle before a test reads them. Profile
    // values that the menu should pick up as it shows have to be set before this call.
    void ShowMenu() {
        ui->PushScreen("FrontUI");
        Frames(3);
    }
    // The bars sit under a canvas of their own, not under the screen that is showing, so their
    // paths stay the same whichever screen is on top.
    static std::string Bar(const std::string& path) { return "UIRoot/TopBottomCanvas/" + path; }
};

// Follows two fields through a change: lastID takes the tab being left as soon as the change is
// asked for, while currentID moves only when the wait is over. Here FrontUI is tab 2 and
// ChestScreen is tab 0.
TEST_F(MenuFrameTest, ATabChangeCommitsAfterItsWaitAndTheSameTabDoesNothing) {
    ShowMenu();
    BottomManager* tabs = BottomManager::Instance();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentID, 2);
    EXPECT_EQ(probe.GetText(Bar("BottomPanel/SelectLabel")), Localization::Get("Tab_Main"));

    // No frame runs before the label is read again, so even a brief clearing of it would be
    // caught.
    ui->ShowTopBottom("FrontUI");
    EXPECT_EQ(probe.GetText(Bar("BottomPanel/SelectLabel")), Localization::Get("Tab_Main")) << "no change";

    ui->ShowTopBottom("ChestScreen");
    EXPECT_EQ(tabs->lastID, 2);
    // Six frames end inside the wait, where the label is blank and currentID is still 2.
    Frames(6);
    EXPECT_EQ(tabs->currentID, 2) << "during the wait the old tab counts as selected";
    EXPECT_TRUE(probe.GetText(Bar("BottomPanel/SelectLabel")).empty());
    // currentID is still 2, so this request matches the selected tab and is dropped. It does not
    // cancel the pending change either: 120 frames on, the chest tab is the selected one.
    ui->ShowTopBottom("FrontUI");
    EXPECT_EQ(tabs->lastID, 2) << "going to the tab that still counts as selected does nothing";
    Frames(120);
    EXPECT_EQ(tabs->currentID, 0);
    EXPECT_EQ(probe.GetText(Bar("BottomPanel/SelectLabel")), Localization::Get("Tab_Chest"));
    // The position is compared with the tab's own, not with fixed numbers, so the check holds if
    // the bar is laid out anew.
    auto* mark = dynamic_cast<ui::RectTransform*>(probe.Find(Bar("BottomPanel/Select"))->transform());
    auto* chest = dynamic_cast<ui::RectTransform*>(probe.Find(Bar("BottomPanel/Tab0"))->transform());
    EXPECT_EQ(mark->anchoredPosition(), chest->anchoredPosition()) << "the marks sprang to the chest tab";
    auto* graphic =
        dynamic_cast<ui::RectTransform*>(probe.Find(Bar("BottomPanel/Tab0/Open/Graphic"))->transform());
    // The opened tab shows its graphic at this size once the change is complete.
    EXPECT_EQ(graphic->sizeDelta(), Vector2(240.0f, 120.0f));
}

TEST_F(MenuFrameTest, TabsUnlockByTheGuideAndTheChestBadgeNeedsAChest) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Set before the menu shows, so that the locks are worked out for a player without runs.
    profile.SetNumberOfRuns(0);
    ShowMenu();
    const std::string tab = "BottomPanel/Tab";
    EXPECT_TRUE(probe.IsVisible(Bar(tab + "1/Lock"))) << "the character tab waits for a second run";
    EXPECT_TRUE(probe.IsVisible(Bar(tab + "4/Lock"))) << "the puzzle tab waits for the tutorial";
    EXPECT_FALSE(probe.IsVisible(Bar(tab + "0/Lock")));
    EXPECT_FALSE(probe.IsVisible(Bar(tab + "3/Lock")));
    EXPECT_FALSE(probe.IsVisible(Bar("BottomPanel/ChestBadge"))) << "no silver chest in stock";

    // Two runs satisfy the character tab and the tutorial flag the puzzle tab. The badge has two
    // conditions of its own, stock and time: one chest is in stock here, but its 30 minutes have
    // not passed.
    profile.SetNumberOfRuns(2);
    profile.SetTutorialCompleted(true);
    profile.IncreaseUpgradeAmount(PropType::sliverChest, 1);
    profile.StartOpenSliverChest(30);  // the next one opens in half an hour
    // Leaving for another screen and coming back makes the menu show again, after which the locks
    // are expected to match the changed profile.
    ui->PushScreen("IngameUI");
    Frames(2);
    ShowMenu();
    EXPECT_FALSE(probe.IsVisible(Bar(tab + "1/Lock")));
    EXPECT_FALSE(probe.IsVisible(Bar(tab + "4/Lock")));
    EXPECT_FALSE(probe.IsVisible(Bar("BottomPanel/ChestBadge"))) << "a chest in stock still waiting";
    // 31 minutes is just past the 30 of the wait. The menu is not shown again this time, so the
    // badge has to notice the passing of time while it is on screen.
    engine::Clock::SetFixedUtc(engine::Clock::UtcNow().AddMinutes(31));  // its wait is over
    Frames(1);
    EXPECT_TRUE(probe.IsVisible(Bar("BottomPanel/ChestBadge"))) << "a chest in stock that opens now";
}

TEST_F(MenuFrameTest, TheTopBarFollowsTheBalancesWhileItShows) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The coins are set before the menu shows and test the first fill. The keys are set afterwards
    // and read back without a frame in between, so the label must follow the change itself and not
    // a later refresh.
    profile.SetAmountOfCoins(1234);
    ShowMenu();
    EXPECT_EQ(probe.GetText(Bar("TopPanel/Coins/Amount")), "1234");
    profile.SetAmountOfKeys(17);
    EXPECT_EQ(probe.GetText(Bar("TopPanel/Keys/Amount")), "17");
    EXPECT_FALSE(probe.IsVisible(Bar("TopPanel/Restore")));
}

TEST_F(MenuFrameTest, ThePopUpListOpensAndOpensWhatItsEntryNames) {
    ShowMenu();
    EXPECT_FALSE(probe.IsVisible("UIRoot/ScreenCanvas/FrontUI/More/List"));
    // A failed click ends the test here, since the checks after it would say nothing about the
    // list.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/More/Home"));
    EXPECT_TRUE(probe.IsVisible("UIRoot/ScreenCanvas/FrontUI/More/List"));
    // Choosing an entry has two effects: the popup it names opens, and the list folds away.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/More/List/Rate"));
    Frames(1);
    EXPECT_FALSE(probe.IsVisible("UIRoot/ScreenCanvas/FrontUI/More/List"));
    EXPECT_EQ(ui->GetCurrentPopupName(), "RatePopup");
}

TEST_F(MenuFrameTest, TheCollapsiblePanelComesBackAsItWasLeft) {
    ShowMenu();
    const std::string panel = "UIRoot/ScreenCanvas/FrontUI/Panel/";
    EXPECT_FALSE(probe.IsVisible(panel + "Bg")) << "closed on a new profile";
    EXPECT_TRUE(probe.IsVisible(panel + "Tip"));
    // The click stores the open state in the profile at once, before any frame runs; the panel
    // itself is given forty frames to open.
    ASSERT_TRUE(probe.Click(panel + "Arrow"));
    EXPECT_TRUE(GameDataInfo::Instance().menuSliderShow());
    Frames(40);
    EXPECT_TRUE(probe.IsVisible(panel + "Bg"));
    EXPECT_FALSE(probe.IsVisible(panel + "Tip"));

    // The next start makes the menu anew: it opens as it was left.
    GameObject* again =
        Object::Instantiate(TemplateCache::Load("Prefabs/UGUI/Screens/FrontUI"), ui->screenAnchor);
    // The first menu is still there, so the copy needs its own name for the path to find it. Only
    // one frame passes, so the panel has to open from the stored state and cannot count on a click
    // or a long movement.
    again->SetName("FrontUI2");
    Frames(1);
    EXPECT_TRUE(probe.IsVisible("UIRoot/ScreenCanvas/FrontUI2/Panel/Bg"));
}

TEST_F(MenuFrameTest, TheAttributePopupShowsThisTierAndTheNextUntilTheTop) {
    // The upgrade table has to be loaded before Find can return the row that the expected texts
    // are built from.
    ASSERT_TRUE(Upgrades::LoadFile());
    // The tier below is asked for the character currently shown, so that character is chosen
    // first.
    CharacterScreenManager::Instance().SetCurrentShowCharacterType(Characters::CharacterType::slick);
    const Upgrade* magnet = Upgrades::Find(static_cast<int>(PropType::coinmagnet));
    ASSERT_NE(magnet, nullptr);
    GameDataInfo& profile = GameDataInfo::Instance();
    const int tier = profile.GetTiersOfCurrentShowCharacter(AttributeType::CM);
    // The popup is told which attribute to show through this static field, not through an
    // argument, so it must be set before the push.
    AbilityPopup::attributeType = AttributeType::CM;
    ui->PushPopup("AbilityPopup");
    Frames(1);
    const std::string panel = "UIRoot/PopupCanvas/AbilityPopup/Panel/";
    EXPECT_EQ(probe.GetText(panel + "Current"),
              Localization::Format("For_Seconds", magnet->GetDuration(tier)));
    // Both texts come from the same upgrade row: at tier t the first shows the duration of t and
    // the second that of t + 1.
    EXPECT_EQ(probe.GetText(panel + "Next"),
              Localization::Format("For_Seconds", magnet->GetDuration(tier + 1)));
    EXPECT_EQ(probe.GetText(panel + "NextTitle"), Localization::Get("Next_Level"));
    EXPECT_EQ(probe.GetText(panel + "Desc"), magnet->Description());

    // Raises the attribute to the maximum of the character's first attribute entry, where a tier t
    // + 1 no longer exists.
    profile.SetCurrentCharacterAttributeTier(
        Characters::CharacterType::slick, AttributeType::CM,
        Characters::Find(Characters::CharacterType::slick)->attributes[0].max);
    // The popup is closed and pushed again so that it shows itself with the new tier; the two
    // frames let the closing finish first.
    ui->ClosePopup("");
    Frames(2);
    ui->PushPopup("AbilityPopup");
    Frames(1);
    EXPECT_FALSE(probe.IsVisible(panel + "Next")) << "the top tier has no next";
    EXPECT_FALSE(probe.IsVisible(panel + "NextTitle"));
}

TEST_F(MenuFrameTest, GuideButtonsActByTheirPopupAndAlwaysClose) {
    using Type = TutorialButton::TutorialPopupType;
    // One button kind and its outcome: the popup that must be queued afterwards, or null if none
    // is expected, and the number of helmets the profile must gain.
    struct Case {
        Type type;
        const char* queued;
        int helmets;
    };
    // The last two rows expect no popup and no helmets, yet the guide popup must close for them as
    // well. The final row also leaves the log line checked after the loop.
    const Case cases[] = {{Type::Tasks1, "Task_popup", 0},
                          {Type::ChangeLogEndGame, "Task_popup", 0},
                          {Type::Helmets, "HelmetPopup", 3},
                          {Type::ChangeLog, nullptr, 0},
                          {Type::_notSet, nullptr, 0}};
    uitest::StandInTemplates templates;
    for (const char* name : {"GuidePopup", "Task_popup", "HelmetPopup"})
        templates.AddPopup(name);
    GameDataInfo& profile = GameDataInfo::Instance();
    for (const Case& c : cases) {
        // Rows share one controller, so each begins by emptying the queue and letting the closing
        // finish.
        ui->CloseAllPopups();
        Frames(2);
        ui->PushPopup("GuidePopup");
        Frames(1);
        // The object's name matters: the log line for an undefined type quotes it, and the last
        // check looks for "Ok".
        GameObject* ok = GameObject::Create("Ok", probe.Find("UIRoot/PopupCanvas/GuidePopup")->transform());
        auto* button = ok->AddComponent<TutorialButton>();
        button->tutorialType = c.type;
        // Helmets are counted as a difference because the rows share one profile. The three gained
        // in the Helmets row are still there in the rows after it, which expect a gain of 0.
        const int before = profile.GetUpgradeAmount(PropType::helmet);
        button->OnClick();
        Frames(2);
        EXPECT_FALSE(ui->IsPopupAlreadyQueued("GuidePopup")) << static_cast<int>(c.type);
        // For a null name the left side stops at the null test, so the name is not passed on and
        // false is compared with false.
        EXPECT_EQ(c.queued != nullptr && ui->IsPopupAlreadyQueued(c.queued), c.queued != nullptr);
        EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet) - before, c.helmets);
        // Takes the button away so that a later row cannot meet the one made for this row.
        Object::Destroy(ok);
    }
    EXPECT_TRUE(Logged("tutorialType was not defined in Ok"));
}

TEST_F(MenuFrameTest, TheSplashKeepsItsAspectOnceUnlessAskedAgain) {
    ui->PushScreen("CoverUI");
    Frames(2);
    GameObject* splash = probe.Find("UIRoot/ScreenCanvas/CoverUI/Background/Splash");
    auto* rect = dynamic_cast<ui::RectTransform*>(splash->transform());
    auto* scaler = splash->GetComponent<SplashScaler>();
    // The height follows from the width: 1080 x 1.775 gives 1917, rounded to a whole number.
    EXPECT_EQ(rect->sizeDelta().y, std::nearbyint(1080.0f * SplashScaler::Y_SCALE));
    struct Case {
        float width;
        float height;
    };
    // 1.775 x 2 = 3.55 gives 4; x 10 = 17.75 gives 18.
    for (const Case c : {Case{2.0f, 4.0f}, Case{10.0f, 18.0f}}) {
        // 5 is a height that neither width would be given by scaling, so if it is still there
        // after a frame, no scaling took place. In the second round this also shows that
        // repositionNow asks for one scaling only, as it was set in the round before.
        rect->SetSizeDelta(Vector2(c.width, 5.0f));
        Frames(1);
        EXPECT_EQ(rect->sizeDelta().y, 5.0f) << "scaled once already";
        scaler->repositionNow = true;
        Frames(1);
        EXPECT_EQ(rect->sizeDelta().y, c.height) << c.width;
    }
}

}  // namespace
