/*
 * Checks the data the online features rely on: the settings file, the translated countdown word
 * and the prefabs for the update prompt. The tests load the real resources and compare them with
 * what the code expects, so a wrong edit to the data shows up here instead of in the running game.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/text/Localization.h"
#include "core/text/Localize.h"
#include "core/util/RealTimeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/scene/TemplateCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/UIRewardHelp.h"
#include "online/DateManager.h"
#include "online/ui/NewUpdatePopup.h"
#include "online/ui/Version.h"
#include "support/EngineTest.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/widgets/VerticleLayout.h"

namespace {

using OnlineContentTest = testsupport::EngineTest;

// Checks the exact length first, then each character against a to z, so capitals, digits and
// accented letters fail whatever the locale.
bool LowerLetters(const std::string& text, size_t count) {
    if (text.size() != count) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

TEST_F(OnlineContentTest, TheOnlineSettingsHoldSecureOrEmptyAddressesTheSaltThePlaceholderAndTheTimeout) {
    const auto settings = engine::Resources::LoadJson("Settings/Online");
    ASSERT_TRUE(settings && settings->is_object());
    for (const char* name : {"rankingServer", "timeServer", "campaignServer", "geoLocationService",
                             "ipAddressService", "analyticsServer", "socialPage"}) {
        // The name has to exist and hold text before the next line reads it as a string.
        ASSERT_TRUE(settings->contains(name) && (*settings)[name].is_string()) << name;
        const std::string address = (*settings)[name];
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. An address in plain http fails, an empty one passes.
        EXPECT_TRUE(address.empty() || address.rfind("https://", 0) == 0) << name << ": " << address;
        EXPECT_TRUE(address.empty() || address.back() != '/')
            << name << ": paths are appended with their '/'";
    }
    ASSERT_TRUE((*settings)["tokenSalt"].is_string());
    EXPECT_TRUE(LowerLetters((*settings)["tokenSalt"], 6));
    ASSERT_TRUE((*settings)["deviceUidPlaceholder"].is_string());
    EXPECT_TRUE(LowerLetters((*settings)["deviceUidPlaceholder"], 3));
    ASSERT_TRUE((*settings)["requestTimeout"].is_number());
    // A timeout of 0 or less is refused, so the setting has to leave requests some time to finish.
    EXPECT_GT((*settings)["requestTimeout"].get<double>(), 0.0);
}

// The time used here is 23:00 on a Sunday in UTC, one hour before the new week, so each language
// has to show 1:00:00, a space and then its word. A brace in the word would point to a placeholder
// that nothing fills.
TEST_F(OnlineContentTest, TheWordBehindTheWeekCountdownIsAPlainWordInEveryLanguage) {
    for (const std::string& language : Localization::knownLanguages()) {
        Localization::SetLanguage(language);
        const std::string left = Localization::Get("Left");
        EXPECT_FALSE(left.empty()) << language;
        EXPECT_EQ(left.find('{'), std::string::npos) << language << ": " << left;
        EXPECT_EQ(
            DateManager::TopRunRemainTimeToString(1773615600, RealTimeTracker::time()).rfind("1:00:00 ", 0),
            0u)
            << language;
    }
    // The chosen language is global and would otherwise carry over into later tests.
    Localization::Reset();
}

TEST_F(OnlineContentTest, TheUpdatePromptLeadsTheMenuColumnAndOpensTheUpdatePopup) {
    // Cleared first, so the check for warnings at the end sees only what this test caused.
    engine::Debug::ClearCaptured();
    engine::GameObject* menu =
        engine::Object::Instantiate(engine::TemplateCache::Load("Prefabs/UGUI/Screens/FrontUI"));
    engine::GameObject* popup =
        engine::Object::Instantiate(engine::TemplateCache::Load("Prefabs/UGUI/Popups/NewUpdatePopup"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(popup, nullptr);
    const auto prompts = menu->GetComponentsInChildren<Version>(true);
    ASSERT_EQ(prompts.size(), 1u);
    const Version* prompt = prompts[0];
    ASSERT_NE(prompt->layout, nullptr);
    ASSERT_NE(prompt->child, nullptr);
    // front() below needs at least one entry.
    ASSERT_FALSE(prompt->layout->rectTransforms.empty());
    // The column places its entries in list order, so the prompt has to be the first of them.
    EXPECT_EQ(prompt->layout->rectTransforms.front(), prompt->GetComponent<engine::ui::RectTransform>());
    for (const engine::ui::RectTransform* entry : prompt->layout->rectTransforms) {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->transform()->parent(), prompt->layout->transform())
            << "the column places its children";
    }
    const auto* opens = prompt->child->GetComponent<UIButtonChangeScreen>();
    ASSERT_NE(opens, nullptr);
    EXPECT_EQ(opens->ScreenNameToOpen, NewUpdatePopup::kName);

    const auto* screen = popup->GetComponent<NewUpdatePopup>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->destroyWhenHide) << "each opening reads the index anew";
    EXPECT_NE(screen->uiReward1, nullptr);
    EXPECT_NE(screen->uiReward2, nullptr);
    // Guards against both reward slots being wired to the same object, which the null checks alone
    // would let through.
    EXPECT_NE(screen->uiReward1, screen->uiReward2);
    EXPECT_NE(screen->updateButton, nullptr);
    EXPECT_NE(screen->closeButton, nullptr);

    // Looks up the key of each text in the prompt and the popup. The other texts of the menu are
    // not covered here.
    for (engine::GameObject* go : {prompt->child, popup})
        for (Localize* text : go->GetComponentsInChildren<Localize>(true))
            EXPECT_TRUE(Localization::Exists(text->key)) << text->key;
    EXPECT_FALSE(engine::Debug::CapturedContains("", engine::LogType::Warning)) << "a reference is missing";
}

}  // namespace
