/*
 * Drives the ad strategy with screen changes, ended runs and device messages, then checks the
 * calls recorded by the test device and the state left in the strategy, the profile and the UI.
 * Two kinds of time matter: frames add up the time spent in screens, while the fixed clock, moved
 * by hand, measures the spacing between ads. Remote config strings set on the device choose the
 * limits, so a test sets them before the call that depends on them. An interstitial may pass
 * through a loading popup first, so frames have to run before its device call is counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "meta/UIGuildNotify.h"
#include "online/services/ImageManager.h"
#include "run/BaseGameManager.h"
#include "sdk/AdStrategy.h"
#include "sdk/SdkFixture.h"
#include "sdk/VideoLoadingPopup.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

struct AdStrategyTest : sdktest::SdkFixture {
    AdStrategy* ads = nullptr;

    void SetUp() override {
        SdkFixture::SetUp();
        // The fixed clock does not follow the frames. A test that needs spacing to pass must call
        // Clock::Advance, and running frames alone leaves it unchanged.
        Clock::SetFixedUtc(DateTime(2024, 5, 6, 12, 0, 0));
        ads = AdStrategy::Instance();
        ASSERT_NE(ads, nullptr);
        engine::GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
        GameDataInfo::Instance().SetDialogueCompleted(true);
        // Spacing is measured from this moment until an ad is shown or a test sets another time.
        ads->lastShowAdTime = Clock::UtcNow();
    }
    // Interstitials shown so far (through the loading popup, as the remote switch says).
    int Interstitials() {
        // The device is asked for the ad only once the popup is done, so this runs up to 200
        // frames until it has left the queue. The count is a running total, not the number since
        // the last call.
        FramesUntil([&] { return !ui->IsPopupAlreadyQueued(VideoLoadingPopup::kName); }, 200);
        return device().CallCount("showFullAd");
    }
    // Raises only the screen-changed event; no screen is pushed, so the current screen of the UI
    // manager is not what the test names.
    void Screen(const std::string& name) { ui->OnChangedScreen.Invoke(name); }
    // Counts 60 frames to a second and rounds to the nearest frame: 20.0 s gives 1200 frames.
    void StayInGame(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(AdStrategyTest, TheStartAdWaitsForTheSecondLaunchAndTheBetweenScreensAdForItsMinuteAndSpacing) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetOpenAppCount(1);
    Screen("ChestScreen");
    Screen("FrontUI");
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_FALSE(ads->hasShowStartAd);

    // Second launch: the first return from the chest screen brings the start interstitial.
    profile.SetOpenAppCount(2);
    Screen("ChestScreen");
    StayInGame(20.0f);
    Screen("FrontUI");
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(game->lastShowAd, "interstitial_start20s");
    EXPECT_EQ(ads->lastAdType, AdStrategy::AdType::startAd);
    // Time in the three screens adds up; at 60 s the next return would bring the between-screens ad,
    // but the 30 s spacing from the start ad holds it back.
    Screen("HelmScreen");
    // Screen time is now 20 + 40 = 60 s, but the clock moves only by the 20 s below, which is
    // short of the 30 s spacing.
    StayInGame(40.0f);
    Clock::Advance(TimeSpan::FromSeconds(20));
    Screen("FrontUI");
    EXPECT_EQ(Interstitials(), 1);
    Screen("CharacterScreen");
    StayInGame(1.0f);
    // The clock now stands 20 + 11 = 31 s after the start ad, so the spacing no longer holds the
    // ad back.
    Clock::Advance(TimeSpan::FromSeconds(11));
    Screen("FrontUI");
    EXPECT_EQ(Interstitials(), 2);
    EXPECT_EQ(game->lastShowAd, "interstitial_betweenUI");
    // Showing the between-screens ad sets the collected screen time back to zero.
    EXPECT_EQ(ads->CurrentAdTime(), 0.0f);
    // The start ad comes once while the strategy lives; the next return needs a fresh minute.
    Screen("ChestScreen");
    StayInGame(30.0f);
    // 100 s satisfies the spacing with ease, so only the screen time, 30 s of the needed 60, can
    // hold the ad back.
    Clock::Advance(TimeSpan::FromSeconds(100));
    Screen("FrontUI");
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(AdStrategyTest, TheSpacingSwitchAndItsDefaults) {
    // The last ad must be of another kind than the one checked below, because a repeat of the same
    // kind skips the spacing.
    ads->lastAdType = AdStrategy::AdType::startAd;
    struct Case {
        const char* remote;
        double secondsSince;
        bool passes;
    };
    // The text is a switch and a number of seconds: "0,30" passes even at 0 s, and "1,10" passes
    // at 11 s. A text with one or three fields does not supply its own seconds: "1,2,3" still
    // refuses at 29 s, though its second field is 2. Seconds that are not a number impose no wait,
    // so "1,x" passes after 1 s.
    const Case cases[] = {
        {"0,30", 0, true}, {"1,30", 29, false}, {"1,30", 31, true}, {"1,10", 11, true},
        {"30", 29, false}, {"", 31, true},      {"1,x", 1, true},   {"1,2,3", 29, false},
    };
    for (const Case& c : cases) {
        device().SetRemoteConfig(AdStrategy::adIntervalCheckRemoteKey, c.remote);
        ads->lastShowAdTime = Clock::UtcNow() - TimeSpan::FromSeconds(c.secondsSince);
        EXPECT_EQ(ads->Check(AdStrategy::AdType::changeScreenAd), c.passes)
            << c.remote << " " << c.secondsSince;
    }
    // The same kind again, and game-over ads, never wait.
    device().SetRemoteConfig(AdStrategy::adIntervalCheckRemoteKey, "1,30");
    ads->lastShowAdTime = Clock::UtcNow();
    EXPECT_TRUE(ads->Check(AdStrategy::AdType::startAd));
    EXPECT_TRUE(ads->Check(AdStrategy::AdType::gameOverAd));
}

TEST_F(AdStrategyTest, TheEndlessGameOverAdNeedsARunLongerThanTheRemoteSeconds) {
    GameDataInfo& profile = GameDataInfo::Instance();
    device().SetRemoteConfig(AdStrategy::gameOverAdRemoteKey, "90");
    const int counted = profile.gameOverFullAdCount();
    // With a limit of 90, a run of 90.5 s is still too short and 91.2 s is enough. In whole
    // seconds 90 is not more than 90, but 91 is.
    mode->startTime = engine::Time::time() - 90.5f;
    ads->EndlessGameOverCustomAd();
    EXPECT_EQ(Interstitials(), 0);
    // Taken afresh from the current time, since frames may have run while the interstitials were
    // counted.
    mode->startTime = engine::Time::time() - 91.2f;
    ads->EndlessGameOverCustomAd();
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(profile.gameOverFullAdCount(), counted + 1);
    EXPECT_EQ(game->lastShowAd, "show_interstitial_endless");
    // Without the loading switch the interstitial is asked for at once.
    device().SetRemoteConfig("Show_video_inter_loading_config", "0");
    ads->EndlessGameOverCustomAd();
    EXPECT_FALSE(ui->IsPopupAlreadyQueued(VideoLoadingPopup::kName));
    // Read straight from the device with no frames run in between, which shows that the call was
    // made inside EndlessGameOverCustomAd. The start time set above still counts as a long enough
    // run.
    EXPECT_EQ(device().CallCount("showFullAd"), 2);
}

TEST_F(AdStrategyTest, WithAdsRemovedNothingShowsAndTheBackHomeAdStaysOff) {
    GameDataInfo::Instance().SetHasRemoveAds(true);
    // Start runs here by hand on a second strategy, after the flag is set, so that it sees ads as
    // removed from the beginning.
    engine::GameObject::Create("Ads2")->AddComponent<AdStrategy>()->Start();
    EXPECT_FALSE(VellSdk::Instance().BACK_HOME_AD_ENABLE);
    GameDataInfo::Instance().SetOpenAppCount(5);
    // Five launches and a 500 s run would otherwise be enough for the ads, leaving the removed-ads
    // flag as the reason none appears.
    mode->startTime = engine::Time::time() - 500.0f;
    ads->EndlessGameOverCustomAd();
    Screen("ChestScreen");
    Screen("FrontUI");
    ads->ShowNativeAd(false);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(device().CallCount("showNativeBanner"), 0);
}

TEST_F(AdStrategyTest, TheNativeAdIsLaidOutForTheScreensAspect) {
    struct Case {
        int width, height, x;
        const char* layout;
    };
    // The horizontal position and layout follow width over height: 0.75 takes config3-4 and about
    // 0.67 takes config2-3. A screen narrower than 9:16, such as 1080x2340 at 0.46, shares the
    // 9:16 entry.
    const Case cases[] = {{1080, 1920, 37, "config9-16"},
                          {1440, 1920, 157, "config3-4"},
                          {1280, 1920, 103, "config2-3"},
                          {1080, 2340, 37, "config9-16"}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, true);
        // Clearing makes the count of one belong to this case alone.
        device().ClearCalls();
        ads->ShowNativeAd(false);
        ASSERT_EQ(device().CallCount("showNativeBanner"), 1);
        EXPECT_EQ(device().calls().back().args, (platform::NativeSdk::Args{"loading1", c.x, 33, c.layout}))
            << c.width << "x" << c.height;
        EXPECT_FALSE(VellSdk::Instance().BACK_HOME_AD_ENABLE);
        // Closing turns the back-home ad on again, so the next case can show that opening the
        // native ad switches it off.
        ads->CloseNativeAd();
        EXPECT_TRUE(VellSdk::Instance().BACK_HOME_AD_ENABLE);
    }
}

TEST_F(AdStrategyTest, TheInRunScreenShowsTheBannerOnceAndMovesItsTopBelowIt) {
    // Pushes a real screen, because the test needs the Top object inside it.
    ui->PushScreen("IngameUI");
    Frames(2);
    EXPECT_TRUE(ads->BannerShowing());
    EXPECT_TRUE(device().bannerShowing());
    auto* top =
        dynamic_cast<engine::ui::RectTransform*>(probe.Find("UIRoot/ScreenCanvas/IngameUI/Top")->transform());
    EXPECT_EQ(top->anchoredPosition().y, -ui->bannerHeight);
    // Asking again while the banner is up must not reach the device a second time; closing twice
    // is likewise passed on once.
    ads->ShowBanner(VellSdk::POS_BANNER_MIDDLE_TOP);
    EXPECT_EQ(device().CallCount("showBanner"), 1);
    ads->CloseBanner();
    ads->CloseBanner();
    EXPECT_EQ(device().CallCount("closeBanner"), 1);
    // Offline, no banner is asked for and the top stays where it is.
    device().SetNetwork(false);
    // Put back by hand, so the zero checked at the end does not depend on where closing the banner
    // left it.
    top->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    // Leaving for another screen first makes the return to IngameUI a new screen change.
    ui->PushScreen("PauseUI");
    Frames(2);
    ui->PushScreen("IngameUI");
    Frames(2);
    EXPECT_FALSE(ads->BannerShowing());
    EXPECT_EQ(top->anchoredPosition().y, 0.0f);
}

TEST_F(AdStrategyTest, APromotionIconClickOpensItsPopupAndItsLinkTheStore) {
    device().Post("onDeliciousIconClicked",
                  R"({"filePath":"/nowhere.png","storeUrl":"market://details?id=x"})");
    Frames(2);
    EXPECT_EQ(ads->StoreUrl(), "market://details?id=x");
    // The picture path leads nowhere, yet the popup must still open, since its link works without
    // a picture.
    ASSERT_EQ(ui->GetCurrentPopupName(), "CrossRushPopup");
    ASSERT_TRUE(probe.Click(PopupPath("CrossRushPopup", "Open")));
    EXPECT_EQ(device().CallCount("getApp"), 1);
    Frames(2);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("CrossRushPopup"));
}

TEST_F(AdStrategyTest, ThePromotionPictureIsReadOnlyFromAFileOfAPicturesSize) {
    const std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(engine::Texture2D(4, 2));
    struct Case {
        const char* name;
        size_t padding;
        bool shown;
    };
    // The same picture, once with bytes after it past the largest picture: that file is not read.
    for (const Case& c :
         {Case{"huge.png", ImageManager::kMaxPictureBytes, false}, Case{"icon.png", 0, true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = engine::FileSystem::Join(data.path(), c.name);
        std::string bytes(png.begin(), png.end());
        // The added zero bytes follow a complete PNG, so the picture data is equally good in both
        // cases and only the file size differs.
        bytes.resize(png.size() + c.padding);
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(path, bytes));
        // Without this the message logged for the oversized file would still be found in the
        // second case, which expects none.
        engine::Debug::ClearCaptured();
        device().Post("onDeliciousIconClicked", R"({"filePath":")" + path + R"(","storeUrl":"market://x"})");
        Frames(2);
        ASSERT_EQ(ui->GetCurrentPopupName(), "CrossRushPopup");
        engine::GameObject* picture = probe.Find(PopupPath("CrossRushPopup", "Picture"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetComponent<engine::ui::RawImage>()->texture() != nullptr, c.shown);
        EXPECT_EQ(Logged("is not a picture file"), !c.shown);
        // Closed before the next round, so that the popup found there was opened by that round's
        // message.
        ui->CloseActivePopup("CrossRushPopup");
        Frames(2);
    }
}

}  // namespace
