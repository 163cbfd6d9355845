/*
 * Drives the shared interface pieces through a live UI root: the banner queue, the message label,
 * notification dots, the screen base, the change-screen button and the screen templates. Tests
 * call the controllers directly, step frames to let banners and fades run, then read the result
 * back from the object tree by path. Time scale, text replacements, captured logs and audio counts
 * are reached through static calls, so tests clear or restore them around the steps that use them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundManager.h"
#include "core/text/Localization.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/TasksManager.h"
#include "ui/UiFixture.h"
#include "ui/framework/Notification.h"
#include "ui/framework/NotificationsObserver.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UISlideIn.h"
#include "ui/framework/UISliderInController.h"

namespace {

using Type = UISliderInController::SlideInType;
using Kind = NotificationsObserver::NotificationType;

struct FrameworkPiecesTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    UISliderInController* slides = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        // Fetched anew on every SetUp, because some tests tear the UI down and build it again
        // midway, which leaves the old pointer stale.
        slides = UISliderInController::Instance();
        ASSERT_NE(slides, nullptr);
    }
    // What will show, in order: the notice on show (when a banner is up) and the queue behind it.
    std::vector<std::string> Pending() const {
        // Copies the payloads still in the queue, front first. A banner already on show has left
        // the queue: after A, B, A are queued, A shows and the result is B, A.
        std::vector<std::string> out;
        for (const auto& s : slides->queueSliderIn)
            out.push_back(s._payload);
        return out;
    }
};

TEST_F(FrameworkPiecesTest, BannerQueueDropsRepeatsOfTipsErrorsAndInfosOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<Type, std::string>> queued;
        std::vector<std::string> waiting;  // behind the first, which shows at once
    };
    const Case cases[] = {
        {"two equal errors", {{Type::ErrorMessage, "A"}, {Type::ErrorMessage, "A"}}, {}},
        {"two equal infos and tips",
         {{Type::Info, "I"}, {Type::Info, "I"}, {Type::TopRunTip, "T"}, {Type::TopRunTip, "T"}},
         {"T"}},
        {"two equal tasks", {{Type::Task, "K"}, {Type::Task, "K"}}, {"K"}},
        {"same text, other kind", {{Type::ErrorMessage, "A"}, {Type::Info, "A"}}, {"A"}},
        {"a repeat after another",
         {{Type::ErrorMessage, "A"}, {Type::ErrorMessage, "B"}, {Type::ErrorMessage, "A"}},
         {"B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding the UI by hand gives the case an empty queue and no banner on show; otherwise
        // its first notice would wait behind those of the case before.
        TearDown();
        SetUp();
        for (const auto& [type, text] : c.queued)
            slides->QueueSlideIn({text, 0, type});
        EXPECT_TRUE(slides->slideInActive);
        EXPECT_EQ(Pending(), c.waiting);
    }
}

TEST_F(FrameworkPiecesTest, BannersShowOneAtATimeOnRealTime) {
    slides->OnErrorMessage("first");
    slides->QueueSlideInInfo("second");
    engine::GameObject* error = probe.Find("UIRoot/OverlayCanvas/SlideIns/Error");
    engine::GameObject* info = probe.Find("UIRoot/OverlayCanvas/SlideIns/Info");
    EXPECT_TRUE(error->activeSelf());
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/SlideIns/Error/Label"), "first");
    EXPECT_FALSE(info->activeSelf());
    engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the banners
    // A little over the second for which a banner holds its turn, so the waiting info has come up
    // by now.
    Frames(66);
    EXPECT_TRUE(info->activeSelf());
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/SlideIns/Info/Label"), "second");
    // The scale is set for the whole engine, not for this UI root, so it goes back to 1 before the
    // UI is rebuilt.
    engine::Time::SetTimeScale(1.0f);

    // A task set takes its turn without a banner and lets the next one through.
    TearDown();
    SetUp();
    slides->OnTaskSetCompleted();
    slides->QueueSlideInInfo("after the set");
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/SlideIns/Info/Label"), "after the set");
    // The set was counted while it waited; having taken its turn it must leave the count at zero.
    EXPECT_EQ(slides->NumberOfTaskSetSlideIns(), 0);
}

TEST_F(FrameworkPiecesTest, ABannerSpringsInAndBackOutWhileTheGameIsPaused) {
    slides->OnErrorMessage("sprung");
    engine::GameObject* error = probe.Find("UIRoot/OverlayCanvas/SlideIns/Error");
    auto* banner = error->GetComponent<UISlideIn>();
    auto* rect = error->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(rect, nullptr);
    const float off = banner->posOff.y, on = banner->posOn.y;
    // With equal ends the checks below could not tell a banner on screen from one that is off.
    ASSERT_NE(off, on);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, off) << "it starts off screen";
    engine::Time::SetTimeScale(0.0f);
    Frames(2);
    const float moving = rect->anchoredPosition().y;
    EXPECT_TRUE(moving != off && moving != on) << "a spring, not a jump: " << moving;
    Frames(60);
    // A spring closes in on its target without having to hit it exactly, hence the tolerance of
    // one unit.
    EXPECT_NEAR(rect->anchoredPosition().y, on, 1.0f);
    // With the 62 frames before, this makes 242, about four seconds: the three it stays and the
    // way back out.
    Frames(180);  // past the three seconds it stays
    EXPECT_NEAR(rect->anchoredPosition().y, off, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FrameworkPiecesTest, ACompletedTaskSlidesInItsBannerWhileTheControllerLives) {
    Frames(2);  // the controller subscribes when it starts
    TasksManager::Instance().onTaskComplete.Invoke("Run 500 meters");
    EXPECT_TRUE(probe.Find("UIRoot/OverlayCanvas/SlideIns/Task")->activeSelf());
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/SlideIns/Task/Label"), "Run 500 meters");
    // Gone with its scene, it hears no more completions.
    engine::Object::DestroyImmediate(slides->gameObject());
    TasksManager::Instance().onTaskComplete.Invoke("Jump 10 times");
    EXPECT_FALSE(TasksManager::Instance().onTaskComplete.HasListeners());
}

TEST_F(FrameworkPiecesTest, NetworkErrorsStayQuietOverTheGameOverScreen) {
    ui->PushScreen("EndlessGameoverUI");
    slides->OnNetErrorPickedUp();
    slides->OnDataErrorPickedUp();
    // The notice is dropped, not held back: nothing is active that could come up once the screen
    // changes.
    EXPECT_FALSE(slides->slideInActive);
    EXPECT_FALSE(probe.Find("UIRoot/OverlayCanvas/SlideIns/Error")->activeSelf());
    ui->PushScreen("IngameUI");
    // Fixes the text for the key, so the check does not depend on the language in use.
    Localization::ReplaceKey("Net_Error", "No connection");
    slides->OnNetErrorPickedUp();
    // The label took its text when the error was raised, so the replacement can go before the
    // check.
    Localization::ClearReplacements();
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/SlideIns/Error/Label"), "No connection");
}

TEST_F(FrameworkPiecesTest, EachBannerKindPlaysItsSound) {
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // The clips' names matter: the audio device counts starts by them below.
    slides->slideInSound.Clip = std::make_shared<engine::AudioClip>("slide", 0.5f);
    slides->slideInFanfare.Clip = std::make_shared<engine::AudioClip>("fanfare", 0.5f);
    struct Case {
        Type type;
        const char* sound;  // null: none
    };
    const Case cases[] = {{Type::TopRunTip, "slide"}, {Type::Task, "fanfare"},       {Type::TaskSet, nullptr},
                          {Type::Unlock, "fanfare"},  {Type::ErrorMessage, "slide"}, {Type::Info, "fanfare"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Starts are counted from here, so a case does not see the sounds of the one before.
        engine::AudioDevice::Clear();
        slides->QueueSlideIn({"text", 0, c.type});
        // The expected side is a bool and compares as 0 or 1, so the sound must start exactly once
        // where it is named and not at all elsewhere. For Task that means slide 0 and fanfare 1.
        EXPECT_EQ(engine::AudioDevice::StartCount("slide"),
                  c.sound != nullptr && std::string(c.sound) == "slide");
        EXPECT_EQ(engine::AudioDevice::StartCount("fanfare"),
                  c.sound != nullptr && std::string(c.sound) == "fanfare");
        // Without the wait the next notice would queue behind this banner, and its sound would not
        // have started when it is counted.
        Frames(70);  // the banner gives its turn after a second
    }
}

TEST_F(FrameworkPiecesTest, MessageLabelShowsFadesAndIsClearedByScreenChanges) {
    auto* helper = probe.Find("UIRoot/OverlayCanvas/Message")->GetComponent<UIMessageHelper>();
    slides->QueueMessage("one");
    slides->QueueMessage("two");
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/Message"), "one");
    EXPECT_TRUE(probe.IsVisible("UIRoot/OverlayCanvas/Message"));
    // A second and a half is about 90 frames; 100 leaves a small margin while the second message
    // is still held.
    Frames(100);  // held a second, faded half a second: the next one follows
    EXPECT_EQ(probe.GetText("UIRoot/OverlayCanvas/Message"), "two");

    ui->PushScreen("IngameUI");  // the in-run screen keeps the label
    EXPECT_TRUE(helper->_label->enabled());
    ui->PushScreen("FrontUI");
    EXPECT_FALSE(helper->_label->enabled());
    // Lifting the temporary hide must not bring back a label that the screen change has cleared.
    helper->SetTemporaryHidden(false);
    EXPECT_FALSE(helper->_label->enabled());  // hidden for good while it held a text
}

TEST_F(FrameworkPiecesTest, NotificationDotsLightByTheFirstPendingKindOfTheirMask) {
    GameDataInfo::Instance().SetTopRunHasUp(true);
    // Read from the profile instead of assumed, so the expected dots hold whichever way it stands.
    const bool achievement = GameDataInfo::Instance().GetAllAchievementAward();
    engine::GameObject* button = engine::ui::RectTransform::CreateObject("Button");
    auto* notification = button->AddComponent<Notification>();
    // Dot i answers to mask i, and a dot lights when a kind in its mask is pending. Here 4 covers
    // the top run and 1 the achievement award, so 5 covers both, while 0 covers nothing.
    const std::vector<int> masks = {0, 16, 4, 5, 1};
    for (size_t i = 0; i < masks.size(); ++i) {
        engine::GameObject* dot = engine::ui::RectTransform::CreateObject("Dot", button->transform());
        notification->dots.push_back(dot->AddComponent<engine::ui::Image>());
    }
    notification->ids = masks;
    NotificationsObserver::instance().SetNotificationShow(button);
    const std::vector<bool> lit = {false, false, true, true, achievement};
    for (size_t i = 0; i < masks.size(); ++i)
        EXPECT_EQ(notification->dots[i]->gameObject()->activeSelf(), lit[i]) << "mask " << masks[i];

    GameDataInfo::Instance().SetTopRunHasUp(false);
    NotificationsObserver::instance().SetNotificationShow(button);
    // Dot 3 has mask 5; with the top run cleared only the achievement part is left to light it.
    EXPECT_EQ(notification->dots[3]->gameObject()->activeSelf(), achievement);
    // Neither -1 nor 9 fits the five dots or is among their masks; both calls have to return
    // without harm.
    notification->SetNotification(-1, true);
    notification->SetNotification(9, true);
    EXPECT_FALSE(NotificationsObserver::instance().GetByNotificationType(Kind::UpgradeCanBuy));
    EXPECT_FALSE(NotificationsObserver::instance().GetByNotificationType(Kind::None));

    // One observer already exists, so constructing another is enough to log the message.
    NotificationsObserver second;
    EXPECT_TRUE(Logged("There is more than one NotificationsObserver in the scene!"));
}

TEST_F(FrameworkPiecesTest, ScreenBaseReportsClosedOnceAndRestoresTheFirstSavedInput) {
    ui->PushScreen("IngameUI");
    UIBaseScreen* screen = ui->GetScreenFromCache("IngameUI");
    int closed = 0;
    screen->Closed = [&] { ++closed; };
    screen->TryHide();
    EXPECT_EQ(closed, 1);  // no exit animation: before TryHide returns
    // The screen is already closed, so hiding it again must not report a second time.
    screen->Hide();
    EXPECT_EQ(closed, 1);

    screen->Show();
    screen->canvasGroup->SetBlocksRaycasts(true);
    screen->LooseFocus();
    // The first call saves true and switches raycasts off. If the second saved again it would
    // store false, and GainFocus would leave the screen deaf to input.
    screen->LooseFocus();
    EXPECT_FALSE(screen->canvasGroup->blocksRaycasts());
    screen->GainFocus();
    EXPECT_TRUE(screen->canvasGroup->blocksRaycasts());
}

TEST_F(FrameworkPiecesTest, ChangeScreenButtonRules) {
    // Gives the ClosePopup press below a popup to take out of the queue.
    ui->QueuePopup("SaveMePopup");
    engine::GameObject* go = engine::ui::RectTransform::CreateObject("Close");
    auto* button = go->AddComponent<UIButtonChangeScreen>();
    button->screenChangeType = UIButtonChangeScreen::ScreenChangeType::ClosePopup;
    engine::Debug::ClearCaptured();
    button->Send();
    EXPECT_TRUE(ui->IsPopupQueueEmpty());
    // Closing needs no screen name, so the missing one is no error here, unlike for QueuePopup
    // below.
    EXPECT_FALSE(engine::Debug::CapturedContains("empty Change Screen", engine::LogType::Error));

    button->screenChangeType = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
    button->Send();
    EXPECT_TRUE(engine::Debug::CapturedContains("Close tried to send an empty Change Screen message",
                                                engine::LogType::Error));

    // The pause name marks the press even on a disabled button, which then does nothing more.
    ui->PushScreen("IngameUI");
    button->ScreenNameToOpen = "PauseUI";
    button->screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushScreen;
    button->SetEnabled(false);
    // The presses above may have set the flag, so it is cleared to show that this press sets it.
    game->wasButtonClicked = false;
    button->Send();
    EXPECT_TRUE(game->wasButtonClicked);
    // The disabled button set the flag but pushed nothing, so PauseUI is not on top.
    EXPECT_EQ(ui->GetTopScreenName(), "IngameUI");
}

}  // namespace

namespace {

// Every screen and popup template loads, is named as the code opens it and carries a screen.
TEST_F(FrameworkPiecesTest, EveryScreenTemplateLoadsUnderItsOwnName) {
    const char* screens[] = {"FrontUI",  "IngameUI",    "PauseUI",      "EndlessGameoverUI",
                             "TopPanel", "BottomPanel", "NotebookPanel"};
    // Cleared before the first template loads, so the error check at the end covers the loading
    // alone.
    engine::Debug::ClearCaptured();
    const char* popups[] = {"SaveMePopup", "HighScorePopup", "JigsawPopup", "CelebrationPopup"};
    for (const char* name : screens) {
        UIBaseScreen* screen = ui->Preloading(name, false);
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->gameObject()->name(), name);
        // Preloading only fills the cache; a template left active would show before anyone opens
        // it.
        EXPECT_FALSE(screen->gameObject()->activeSelf()) << name;
    }
    for (const char* name : popups) {
        // The second argument makes it a popup, which is then found under PopupCanvas by the paths
        // below.
        UIBaseScreen* popup = ui->Preloading(name, true);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_NE(popup->gameObject()->GetComponent<engine::ui::Canvas>(), nullptr) << name;
        EXPECT_NE(probe.Find(std::string("UIRoot/PopupCanvas/") + name + "/Panel/Close"), nullptr) << name;
    }
    // The beaten player's name shows as they typed it, tags and all.
    engine::GameObject* other = probe.Find("UIRoot/PopupCanvas/HighScorePopup/Panel/Other/Name");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->GetComponent<engine::ui::Text>(), nullptr);
    EXPECT_FALSE(other->GetComponent<engine::ui::Text>()->supportRichText());
    EXPECT_FALSE(engine::Debug::CapturedContains("", engine::LogType::Error));
}

}  // namespace
