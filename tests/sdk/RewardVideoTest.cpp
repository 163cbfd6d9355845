/*
 * Follows rewarded videos from the button through the loading popup and the simulated ad to the
 * payout, along with the cooldowns, daily limits and menu objects around them. A typical test
 * queues an ad result on the device, clicks, and runs frames until the offer's grant count moves.
 * Asking for a video opens a show on the offer, and a finish with the matching id pays only while
 * that show is open. Two kinds of time are driven apart: the UTC clock moves only when a test
 * moves it, while the popups' own waits run on frames. Rewards pass through FreeRewardManager,
 * whose data the reward popup shows and, unless they are already awarded, pays out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "meta/FreeRewardManager.h"
#include "run/Game.h"
#include "run/LoadScene.h"
#include "sdk/BoxVideoPopup.h"
#include "sdk/Bubble.h"
#include "sdk/BuddlePopup.h"
#include "sdk/FreeViewBox.h"
#include "sdk/FreeViewButton.h"
#include "sdk/RewardAdOffer.h"
#include "sdk/SdkFixture.h"
#include "sdk/VideoLoadingPopup.h"
#include "sdk/VideoLoadingUi.h"
#include "sdk/WatchFreeViewPopup.h"
#include "sdk/WatchFreeViewSystem.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;
using platform::AdResult;

namespace {

constexpr const char* kRewardPopup = "GetFreeRewardPopup";

struct RewardVideoTest : sdktest::SdkFixture {
    void SetUp() override {
        SdkFixture::SetUp();
        // A fixed noon in UTC gives tests that count days or cooldowns a known start, since frames
        // alone don't move this clock.
        Clock::SetFixedUtc(DateTime(2024, 5, 6, 12, 0, 0));
    }
    BoxVideoPopup* OpenBox() {
        ui->PushPopup(BoxVideoPopup::kName);
        Frames(1);
        return Popup<BoxVideoPopup>(BoxVideoPopup::kName);
    }
    bool LoadingUp() const { return ui->IsPopupAlreadyQueued(VideoLoadingPopup::kName); }
    // Posts the device's reward event directly, with the offer's id as the middle field, so a test
    // can send a repeated, late or unasked finish without playing a video. The two frames let the
    // event reach its listeners.
    void Finish(int id) {
        device().Post("onReceiveReward", "0|" + std::to_string(id) + "|default");
        Frames(2);
    }
};

TEST_F(RewardVideoTest, AVideoGrantsOncePerShowToTheOfferThatAskedForIt) {
    GameDataInfo& profile = GameDataInfo::Instance();
    BoxVideoPopup* box = OpenBox();
    ASSERT_NE(box, nullptr);
    device().QueueRewardAd({AdResult::Finished, 30});
    ASSERT_TRUE(probe.Click(PopupPath(BoxVideoPopup::kName, "Panel/VideoCoin")));
    EXPECT_TRUE(LoadingUp());
    // The loading popup asks for the video a few frames after it shows, with the offer's id.
    ASSERT_TRUE(FramesUntil([&] { return device().CallCount("showRewardAd") == 1; }, 60));
    EXPECT_EQ(device().calls().back().args, (platform::NativeSdk::Args{"default", BoxVideoPopup::kRewardId}));
    // The run controller closes the loading popup, the top one, on the end.
    ASSERT_TRUE(FramesUntil([&] { return box->offer().grants() == 1; }, 40));
    EXPECT_FALSE(LoadingUp());
    // The reward popup comes over the video screen.
    EXPECT_EQ(ui->GetCurrentPopupName(), kRewardPopup);
    EXPECT_EQ(profile.DayFreeVideoGetCoinAmount(), 7);
    // The coin video has paid, so the key video is next in turn.
    EXPECT_TRUE(profile.boxVideoGem());
    ASSERT_NE(FreeRewardManager::Instance().GetRewardPopupData(), nullptr);

    // The same finish again, another offer's finish and a finish nobody asked for grant nothing.
    Finish(BoxVideoPopup::kRewardId);
    Finish(BuddlePopup::kRewardId);
    EXPECT_EQ(box->offer().grants(), 1);
    EXPECT_EQ(profile.DayFreeVideoGetCoinAmount(), 7);
}

TEST_F(RewardVideoTest, AFailureLeavesTheShowOpenAndALateFinishStillPays) {
    GameDataInfo& profile = GameDataInfo::Instance();
    BoxVideoPopup* box = OpenBox();
    device().QueueRewardAd({AdResult::Failed, 5});
    ASSERT_TRUE(probe.Click(PopupPath(BoxVideoPopup::kName, "Panel/VideoCoin")));
    ASSERT_TRUE(FramesUntil([&] { return !LoadingUp(); }, 120));
    EXPECT_EQ(box->offer().grants(), 0);
    // A failure doesn't close the show, so a finish that comes later still finds it open. The
    // payment is what closes it, which is why the first Finish below pays and the second doesn't.
    EXPECT_TRUE(box->offer().showOpen());
    // The player leaves the popup; the currency offer still hears its late finish.
    ui->CloseActivePopup(BoxVideoPopup::kName);
    Frames(2);
    ASSERT_FALSE(box->isActive());
    Finish(BoxVideoPopup::kRewardId);
    EXPECT_EQ(box->offer().grants(), 1);
    EXPECT_EQ(profile.DayFreeVideoGetCoinAmount(), 7);
    Finish(BoxVideoPopup::kRewardId);
    EXPECT_EQ(box->offer().grants(), 1);
}

TEST_F(RewardVideoTest, TheLoadingPopupClosesItselfByNameAfterItsLimitAndTimeScaleZeroHoldsIt) {
    BoxVideoPopup* box = OpenBox();
    device().QueueRewardAd({AdResult::Shown, 1});  // the video never reports back
    engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(probe.Click(PopupPath(BoxVideoPopup::kName, "Panel/VideoCoin")));
    // At time scale 0 these 300 frames add no game time, so neither the short delay before the ad
    // nor the popup's own limit moves on. At normal speed the ad would have been asked for within
    // the first 60.
    Frames(300);
    EXPECT_EQ(device().CallCount("showRewardAd"), 0);
    EXPECT_TRUE(LoadingUp());
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return device().CallCount("showRewardAd") == 1; }, 60));
    // Another popup comes over it; the limit closes the loading popup, not the one on top.
    ui->PushPopup(WatchFreeViewPopup::kName);
    // The two waits bracket the limit. After 1700 frames, about 28.3 s, the popup must still be
    // up, and within 120 more, about 30.3 s in all, it must be gone.
    EXPECT_FALSE(FramesUntil([&] { return !LoadingUp(); }, 1700));
    ASSERT_TRUE(FramesUntil([&] { return !LoadingUp(); }, 120));
    EXPECT_EQ(ui->GetCurrentPopupName(), WatchFreeViewPopup::kName);
    // The run controller closes the top popup when an ad ends. With the loading popup already gone
    // this has to be off, or the late finish below would close the popup that now lies on top.
    EXPECT_FALSE(game->closePopupOnAdEvent);
    // A finish after the close still pays.
    Finish(BoxVideoPopup::kRewardId);
    EXPECT_EQ(box->offer().grants(), 1);
}

TEST_F(RewardVideoTest, OffersSharingAnIdPayOnlyTheOneThatOpenedTheShow) {
    int paidA = 0;
    int paidB = 0;
    // Both offers carry id 5, so the id in the event can't tell them apart. The second argument
    // says whether an offer goes on listening once its screen is gone; the revive offer below
    // passes false.
    RewardAdOffer a(5, true);
    RewardAdOffer b(5, true);
    a.Enable([&](VellSdk::AdEventType, int, const std::string&, int) { ++paidA; });
    b.Enable([&](VellSdk::AdEventType, int, const std::string&, int) { ++paidB; });
    device().QueueRewardAd({AdResult::Finished, 10});
    // Only this offer opens a show. The other one is enabled and hears the same finish, but with
    // no open show of its own it must not pay.
    ASSERT_TRUE(a.Request("click_video_double_coins"));
    ASSERT_TRUE(FramesUntil([&] { return paidA == 1; }, 120));
    Finish(5);
    EXPECT_EQ(paidA, 1);
    EXPECT_EQ(paidB, 0);
    // An offer whose reward needs its screen stops listening when the screen goes.
    int revived = 0;
    RewardAdOffer revive(3, false);
    revive.Enable([&](VellSdk::AdEventType, int, const std::string&, int) { ++revived; });
    // Marks the show as open without a loading popup or a video. The finish would pay now, so
    // Disable is the only thing that can stop it.
    revive.Opened();
    revive.Disable();
    Finish(3);
    EXPECT_EQ(revived, 0);
}

TEST_F(RewardVideoTest, TheRoadStopsWithoutNetworkOrWithoutAVideo) {
    RewardAdOffer offer(25, true);
    // No payout callback is needed, as neither request below gets as far as a video.
    offer.Enable(nullptr);
    device().SetNetwork(false);
    EXPECT_FALSE(offer.Request("click_video_role_diamond"));
    EXPECT_EQ(ui->GetCurrentPopupName(), "NoNetworkPopup");
    ui->CloseAllPopups();
    Frames(30);
    device().SetNetwork(true);
    device().config().rewardAd.available = false;
    // With a network but no video the player gets a notice and not a popup. No show is opened
    // either, so a stray finish would have nothing to pay.
    EXPECT_FALSE(offer.Request("click_video_role_diamond"));
    EXPECT_TRUE(NoticeUp());
    EXPECT_FALSE(LoadingUp());
    EXPECT_FALSE(offer.showOpen());
}

TEST_F(RewardVideoTest, TheLoadingPanelGivesUpAfterThreeSecondsOnItsOwnPopup) {
    ui->PushPopup(WatchFreeViewPopup::kName);
    Frames(1);
    UIBaseScreen* popup = ui->GetScreenFromCache(WatchFreeViewPopup::kName);
    // The panel hangs under the free-view popup, which makes that popup the one it has to close.
    // Another popup is then pushed on top, so closing whatever is topmost would fail the test.
    engine::GameObject* panel = engine::GameObject::Create("LoadingPanel", popup->transform());
    panel->AddComponent<VideoLoadingUi>();
    ui->PushPopup(BuddlePopup::kName);
    // At 60 frames a second, 170 frames are about 2.8 s and the 20 that follow bring it to about
    // 3.2 s, so the limit of 3 s falls between the two checks.
    Frames(170);
    EXPECT_TRUE(ui->IsPopupAlreadyQueued(WatchFreeViewPopup::kName));
    Frames(20);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued(WatchFreeViewPopup::kName));
    EXPECT_EQ(ui->GetCurrentPopupName(), BuddlePopup::kName);
    EXPECT_TRUE(NoticeUp());
}

TEST_F(RewardVideoTest, CooldownsCountDownAndAreReadBackAtTheNextStart) {
    WatchFreeViewSystem& cooldowns = WatchFreeViewSystem::Instance();
    // A cooldown that was never started counts as over.
    EXPECT_TRUE(cooldowns.IsCoolingDownOver(0));
    cooldowns.SetFreeTime(0);
    Clock::Advance(TimeSpan::FromSeconds(45));
    EXPECT_FALSE(cooldowns.IsCoolingDownOver(0));
    // A cooldown lasts 120 s. After 45 of them 75 are left, shown as 01:15.
    EXPECT_EQ(cooldowns.GetCoolingDownTime(0), "01:15");
    engine::Engine::SetApplicationPaused(true);  // the settings store is written
    // A restart: the stored cooldown goes on.
    const DateTime now = Clock::UtcNow();
    // The reset drops the engine's state, so the data path and the clock are set again afterwards.
    // With the same store and the same moment, the new start must find the same 75 s left. The
    // time has to be read before the reset.
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    Clock::SetFixedUtc(now);
    EXPECT_FALSE(WatchFreeViewSystem::Instance().IsCoolingDownOver(0));
    EXPECT_TRUE(WatchFreeViewSystem::Instance().IsCoolingDownOver(1));
    // One second more than the 75 that were left.
    Clock::Advance(TimeSpan::FromSeconds(76));
    EXPECT_TRUE(WatchFreeViewSystem::Instance().IsCoolingDownOver(0));
    // A damaged cooldown is over; one further ahead than a cooldown reaches is held to 120 s.
    engine::PlayerPrefs::SetString("GiftNextTimeStr", "soon");
    // Cooldown 1 is read from this key and cooldown 0 from the one above, so a damaged value and
    // one too far ahead are tested in the same start.
    engine::PlayerPrefs::SetString("CoinboxNextFreeTimeStr", Clock::UtcNow().AddDays(3).ToString());
    // Saved by hand, because this restart comes without the pause that wrote the store the first
    // time.
    engine::PlayerPrefs::Save();
    const DateTime later = Clock::UtcNow();
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    Clock::SetFixedUtc(later);
    EXPECT_TRUE(WatchFreeViewSystem::Instance().IsCoolingDownOver(0));
    EXPECT_EQ(WatchFreeViewSystem::Instance().GetCoolingDownTime(1), "02:00");
}

TEST_F(RewardVideoTest, TheOnlineRewardClaimsByTheDaysIndexAndAlternatesItsVideo) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.StartBoxVideo(0);  // no wait on this test's clock
    BoxVideoPopup* box = OpenBox();
    ASSERT_GE(box->freeCoinsNum.size(), 5u);
    const std::string coins = PopupPath(BoxVideoPopup::kName, "Panel/FreeCoins");
    // Six claims run over five entries: the index goes up by one with each claim and then stays at
    // 4, so the sixth claim pays the same entry as the fifth.
    const int expectedIndex[] = {0, 1, 2, 3, 4, 4};
    for (int claim = 0; claim < 6; ++claim) {
        SCOPED_TRACE(claim);
        EXPECT_EQ(box->ClaimIndex(), expectedIndex[claim]);
        ASSERT_TRUE(probe.Click(coins));
        const FreeRewardPopupData* reward = FreeRewardManager::Instance().GetRewardPopupData();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->rewards[0].number, box->freeCoinsNum[static_cast<size_t>(expectedIndex[claim])]);
        // The reward popup shows the claim; Get takes it.
        Frames(1);
        ASSERT_TRUE(probe.Click(PopupPath(kRewardPopup, "Panel/Get")));
        // While the wait runs the coin button is gone and a claim is ignored.
        Frames(1);
        EXPECT_FALSE(probe.Find(coins)->activeSelf());
        // Called past the button, which is hidden and can't be clicked, so it is the handler's own
        // check that has to refuse the claim.
        box->OnClickFreeCoins();
        // The day's count stops at 4, the last index: after the third claim it is 3, after the
        // fifth and sixth still 4. The refused call above must not have raised it.
        EXPECT_EQ(profile.TodyNumClickFreeCoins(), std::min(claim + 1, 4));
        // One minute past the wait that belongs to this claim's entry, so the button is back for
        // the next pass.
        Clock::Advance(
            TimeSpan::FromMinutes(box->freeCoinWaitTime[static_cast<size_t>(expectedIndex[claim])] + 1));
        Frames(1);
    }
    // An index past short arrays takes their last entry.
    box->freeCoinsNum = {7, 9};
    // The day's count is 4 by now but only two entries are left, so the index is held to 1.
    EXPECT_EQ(box->ClaimIndex(), 1);

    // The video pays 500 coins, then 3 keys, and the kind alternates.
    const int keys = profile.amountOfKeys();
    // One result for each of the two videos below, taken in the order they were queued.
    device().QueueRewardAd({AdResult::Finished, 5});
    device().QueueRewardAd({AdResult::Finished, 5});
    ASSERT_TRUE(probe.Click(PopupPath(BoxVideoPopup::kName, "Panel/VideoCoin")));
    ASSERT_TRUE(FramesUntil([&] { return box->offer().grants() == 1; }, 120));
    EXPECT_EQ(FreeRewardManager::Instance().GetRewardPopupData()->rewards[0].number, 500);
    EXPECT_TRUE(probe.Find(PopupPath(BoxVideoPopup::kName, "Panel/VideoGem"))->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return ui->GetCurrentPopupName() == kRewardPopup; }, 60));
    // The reward popup lies over the video popup and has to be taken away before the next video
    // button can be clicked.
    ASSERT_TRUE(probe.Click(PopupPath(kRewardPopup, "Panel/Get")));
    Frames(2);
    ASSERT_TRUE(probe.Click(PopupPath(BoxVideoPopup::kName, "Panel/VideoGem")));
    ASSERT_TRUE(FramesUntil([&] { return box->offer().grants() == 2; }, 120));
    EXPECT_TRUE(profile.boxVideoCoin());
    EXPECT_FALSE(profile.boxVideoGem());
    EXPECT_EQ(profile.amountOfKeys(), keys);  // the reward popup grants; the 3 keys wait in it
    const FreeRewardPopupData* gems = FreeRewardManager::Instance().GetRewardPopupData();
    EXPECT_EQ(gems->statistics, "from_online_reward_video");
    ASSERT_EQ(gems->rewards.size(), 1u);
    EXPECT_EQ(gems->rewards[0].rewardType, RewardType::Keys);
    EXPECT_EQ(gems->rewards[0].number, 3);
    EXPECT_TRUE(probe.Find(PopupPath(BoxVideoPopup::kName, "Panel/VideoCoin"))->activeSelf());
}

TEST_F(RewardVideoTest, TheBubbleAllowsFiveTapsAUtcDayAndRestsWhileItsCooldownRuns) {
    GameDataInfo::Instance().SetNumberOfRuns(2);
    ui->PushScreen("FrontUI");
    Frames(2);
    const std::string ball = "UIRoot/ScreenCanvas/FrontUI/BubbleArea/Bubble/Ball";
    Bubble* bubble = probe.Find("UIRoot/ScreenCanvas/FrontUI/BubbleArea/Bubble")->GetComponent<Bubble>();
    ASSERT_NE(bubble, nullptr);
    // The menu shows or hides the bubble whenever it takes the focus back, as after a popup.
    auto backToTheMenu = [&] {
        ui->PushPopup(WatchFreeViewPopup::kName);
        Frames(2);
        ui->CloseActivePopup(WatchFreeViewPopup::kName);
        Frames(2);
    };
    for (int tap = 0; tap < 5; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(bubble->IsAvailable());
        EXPECT_TRUE(probe.IsVisible(ball));
        // The tap itself uses up one of the day's five. The popup is closed again without a video,
        // and the bubble is still spent after the fifth.
        bubble->OnClick();
        EXPECT_EQ(ui->GetCurrentPopupName(), BuddlePopup::kName);
        ui->CloseActivePopup(BuddlePopup::kName);
        Frames(2);
    }
    EXPECT_FALSE(bubble->IsAvailable());
    Frames(2);
    EXPECT_FALSE(probe.IsVisible(ball));
    EXPECT_FALSE(bubble->enabled()) << "an inactive bubble stops moving";
    // The next UTC day (not the next local one) allows five again.
    Clock::SetTimeZoneOffsetMinutes(-300);
    // The clock stands at 12:00 UTC, so 11 hours lead to 23:00 on the same day and one more
    // reaches midnight. With the offset of -300 minutes it is only 19:00 local time then, so a
    // limit that went by the local day would still refuse.
    Clock::Advance(TimeSpan::FromHours(11));
    EXPECT_FALSE(bubble->IsAvailable());
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(bubble->IsAvailable());
    backToTheMenu();
    EXPECT_TRUE(probe.IsVisible(ball));
    // Its popup's video pays and starts the cooldown, which hides the bubble for 120 s.
    bubble->OnClick();
    BuddlePopup* popup = Popup<BuddlePopup>(BuddlePopup::kName);
    device().QueueRewardAd({AdResult::Finished, 5});
    ASSERT_TRUE(probe.Click(PopupPath(BuddlePopup::kName, "Panel/Video")));
    ASSERT_TRUE(FramesUntil([&] { return popup->offer().grants() == 1; }, 120));
    // The payout starts cooldown 0, the one that the bubble looks at.
    EXPECT_FALSE(WatchFreeViewSystem::Instance().IsCoolingDownOver(0));
    // Its reward popup comes over it; Get takes it away.
    ASSERT_TRUE(FramesUntil([&] { return ui->GetCurrentPopupName() == kRewardPopup; }, 60));
    ASSERT_TRUE(probe.Click(PopupPath(kRewardPopup, "Panel/Get")));
    Frames(2);
    ui->CloseActivePopup(BuddlePopup::kName);
    Frames(2);
    EXPECT_FALSE(probe.IsVisible(ball));
    // One second past the 120 s. Nothing has moved the clock since the video paid, so the whole
    // cooldown was still to run.
    Clock::Advance(TimeSpan::FromSeconds(121));
    backToTheMenu();
    EXPECT_TRUE(probe.IsVisible(ball));
}

TEST_F(RewardVideoTest, BeforeTheSecondRunTheBubbleStaysWhereItIs) {
    GameDataInfo::Instance().SetNumberOfRuns(1);
    ui->PushScreen("FrontUI");
    Frames(1);
    engine::GameObject* bubbleObject = probe.Find("UIRoot/ScreenCanvas/FrontUI/BubbleArea/Bubble");
    const engine::Vector3 start = bubbleObject->transform()->localPosition();
    Frames(60);
    EXPECT_EQ(bubbleObject->transform()->localPosition(), start);
    // The menu stays open while the count changes. The bubble has to notice the second run by
    // itself and start moving.
    GameDataInfo::Instance().SetNumberOfRuns(2);
    Frames(60);
    EXPECT_NE(bubbleObject->transform()->localPosition(), start);
    // Hiding has to stop the motion as well as the drawing, so both the position and the alpha are
    // checked below.
    bubbleObject->GetComponent<Bubble>()->Hide();
    const engine::Vector3 hidden = bubbleObject->transform()->localPosition();
    Frames(30);
    EXPECT_EQ(bubbleObject->transform()->localPosition(), hidden);
    EXPECT_EQ(probe.GetAlpha("UIRoot/ScreenCanvas/FrontUI/BubbleArea/Bubble"), 0.0f);
}

TEST_F(RewardVideoTest, TheFreeViewAndKeyOffersPayTheirRewards) {
    GameDataInfo& profile = GameDataInfo::Instance();
    ui->PushScreen("FrontUI");
    Frames(2);
    // The key video button shows only with a video ready; its video adds its keys at once.
    FreeViewButton* keyVideo =
        probe.Find("UIRoot/ScreenCanvas/FrontUI/KeyVideo")->GetComponent<FreeViewButton>();
    EXPECT_EQ(probe.GetAlpha("UIRoot/ScreenCanvas/FrontUI/KeyVideo"), 1.0f);
    const int keys = profile.amountOfKeys();
    device().QueueRewardAd({AdResult::Finished, 5});
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/KeyVideo"));
    ASSERT_TRUE(FramesUntil([&] { return keyVideo->offer().grants() == 1; }, 120));
    EXPECT_EQ(profile.amountOfKeys(), keys + keyVideo->rewardAmount);
    // The keys are already in the profile, and this flag tells the reward popup so. Without it Get
    // would add them a second time, which the count after the click would show.
    EXPECT_TRUE(FreeRewardManager::Instance().GetRewardPopupData()->awarded);
    // Its reward popup shows what was paid; Get takes it away.
    ASSERT_EQ(ui->GetCurrentPopupName(), kRewardPopup);
    ASSERT_TRUE(probe.Click(PopupPath(kRewardPopup, "Panel/Get")));
    Frames(2);
    EXPECT_EQ(profile.amountOfKeys(), keys + keyVideo->rewardAmount);

    // The free-view popup pays 800 coins or 2 keys, never both.
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/FreeView"));
    ASSERT_EQ(ui->GetCurrentPopupName(), WatchFreeViewPopup::kName);
    WatchFreeViewPopup* freeView = Popup<WatchFreeViewPopup>(WatchFreeViewPopup::kName);
    device().QueueRewardAd({AdResult::Finished, 5});
    ASSERT_TRUE(probe.Click(PopupPath(WatchFreeViewPopup::kName, "Panel/Video")));
    ASSERT_TRUE(FramesUntil([&] { return freeView->offer().grants() == 1; }, 120));
    const FreeRewardPopupData* reward = FreeRewardManager::Instance().GetRewardPopupData();
    ASSERT_EQ(reward->rewards.size(), 1u);
    const bool coins = reward->rewards[0].rewardType == RewardType::Coins && reward->rewards[0].number == 800;
    const bool gems = reward->rewards[0].rewardType == RewardType::Keys && reward->rewards[0].number == 2;
    // The popup may pay either kind, so the test takes both, and the inequality holds only when
    // exactly one of them matches.
    EXPECT_TRUE(coins != gems);
    // Its collect closes the free-view popup by name, even under another popup.
    ui->PushPopup(BuddlePopup::kName);
    // Runs the collect callback directly and not through the Get button, so that another popup can
    // lie on top at that moment.
    reward->getCallback();
    Frames(2);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued(WatchFreeViewPopup::kName));
    EXPECT_EQ(ui->GetCurrentPopupName(), BuddlePopup::kName);

    // Without a video the key button hides and takes no touch.
    device().config().rewardAd.available = false;
    // Leaving for another screen and coming back shows the menu anew, and the key button then
    // looks again for a video.
    ui->PushScreen("IngameUI");
    Frames(2);
    ui->PushScreen("FrontUI");
    Frames(2);
    EXPECT_EQ(probe.GetAlpha("UIRoot/ScreenCanvas/FrontUI/KeyVideo"), 0.0f);
}

TEST_F(RewardVideoTest, TheGiftBoxDropsAfterItsWaitOverTheBareMenuAndOpensTheOnlineReward) {
    // The box counts its wait only over the bare top menu, so the test first sets the state of a
    // player who has got there: tutorial done, loading finished and top menu reached.
    GameDataInfo::Instance().SetTutorialCompleted(true);
    LoadScene::finished = true;
    game->IsInTopMenu.SetValue(true);
    Frames(2);  // the start-up's cover, which the player taps through to the menu
    ui->PushScreen("FrontUI");
    Frames(1);
    engine::GameObject* boxObject = probe.Find("UIRoot/ScreenCanvas/FrontUI/GiftBox");
    FreeViewBox* box = boxObject->GetComponent<FreeViewBox>();
    const engine::Vector3 parked = boxObject->transform()->localPosition();
    // A popup over the menu holds the count.
    ui->PushPopup(WatchFreeViewPopup::kName);
    // Ten frames longer than the whole wait. If the popup didn't hold the count, the box would
    // drop here.
    Frames(static_cast<int>(box->wait * 60.0f) + 10);
    EXPECT_FALSE(box->shown);
    ui->CloseActivePopup(WatchFreeViewPopup::kName);
    // The wait still has to run almost in full from here, since the time under the popup didn't
    // count. Ten frames short of it the box is still up, and the next 15 carry it past.
    Frames(static_cast<int>(box->wait * 60.0f) - 10);
    EXPECT_FALSE(box->shown);
    Frames(15);
    ASSERT_TRUE(box->shown);
    // The object has made its full drop of kOutOfView as soon as it counts as shown, while the
    // fall clip is still playing.
    EXPECT_EQ(boxObject->transform()->localPosition().y, parked.y - FreeViewBox::kOutOfView);
    EXPECT_TRUE(box->anim->IsPlaying("Box_fall"));
    ASSERT_TRUE(FramesUntil([&] { return box->particles->isPlaying(); }, 60));  // the clip's event
    ASSERT_TRUE(FramesUntil([&] { return box->anim->IsPlaying("Prop_box_Alert"); }, 60));
    ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/GiftBox"));
    EXPECT_EQ(ui->GetCurrentPopupName(), BoxVideoPopup::kName);
    // A run's intro puts it out of view again, to drop once more in a later top menu.
    game->OnIntroRun.Invoke();
    EXPECT_FALSE(box->shown);
    EXPECT_EQ(boxObject->transform()->localPosition(), parked);
    EXPECT_FALSE(box->particles->isPlaying());
}

TEST_F(RewardVideoTest, AVideoButtonIsGreyAndUntouchableWithoutAVideoOrNetwork) {
    device().config().rewardAd.available = false;
    OpenBox();
    const std::string button = PopupPath(BoxVideoPopup::kName, "Panel/VideoCoin");
    EXPECT_FALSE(probe.IsInteractable(button));
    EXPECT_EQ(probe.GetColor(button + "/Label"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The click must not get through; a loading popup would give it away if it did.
    probe.Click(button);
    EXPECT_FALSE(LoadingUp());
    ui->CloseActivePopup(BoxVideoPopup::kName);
    Frames(2);
    // The popup is closed and opened again around this change, so the button's state is worked out
    // afresh with a video ready.
    device().config().rewardAd.available = true;
    OpenBox();
    EXPECT_TRUE(probe.IsInteractable(button));
    EXPECT_EQ(probe.GetColor(button + "/Label"), engine::Color::white());
}

}  // namespace
