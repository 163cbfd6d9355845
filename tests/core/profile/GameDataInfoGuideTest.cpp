/*
 * Runs the profile's first load against five "Once" guides and checks which of them it moves.
 * SetUp puts the guides into the scene before a test calls Instance(), because the load itself
 * starts or ends them; Progress then reads the outcome from PlayerPrefsDict.
 */
#include <string>

#include "ProfileTestUtil.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "meta/UIGuildNotify.h"

namespace {

using profiletest::ProfileTest;
using profiletest::SaveData;

class GuideTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        UIGuildNotify* notify = engine::GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
        for (int i = 0; i < 5; ++i) {
            Guild guide;
            guide.key = "Once" + std::to_string(i);
            guide.datas.resize(4);
            notify->once.push_back(guide);
        }
    }
    // The fallback -2 stands for a guide with no stored progress, which keeps an untouched guide
    // apart from one that was started (-1) or ended (2).
    static int Progress(int guide) { return PlayerPrefsDict::GetInt("Once" + std::to_string(guide), -2); }
};

TEST_F(GuideTest, LoadingEndsAndStartsTheOnceGuidesThatTheProfileAlreadyPassed) {
    SaveData written;
    written.format = 1;
    written.keys = {{"AmountOfSliverChestsOpened", "2"}, {"UnlockingHelmetTypes", "snowhelm"}};
    written.stocks = {{"sliverChest", 1}};
    WriteCopy(0, profiletest::Encode(written));
    // The result is not used: the call is made for the load it triggers, so the save copy has to
    // be on disk before it.
    GameDataInfo::Instance();
    EXPECT_EQ(Progress(1), 2) << "the silver chest was opened: its guide is done";
    EXPECT_EQ(Progress(4), 2);
    EXPECT_EQ(Progress(0), -1) << "a helmet is being assembled and none is chosen: the helmet guide starts";
    EXPECT_EQ(Progress(2), -2);
}

TEST_F(GuideTest, AChosenHelmetEndsTheHelmetGuide) {
    WriteCopy(0, Keys({{"UnlockingHelmetTypes", "snowhelm"}, {"CurrentHelmet", "normal"}}));
    GameDataInfo::Instance();
    EXPECT_EQ(Progress(0), 2);
    EXPECT_EQ(Progress(1), -2);
}

TEST_F(GuideTest, ANewProfileTouchesNoGuide) {
    GameDataInfo::Instance();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Progress(i), -2) << i;
}

}  // namespace
