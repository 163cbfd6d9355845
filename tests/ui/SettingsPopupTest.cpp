/*
 * Drives the settings popup and the rating popup through scene paths, as a player's taps would,
 * and checks what reaches the labels, the stored options, a local game server and the simulated
 * device. The settings fixture puts the front screen up, and each of its tests opens the popup
 * itself, so a test can first prepare server data or build flags. Language, options and the
 * singletons are shared by the whole process, so changes to them have to be undone or allowed for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "core/text/Localization.h"
#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/NetworkConnect.h"
#include "online/PlayerName.h"
#include "online/Score.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerManager.h"
#include "platform/SimulatedDevice.h"
#include "sdk/VellSdk.h"
#include "support/GameServer.h"
#include "support/PumpFrames.h"
#include "ui/StandInTemplates.h"
#include "ui/UiFixture.h"
#include "ui/screens/HiddenSecretButton.h"
#include "ui/screens/Settings.h"

using namespace engine;

namespace {

// Ends in a slash so that a path below the panel can be appended directly. Call sites wrap it in
// std::string because two character pointers cannot be joined with +.
constexpr const char* kPanel = "UIRoot/PopupCanvas/SettingsPopup/Panel/";

struct SettingsPopupTest : uitest::UiFixture {
    testsupport::UiProbe probe;

    void SetUp() override {
        UiFixture::SetUp();
        ui->PushScreen("FrontUI");
        Frames(2);
    }
    void TearDown() override {
        Localization::Reset();  // the chosen language would outlive the test
        UiFixture::TearDown();
    }
    // A failed ASSERT in this helper returns from the helper only; the calling test goes on and
    // reports its own failures after it.
    void OpenSettings() {
        ASSERT_TRUE(probe.Click("UIRoot/ScreenCanvas/FrontUI/Settings"));
        Frames(1);
        ASSERT_EQ(ui->GetCurrentPopupName(), "SettingsPopup");
    }
    bool Click(const std::string& path) { return probe.Click(kPanel + path); }
    std::string Text(const std::string& path) const { return probe.GetText(kPanel + path); }
};

TEST_F(SettingsPopupTest, BeforeLoginThereIsNoNameChangeNoFlagAndNoScore) {
    OpenSettings();
    EXPECT_EQ(Text("Settings/Score"), "----");
    EXPECT_EQ(probe.GetSpriteName(std::string(kPanel) + "Settings/Flag"), "NOTSET@3x");
    EXPECT_FALSE(probe.IsInteractable(std::string(kPanel) + "Settings/ChangeName"));
}

TEST_F(SettingsPopupTest, ANameOfOnlySpacesIsNotUploadedAndOthersAreTrimmed) {
    testsupport::GameServer server(Network::NetworkConnect::Setting("tokenSalt"));
    ASSERT_TRUE(server.ok());
    server.SetTime(Clock::UtcNow().ToUnixSeconds());
    // The server's clock and address are set before the singletons below are fetched, so the
    // requests this test waits for go to the local server.
    Network::NetworkConnect::UseServer(server.Url());
    Network::ServeTimeUpdate::Instance();
    Network::SecondManager* login = Network::SecondManager::Instance();
    Network::ServerManager& values = Network::ServerManager::Instance();
    // A negative result means the condition was not met within the limit. Both values are awaited
    // because they arrive with the login, and Score_Week() is dereferenced below.
    ASSERT_GE(testsupport::PumpUntil(
                  [&] { return values.Score_Week() != nullptr && values.PictureUrl() != nullptr; }, 2000),
              0);
    // Lets the remaining login traffic finish, so that no late reply overwrites the name and score
    // set by hand next.
    testsupport::PumpUntil([] { return WebRequest::InFlightCount() == 0; }, 600);
    const std::string id = login->userId();
    values.PlayerName()->SetValue("Runner");
    values.Score_Week()->SetScore(4200);
    OpenSettings();
    EXPECT_EQ(Text("Settings/Name"), "Runner");
    EXPECT_EQ(Text("Settings/Score"), "4200");
    EXPECT_TRUE(probe.IsInteractable(std::string(kPanel) + "Settings/ChangeName"));
    struct Case {
        const char* typed;
        const char* stored;  // the server's name afterwards ("": none)
    };
    // The order matters. Three spaces trim to nothing, so the server still has no name and the
    // local one stays "Runner", which the second round expects to find in the input. "  Ann  "
    // then arrives as "Ann"; run first, it would replace the name that the other round starts
    // from.
    for (const Case& c : {Case{"   ", ""}, Case{"  Ann  ", "Ann"}}) {
        ASSERT_TRUE(Click("Settings/ChangeName"));
        auto* input = probe.Find(std::string(kPanel) + "NamePanel/Input")->GetComponent<ui::InputField>();
        EXPECT_EQ(input->text(), "Runner") << "the input starts with the present name";
        input->SetText(c.typed);
        ASSERT_TRUE(Click("NamePanel/Submit"));
        testsupport::PumpUntil([] { return WebRequest::InFlightCount() == 0; }, 600);
        EXPECT_EQ(server.Value(id, "playerName").value_or(""), c.stored) << '"' << c.typed << '"';
        EXPECT_FALSE(probe.IsVisible(std::string(kPanel) + "NamePanel"));
    }
}

TEST_F(SettingsPopupTest, ChoosingTheStoredLanguageChangesNothingAndAnotherOneSwitches) {
    OpenSettings();
    ASSERT_TRUE(Click("Settings/Language"));
    EXPECT_TRUE(probe.IsVisible(std::string(kPanel) + "LanguagePanel/Lang00/Bg"))
        << "English is stored by default";
    auto* title = probe.Find(std::string(kPanel) + "Settings/Title")->GetComponent<ui::Text>();
    // A marker no translation would produce: localising the popup again overwrites it, so its
    // survival shows that no such pass ran.
    title->SetText("marked");
    ASSERT_TRUE(Click("LanguagePanel/Lang00"));
    EXPECT_EQ(title->text(), "marked") << "no re-localising";
    // English applies as a default without being written, and choosing it again must not create
    // the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("InitLanguage"));

    ASSERT_TRUE(Click("LanguagePanel/Lang02"));
    EXPECT_EQ(PlayerPrefs::GetString("InitLanguage"), "German");
    EXPECT_EQ(Localization::language(), "German");
    EXPECT_NE(title->text(), "marked");
    EXPECT_TRUE(probe.IsVisible(std::string(kPanel) + "LanguagePanel/Lang02/Bg"));
    EXPECT_FALSE(probe.IsVisible(std::string(kPanel) + "LanguagePanel/Lang00/Bg"));
    ASSERT_TRUE(Click("LanguagePanel/Close"));
    EXPECT_TRUE(probe.IsVisible(std::string(kPanel) + "Settings"));
}

TEST_F(SettingsPopupTest, SoundSwitchesStoreOnlyChangesAndTellTheListeners) {
    OpenSettings();
    int changes = 0;
    // The event is static and outlives the test, while the callback refers to a local counter. It
    // is registered under this fixture's address, and Remove at the end uses the same key.
    Settings::onOptionChanged.Add(this, [&changes] { ++changes; });
    // The control named On is the one shown while sound is on, so tapping it switches sound off
    // and brings up Off in its place.
    ASSERT_TRUE(Click("Settings/Music/On"));
    EXPECT_FALSE(Settings::optionSound());
    EXPECT_FALSE(GameDataInfo::Instance().OptionSound());
    EXPECT_TRUE(probe.IsVisible(std::string(kPanel) + "Settings/Music/Off"));
    EXPECT_EQ(changes, 1);
    Settings::SetOptionSound(false);
    EXPECT_EQ(changes, 1) << "the same value is no change";
    ASSERT_TRUE(Click("Settings/Music/Off"));
    EXPECT_TRUE(Settings::optionSound());
    EXPECT_TRUE(Settings::optionEffect()) << "the effects switch is its own";
    EXPECT_EQ(changes, 2);
    Settings::onOptionChanged.Remove(this);
}

TEST_F(SettingsPopupTest, FiveTapsOnTheHiddenButtonOpenTheCheatPanelOnceAndLeaveTheCountAtTwo) {
    ASSERT_TRUE(HiddenSecretButton::available) << "the tests are a developer-tools build";
    OpenSettings();
    auto* button = probe.Find(std::string(kPanel) + "Settings/Secret")->GetComponent<HiddenSecretButton>();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click("Settings/Secret"));
    EXPECT_EQ(ui->GetCurrentPopupName(), "SecretPopup") << "the third tap opens it";
    ASSERT_TRUE(probe.Click("UIRoot/PopupCanvas/SecretPopup/Panel/Close"));
    Frames(2);
    ASSERT_EQ(ui->GetCurrentPopupName(), "SettingsPopup");
    // The count starts again when the panel opens: three taps open it, and the next two bring the
    // count to 2, one short of opening it again.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Click("Settings/Secret"));
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("SecretPopup"));
    EXPECT_EQ(button->tabs, 2);
}

// A player build: the button is not there to find, and taps that reach it anyway open nothing.
TEST_F(SettingsPopupTest, APlayerBuildHidesTheHiddenButtonAndIgnoresItsTaps) {
    // Turns the flag off for this test only. The destructor turns it back on even when a failed
    // ASSERT leaves the test early, and the object is made before the popup opens so that the
    // popup is built with the flag off. Without developer tools the struct is empty and the flag
    // is left alone.
    struct PlayerBuild {
#if TUBRAIL_DEV_TOOLS
        PlayerBuild() {
            HiddenSecretButton::available = false;
        }
        ~PlayerBuild() {
            HiddenSecretButton::available = true;
        }
#endif
    } playerBuild;
    OpenSettings();
    const std::string path = std::string(kPanel) + "Settings/Secret";
    EXPECT_FALSE(probe.IsVisible(path));
    EXPECT_FALSE(Click("Settings/Secret"));
    auto* button = probe.Find(path)->GetComponent<HiddenSecretButton>();
    // The probe refuses to click a hidden button, so the handler is called directly. Three calls
    // would be enough to open the panel in a developer build; here they are not even counted.
    for (int i = 0; i < 3; ++i)
        button->OnClick();
    Frames(1);
    EXPECT_EQ(ui->GetCurrentPopupName(), "SettingsPopup");
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("SecretPopup"));
    EXPECT_EQ(button->tabs, 0);
}

// The rating popup as the game-over screen offers it.
struct RatePopupTest : uitest::UiFixture {
    testsupport::UiProbe probe;
    void Rate(const char* star) {
        ui->PushPopup("RatePopup");
        Frames(1);
        const std::string panel = "UIRoot/PopupCanvas/RatePopup/Panel/";
        EXPECT_FALSE(probe.IsVisible(panel + "Submit"));
        ASSERT_TRUE(probe.Click(panel + "Stars/" + star));
        EXPECT_FALSE(probe.IsVisible(panel + "Desc"));
        // Submit does not appear at once after a star is chosen, so frames are run before it is
        // looked for.
        Frames(60);
        ASSERT_TRUE(probe.IsVisible(panel + "Submit")) << star;
        ASSERT_TRUE(probe.Click(panel + "Submit"));
        Frames(2);
    }
};

TEST_F(RatePopupTest, ThreeStarsOpenTheSupportMailFourTheStoreAndEitherEndsTheOffer) {
    VellSdk::Instance().Init();
    platform::SimulatedDevice& device = platform::SimulatedDevice::Instance();
    // Clears whatever start-up recorded, so the counts below begin at zero.
    device.ClearCalls();
    Rate("Star03");
    ASSERT_EQ(device.CallCount("support"), 1);
    // back() needs at least one recorded call, which the ASSERT above guarantees.
    EXPECT_EQ(device.calls().back().args,
              (platform::NativeSdk::Args{VellSdk::SupportAddress(), "Suggestion"}));
    EXPECT_FALSE(VellSdk::SupportAddress().empty()) << "the support address is a setting";
    EXPECT_EQ(device.CallCount("rate"), 0);
    EXPECT_TRUE(GameDataInfo::Instance().hasRated());
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("RatePopup"));

    // Pushes the popup directly, although the player already counts as having rated. The device's
    // counts add up over both rounds: the store call is new, and support stays at 1.
    Rate("Star04");
    EXPECT_EQ(device.CallCount("rate"), 1);
    EXPECT_EQ(device.CallCount("support"), 1);
    EXPECT_FALSE(ui->IsPopupAlreadyQueued("RatePopup"));
}

}  // namespace
