/*
 * Follows the popup's life from fade-in to hiding by stepping frames of a sixtieth of a second and
 * reading the alpha of its shade and panel. The tests cover a paused game, another popup on top
 * and a fade longer than the display time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "online/ui/NoNetworkPopup.h"
#include "support/UiProbe.h"
#include "ui/UiFixture.h"
#include "ui/widgets/TweenAlpha.h"

namespace {

struct NoNetworkPopupTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    const char* shade = "UIRoot/PopupCanvas/NoNetworkPopup/Shade";
    const char* panel = "UIRoot/PopupCanvas/NoNetworkPopup/Panel";
    // Tells whether the entry is still queued. That ends when closing begins, while the object
    // stays active until it has faded out.
    bool Up() const { return ui->IsPopupAlreadyQueued(NoNetworkPopup::kName); }
};

TEST_F(NoNetworkPopupTest, ItFadesInAndClosesItselfAfterOneAndAHalfRealSecondsEvenWhenPaused) {
    engine::Time::SetTimeScale(0.0f);
    ui->PushPopup(NoNetworkPopup::kName);
    Frames(9);  // 0.15 s: halfway through the fade
    // The shade goes from 0.1 to 0.8, so halfway it is near 0.45.
    EXPECT_NEAR(probe.GetAlpha(shade), 0.1f + 0.7f * 0.5f, 0.03f);
    const float half = probe.GetAlpha(panel);
    EXPECT_TRUE(half > 0.2f && half < 0.8f) << "the panel's tween is fading it in: " << half;
    // 69 frames in all, 1.15 s: fully shown, but not yet due to close.
    Frames(60);
    EXPECT_NEAR(probe.GetAlpha(shade), 0.8f, 0.001f);
    EXPECT_NEAR(probe.GetAlpha(panel), 1.0f, 0.001f);
    EXPECT_TRUE(Up());
    Frames(22);  // 1.52 s
    EXPECT_FALSE(Up());
    // The fade-out, on real time too, then the popup hides.
    Frames(30);
    EXPECT_FALSE(ui->GetScreenFromCache(NoNetworkPopup::kName)->isActive());
    EXPECT_EQ(ui->GetCurrentPopupName(), "");

    // Shown again, the panel starts from its tween's start and fades in once more.
    ui->PushPopup(NoNetworkPopup::kName);
    Frames(1);
    EXPECT_LT(probe.GetAlpha(panel), 0.2f);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(NoNetworkPopupTest, ItClosesItsOwnEntryWhenAnotherPopupCameOverIt) {
    ui->PushPopup(NoNetworkPopup::kName);
    Frames(30);
    ui->PushPopup("SaveMePopup");
    // 100 frames since the push, about 1.67 s.
    Frames(70);
    EXPECT_FALSE(Up());
    EXPECT_EQ(ui->GetCurrentPopupName(), "SaveMePopup");
}

TEST_F(NoNetworkPopupTest, AFadeLongerThanItsTimeClosesItRightAfterTheFade) {
    ui->PushPopup(NoNetworkPopup::kName);
    auto* popup = dynamic_cast<NoNetworkPopup*>(ui->GetScreenFromCache(NoNetworkPopup::kName));
    ASSERT_NE(popup, nullptr);
    ui->CloseAllPopups();
    // Lets the first showing fade out before the popup is pushed again.
    Frames(40);
    ASSERT_NE(popup->tweenAlpha, nullptr) << "the first alpha tween among the children";
    popup->tweenAlpha->duration = 2.0f;
    ui->PushPopup(NoNetworkPopup::kName);
    // 110 frames are 1.83 s, past the usual 1.5 s but within the 2 s fade. Twelve more make 2.03
    // s.
    Frames(110);
    EXPECT_TRUE(Up());
    Frames(12);
    EXPECT_FALSE(Up());
}

}  // namespace
