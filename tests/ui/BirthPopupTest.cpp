/*
 * Turns the birth-year wheel by arrows and drags and checks which year stands in the centre and
 * when it can be confirmed. The wheel's range hangs on the fixed clock, and a centre year of 0 is
 * the blank, which cannot be confirmed. A step takes several frames, in which a further step is
 * dropped, so Turn waits before it reads the year.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/lang/DateTime.h"
#include "engine/math/Vector2.h"
#include "ui/UiFixture.h"
#include "ui/screens/birth/YearList.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "UIRoot/PopupCanvas/BirthPopup/Panel/";

struct BirthPopupTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    YearList* wheel = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        // Set before the popup opens, since the wheel's range is the current year and the 100
        // before it: 1926 to 2026.
        Clock::SetFixedUtc(DateTime(2026, 6, 1, 12, 0, 0));
        ui->PushPopup("BirthPopup");
        Frames(1);
        wheel = probe.Find(std::string(kPanel) + "Wheel")->GetComponent<YearList>();
        ASSERT_NE(wheel, nullptr);
    }
    // Taps an arrow and lets the wheel settle; returns the centre year.
    int Turn(const char* arrow) {
        EXPECT_TRUE(probe.Click(std::string(kPanel) + arrow));
        Frames(20);
        return wheel->CenterYear();
    }
    bool ConfirmReady() const { return probe.IsInteractable(std::string(kPanel) + "Confirm"); }
};

TEST_F(BirthPopupTest, TheWheelRunsThroughTheLastCenturyWithABlankAndWrapsBothWays) {
    EXPECT_EQ(wheel->minYear, 1926);
    EXPECT_EQ(wheel->maxYear, 2026);
    EXPECT_EQ(wheel->CenterYear(), 0);
    EXPECT_FALSE(ConfirmReady()) << "the wheel has to be turned once";

    // Toward later years: 2000 .. 2026, 1926 .. 1999, the blank, 2000 again.
    std::vector<int> later;
    // The blank sits between 1999 and 2000, so the list starts at 2000 and passes from 2026
    // straight to 1926.
    for (int y = 2000; y <= 2026; ++y)
        later.push_back(y);
    for (int y = 1926; y <= 1999; ++y)
        later.push_back(y);
    later.push_back(0);
    later.push_back(2000);
    for (size_t i = 0; i < later.size(); ++i) {
        ASSERT_EQ(Turn("Up"), later[i]) << "step " << i;
        ASSERT_EQ(ConfirmReady(), later[i] != 0) << "grey exactly on the blank, step " << i;
    }

    // Back toward earlier years the same entries come in reverse.
    for (size_t i = later.size() - 1; i-- > 0;)
        ASSERT_EQ(Turn("Down"), later[i]) << "back to entry " << i;
    // The loop above ends on 2000, the first entry, so these two steps go back over the blank to
    // 1999.
    EXPECT_EQ(Turn("Down"), 0);
    EXPECT_EQ(Turn("Down"), 1999);
}

TEST_F(BirthPopupTest, ASecondStepWaitsForTheFirstAndADragMustPassTheThreshold) {
    ASSERT_TRUE(probe.Click(std::string(kPanel) + "Up"));
    ASSERT_TRUE(probe.Click(std::string(kPanel) + "Up"));
    Frames(20);
    EXPECT_EQ(wheel->CenterYear(), 2000) << "the second tap came while the items moved";

    // The first drag after a press only starts the drag; then 10 a frame does not step, 11 does.
    const Vector2 wheelAt = probe.ScreenCenter(std::string(kPanel) + "Wheel");
    struct Case {
        float perFrame;
        int centre;
    };
    // Moves of 10 add up to far more than 11 and still do not step, so the threshold is per frame
    // and not a sum. With -11 the wheel goes on by a single year, to 2001, although several moves
    // pass the threshold.
    for (const Case c : {Case{10.0f, 2000}, Case{-11.0f, 2001}}) {
        probe.DragFrom(wheelAt, Vector2(c.perFrame * 6.0f, 0.0f), 6);
        Frames(20);
        EXPECT_EQ(wheel->CenterYear(), c.centre) << c.perFrame;
    }
}

TEST_F(BirthPopupTest, ConfirmingKeepsTheYearAndOpensTheMainMenu) {
    ASSERT_TRUE(probe.Click(std::string(kPanel) + "Confirm"));
    EXPECT_EQ(GameDataInfo::Instance().BirthYear(), 0) << "nothing is kept while the blank shows";
    // Down from the blank gives 1999, then 1998.
    Turn("Down");
    Turn("Down");
    ASSERT_EQ(wheel->CenterYear(), 1998);
    ASSERT_TRUE(probe.Click(std::string(kPanel) + "Confirm"));
    Frames(2);
    EXPECT_EQ(GameDataInfo::Instance().BirthYear(), 1998);
    EXPECT_EQ(ui->GetTopScreenName(), "FrontUI");
}

}  // namespace
