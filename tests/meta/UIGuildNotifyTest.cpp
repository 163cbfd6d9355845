/*
 * Checks that guide progress is stored under the guide's key and never goes down, and that the
 * overlay holds its step while in use. Make builds a notifier with one keyed and one keyless
 * guide, and the calls on it are judged by what PlayerPrefsDict then holds. The overlay is checked
 * apart from the notifier, through Show, Hide and CheckGuilding.
 */
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/GameObject.h"
#include "meta/UIGuildHelper.h"
#include "meta/UIGuildNotify.h"
#include "support/EngineTest.h"

namespace {

class UIGuildNotifyTest : public testsupport::EngineTest {
protected:
    UIGuildNotify* Make() {
        UIGuildNotify* notify = engine::GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
        Guild guide;
        guide.key = "OnceGuide0";
        guide.datas.resize(3);
        notify->once = {guide, Guild()};
        notify->once[1].key.clear();
        return notify;
    }
};

TEST_F(UIGuildNotifyTest, ProgressStartsAndOnlyRises) {
    UIGuildNotify* notify = Make();
    EXPECT_EQ(UIGuildNotify::Instance(), notify);
    // The default of -2 stands for "nothing stored", since a started guide stores -1.
    EXPECT_EQ(PlayerPrefsDict::GetInt("OnceGuide0", -2), -2);
    notify->OnStart(UIGuildNotify::Type::Once, 0);
    EXPECT_EQ(PlayerPrefsDict::GetInt("OnceGuide0", -2), -1);
    notify->OnEnd(UIGuildNotify::Type::Once, 0, 1);
    // Ending step 1 stores 2, one more than the step; ending step 0 next would store 1, which is
    // lower and so ignored.
    EXPECT_EQ(PlayerPrefsDict::GetInt("OnceGuide0", -2), 2);
    notify->OnEnd(UIGuildNotify::Type::Once, 0, 0);
    notify->OnStart(UIGuildNotify::Type::Once, 0);
    EXPECT_EQ(PlayerPrefsDict::GetInt("OnceGuide0", -2), 2) << "never lowered, never restarted";
    // Guides without a key or outside the list change nothing.
    notify->OnEnd(UIGuildNotify::Type::Once, 1, 4);
    notify->OnEnd(UIGuildNotify::Type::Once, 9, 4);
    // Make fills only the once list, so index 0 of Start has no guide behind it.
    notify->OnStart(UIGuildNotify::Type::Start, 0);
    EXPECT_FALSE(PlayerPrefsDict::HasKey(""));
}

TEST_F(UIGuildNotifyTest, WithoutANotifierInTheScenesThereIsNoInstance) {
    EXPECT_EQ(UIGuildNotify::Instance(), nullptr);
}

TEST_F(UIGuildNotifyTest, TheOverlayKeepsItsStepWhileInUseAndTakesTheNextOnceHidden) {
    auto* overlay = engine::GameObject::Create("GuildPanel")->AddComponent<UIGuildHelper>();
    EXPECT_FALSE(overlay->CheckGuilding(2, 3));
    overlay->Show();
    EXPECT_TRUE(overlay->isUsing);
    // While in use the call returns true and drops the new pair, so 2 and 3 stay.
    EXPECT_TRUE(overlay->CheckGuilding(0, 1));
    EXPECT_EQ(overlay->guild, 2);
    EXPECT_EQ(overlay->index, 3);
    overlay->Hide();
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->CheckGuilding(0, 1));
    EXPECT_EQ(overlay->guild, 0);
    EXPECT_EQ(overlay->index, 1);
}

}  // namespace
