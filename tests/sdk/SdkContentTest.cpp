/*
 * Checks the content that the offers and ads rely on, not how they behave: popup templates, the
 * menu's components and layout, animation clips and the SDK settings. Templates are read straight
 * from the TemplateCache and no screen is opened, so the values seen are the stored ones. The two
 * helpers turn a missing template into null or false, so it shows up as a failed check and not as
 * a crash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/ui/NoNetworkPopup.h"
#include "platform/SimulatedDevice.h"
#include "sdk/BoxVideoPopup.h"
#include "sdk/Bubble.h"
#include "sdk/BuddlePopup.h"
#include "sdk/CrossPopup.h"
#include "sdk/FreeViewBox.h"
#include "sdk/FreeViewButton.h"
#include "sdk/PomotionInfoHelper.h"
#include "sdk/VellSdk.h"
#include "sdk/VideoLoadingPopup.h"
#include "sdk/WatchFreeViewPopup.h"
#include "shop/PromotionInfoPopup.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct SdkContentTest : testsupport::EngineTest {
    // Gives the first T found in the template, with inactive objects searched too, or null if the
    // template or the component isn't there.
    template <class T>
    T* Template(const std::string& path) {
        GameObject* tpl = TemplateCache::Load(path);
        if (tpl == nullptr) return nullptr;
        return tpl->GetComponentInChildren<T>(true);
    }
    // The component has to sit on the template's root and be a T. A screen of another class, or
    // none at all, makes the cast give null and the answer false.
    template <class T>
    bool PopupOfClass(const std::string& name) {
        GameObject* tpl = TemplateCache::Load("Prefabs/UGUI/Popups/" + name);
        return tpl != nullptr && dynamic_cast<T*>(tpl->GetComponent<UIBaseScreen>()) != nullptr;
    }
};

TEST_F(SdkContentTest, EveryPopupTheOffersAndAdsOpenExistsWithItsComponent) {
    EXPECT_TRUE(PopupOfClass<VideoLoadingPopup>(VideoLoadingPopup::kName));
    EXPECT_TRUE(PopupOfClass<BoxVideoPopup>(BoxVideoPopup::kName));
    EXPECT_TRUE(PopupOfClass<BuddlePopup>(BuddlePopup::kName));
    EXPECT_TRUE(PopupOfClass<CrossPopup>(CrossPopup::kName));
    EXPECT_TRUE(PopupOfClass<WatchFreeViewPopup>(WatchFreeViewPopup::kName));
    EXPECT_TRUE(PopupOfClass<PromotionInfoPopup>(PromotionInfoPopup::kName));
    EXPECT_TRUE(PopupOfClass<NoNetworkPopup>(NoNetworkPopup::kName));
    // Looks at the log as well, so a popup that loads but leaves a message about its template also
    // fails.
    EXPECT_FALSE(Logged("template"));
}

TEST_F(SdkContentTest, TheOnlineRewardArraysHoldFivePositiveEntries) {
    auto* box = Template<BoxVideoPopup>("Prefabs/UGUI/Popups/BoxVideoPopup");
    ASSERT_NE(box, nullptr);
    // A day's claims use the indexes 0 to 4, so both arrays need at least five entries. With
    // fewer, the last one would be repeated too early.
    for (const std::vector<int>* values : {&box->freeCoinsNum, &box->freeCoinWaitTime}) {
        EXPECT_GE(values->size(), 5u);
        for (int v : *values)
            EXPECT_GT(v, 0);
    }
    ASSERT_NE(box->label1, nullptr);
    ASSERT_NE(box->label2, nullptr);
    // The coin button and the countdown are the labels' parents; the coin button takes clicks.
    EXPECT_NE(box->label1->transform()->parent()->gameObject()->GetComponent<ui::Button>(), nullptr);
    EXPECT_NE(box->video_Coin, nullptr);
    EXPECT_NE(box->video_Gem, nullptr);
    EXPECT_NE(box->coinCheckRewardColor, nullptr);
    EXPECT_NE(box->gemCheckRewardColor, nullptr);
}

TEST_F(SdkContentTest, TheMainMenuCarriesTheOffersClearOfItsPlayButton) {
    GameObject* front = TemplateCache::Load("Prefabs/UGUI/Screens/FrontUI");
    ASSERT_NE(front, nullptr);
    Bubble* bubble = front->GetComponentInChildren<Bubble>(true);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->widget, nullptr);
    EXPECT_NE(bubble->child, nullptr);
    EXPECT_GT(bubble->speed, 0.0f);
    FreeViewBox* box = front->GetComponentInChildren<FreeViewBox>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->wait, 0.0f);
    ASSERT_NE(box->anim, nullptr);
    EXPECT_NE(front->GetComponentInChildren<FreeViewButton>(true), nullptr);
    EXPECT_NE(front->GetComponentInChildren<PomotionInfoHelper>(true), nullptr);
    // The gift box plays these two clips by name, the fall first and then the alert, so a renamed
    // clip would otherwise go unnoticed until the box drops.
    for (const char* clip : {"Box_fall", "Prop_box_Alert"}) {
        auto c = AnimationClipLibrary::Find("FreeViewBox", clip);
        ASSERT_NE(c, nullptr) << clip;
        EXPECT_GT(c->length(), 0.0f);
    }
    // The box waits out of view; nothing floats or stands over the start button.
    auto bounds = [](const GameObject* go) {
        // Spans half the size to each side of the anchored position, which fits items with a
        // centred pivot and a shared anchor. An item of 200 by 100 at (0, 300) covers x from -100
        // to 100 and y from 250 to 350.
        const auto* rt = dynamic_cast<const ui::RectTransform*>(go->transform());
        const Vector2 half = rt->sizeDelta() * 0.5f;
        return Rect(rt->anchoredPosition().x - half.x, rt->anchoredPosition().y - half.y, half.x * 2,
                    half.y * 2);
    };
    const Rect play = bounds(front->transform()->Find("Play")->gameObject());
    for (const char* name : {"BubbleArea", "GiftBox", "KeyVideo", "FreeView", "PromotionIcon"}) {
        const Rect r = bounds(front->transform()->Find(name)->gameObject());
        EXPECT_FALSE(r.Overlaps(play)) << name;
    }
    const Rect parked = bounds(box->gameObject());
    // The template holds the place where the box lands, and it waits kOutOfView higher. Since y
    // counts from the middle of the screen, the top edge is at 1920 / 2 = 960, and the lower edge
    // of the waiting box has to be above that.
    EXPECT_GT(parked.yMin() + FreeViewBox::kOutOfView, 960.0f);  // above the top of the 1920-tall screen
}

TEST_F(SdkContentTest, TheSettingsNameTheSdkOfThisPhone) {
    const auto sdk = Resources::LoadJson(VellSdk::kSettingsResource);
    ASSERT_TRUE(sdk.has_value());
    // The class named in the settings must be the one this device answers to, as Init below has to
    // end up with a class that isn't null.
    EXPECT_EQ((*sdk)["entryClass"], std::string(platform::SimulatedDevice::Instance().className()));
    EXPECT_NE(VellSdk::SupportAddress().find('@'), std::string::npos);
    VellSdk::Instance().Init();
    EXPECT_NE(VellSdk::Instance()._class, nullptr);
}

}  // namespace
