#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "online/ui/NoNetworkPopup.h"
#include "support/UiProbe.h"
#include "ui/UiFixture.h"

namespace {

struct NoNetworkPopupTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    const char* shade = "UIRoot/PopupCanvas/NoNetworkPopup/Shade";
    bool Up() const { return ui->IsPopupAlreadyQueued(NoNetworkPopup::kName); }
};

TEST_F(NoNetworkPopupTest, ItFadesInAndClosesItselfAfterOneAndAHalfRealSecondsEvenWhenPaused) {
    engine::Time::SetTimeScale(0.0f);
    ui->PushPopup(NoNetworkPopup::kName);
    Frames(9);  // 0.15 s: halfway through the fade
    EXPECT_NEAR(probe.GetAlpha(shade), 0.1f + 0.7f * 0.5f, 0.03f);
    Frames(60);
    EXPECT_NEAR(probe.GetAlpha(shade), 0.8f, 0.001f);
    EXPECT_TRUE(Up());
    Frames(22);  // 1.52 s
    EXPECT_FALSE(Up());
    // The fade-out, on real time too, then the popup hides.
    Frames(30);
    EXPECT_FALSE(ui->GetScreenFromCache(NoNetworkPopup::kName)->isActive());
    EXPECT_EQ(ui->GetCurrentPopupName(), "");
}

TEST_F(NoNetworkPopupTest, ItClosesItsOwnEntryWhenAnotherPopupCameOverIt) {
    ui->PushPopup(NoNetworkPopup::kName);
    Frames(30);
    ui->PushPopup("SaveMePopup");
    Frames(70);
    EXPECT_FALSE(Up());
    EXPECT_EQ(ui->GetCurrentPopupName(), "SaveMePopup");
}

TEST_F(NoNetworkPopupTest, AFadeLongerThanItsTimeClosesItRightAfterTheFade) {
    ui->PushPopup(NoNetworkPopup::kName);
    auto* popup = dynamic_cast<NoNetworkPopup*>(ui->GetScreenFromCache(NoNetworkPopup::kName));
    ASSERT_NE(popup, nullptr);
    ui->CloseAllPopups();
    Frames(40);
    popup->fadeDuration = 2.0f;
    ui->PushPopup(NoNetworkPopup::kName);
    Frames(110);
    EXPECT_TRUE(Up());
    Frames(12);
    EXPECT_FALSE(Up());
}

}  // namespace
