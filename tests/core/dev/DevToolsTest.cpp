/*
 * Checks the developer tools: the cheat panel, the frame rate label, the screenshot component and
 * the gradient strip. One test runs in both build kinds and looks the panel up in the component
 * registry; the rest are compiled with the tools. Their fixture fixes the clock and loads the
 * character, outfit and helmet catalogues before a test adds its component. Panel input goes in
 * through DevGui calls, a frame lets the component react, and the result is read from the profile
 * or from what was drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "support/EngineTest.h"

#if TUBRAIL_DEV_TOOLS
#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "core/dev/DebugData.h"
#include "core/dev/DevGui.h"
#include "core/dev/FPS.h"
#include "core/dev/HiResScreenShots.h"
#include "core/dev/TwoGradientToTexture.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "shop/Helmets.h"
#endif

namespace {

// The player build (`make play`, releases) is configured without the developer tools, so the cheat
// panel is neither compiled nor registered there; scenes naming it fail to find it.
TEST(DevToolsBuildTest, CheatPanelExistsOnlyInDeveloperBuilds) {
#if TUBRAIL_DEV_TOOLS
    EXPECT_NE(engine::ComponentRegistry::Find("DebugData"), nullptr);
#else
    EXPECT_EQ(engine::ComponentRegistry::Find("DebugData"), nullptr);
#endif
}

#if TUBRAIL_DEV_TOOLS

class DevToolsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed time makes the time in the screenshot name predictable.
        engine::Clock::SetFixedUtc(engine::DateTime(2024, 3, 7, 23, 30, 15, engine::DateTimeKind::Utc));
        // ASSERT ends SetUp at the first catalogue that fails to load, and the test body is then
        // skipped.
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
        ASSERT_TRUE(Helmets::Load());
    }
    GameDataInfo& profile() { return GameDataInfo::Instance(); }
};

TEST_F(DevToolsTest, CheatPanelEditsTheProfile) {
    engine::GameObject::Create("Debug")->AddComponent<DebugData>();
    EXPECT_EQ(DebugData::Instance()->id, static_cast<int>(Characters::CharacterType::none));
    Frames(1);
    ASSERT_NE(DevGui::Find("Coins:"), nullptr);
    EXPECT_EQ(DevGui::Find("CM"), nullptr);  // no character chosen: the rest is not drawn
    EXPECT_EQ(DevGui::Find("SetDatas")->color, engine::Color::red());

    struct Case {
        const char* typed;
        int coins;
    };
    // Text that is not a number as a whole counts as 0, so "12abc" gives 0 and not 12. The last
    // case shows that a normal number is still accepted after the bad ones.
    for (const Case& c : std::vector<Case>{{"1234", 1234},
                                           {"", 0},
                                           {"12abc", 0},
                                           {"-5", 0} /* the profile keeps balances at 0 or more */,
                                           {"77", 77}}) {
        DevGui::Type("Coins:", c.typed);
        Frames(1);
        EXPECT_EQ(profile().amountOfCoins(), c.coins) << '"' << c.typed << '"';
        Frames(1);  // the next pass shows the stored value
        EXPECT_EQ(DevGui::Find("Coins:", DevGui::Kind::TextField)->text, std::to_string(c.coins));
    }
    DevGui::Type("Gems:", "42");
    Frames(1);
    EXPECT_EQ(profile().amountOfKeys(), 42);

    // The option index passed in is the character's enum value, and the panel stores it as its id.
    // From then on the character's own fields are drawn.
    DevGui::Choose("CharacterAttributeTier", static_cast<int>(Characters::CharacterType::frank));
    Frames(1);
    EXPECT_EQ(DebugData::Instance()->id, static_cast<int>(Characters::CharacterType::frank));
    ASSERT_NE(DevGui::Find("CM"), nullptr);
    DevGui::Type("DC", "4");
    Frames(1);
    EXPECT_EQ(profile().GetTiersOfCurrentCharacter(Characters::CharacterType::frank, AttributeType::DC), 4);

    // The count is read first because the test checks a step of one, not a fixed number of chests.
    const int chests = profile().GetUpgradeAmount(PropType::sliverChest);
    DevGui::Press("Sliver Chest/+1");
    DevGui::Press("Skip Dialogue/Skip");
    // Spike gets 3 collected before the clear button is pressed, so the 0 expected below shows a
    // reset and not an untouched count.
    profile().CollectCharacterPrice(Characters::CharacterType::spike, 3);
    DevGui::Press("ClearCharacter/Skip");
    Frames(1);
    EXPECT_EQ(profile().GetUpgradeAmount(PropType::sliverChest), chests + 1);
    EXPECT_TRUE(profile().dialogueCompleted());
    EXPECT_EQ(profile().GetCollectedAmount(Characters::CharacterType::spike), 0);
    EXPECT_TRUE(profile().pendingRewards().empty());
    // The second argument is not a fallback for bad text: "x" with 9 still gives 0.
    EXPECT_EQ(DebugData::StringParseToInt("x", 9), 0);
}

TEST_F(DevToolsTest, FrameRateAveragesOverItsInterval) {
    auto* fps = engine::GameObject::Create("FPS")->AddComponent<FPS>();
    // 30 frames of 1/60 s make half a second, enough for the component to publish an average.
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(fps->fps, 60.0f, 0.01f);
    ASSERT_FALSE(DevGui::drawn().empty());
    // The label is expected to be the last thing drawn, with two decimals.
    EXPECT_EQ(DevGui::drawn().back().text, "60.00 FPS");
    EXPECT_EQ(DevGui::drawn().back().fontSize, 80);
}

TEST_F(DevToolsTest, ScreenshotsGoUnderThePersistentFolder) {
    auto* shots = engine::GameObject::Create("Camera")->AddComponent<HiResScreenShots>();
    shots->resWidth = 4;
    shots->resHeight = 3;
    // The name holds the time down to the second, so this path matches the file only if the shot
    // is named within the same second.
    const std::string path = HiResScreenShots::ScreenShotName(4, 3);
    EXPECT_EQ(path, engine::Application::persistentDataPath() + "/screenshots/screen_4x3_" +
                        engine::Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss") + ".png");
    shots->TakeHiResShot();
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(path));
    // The request flag drops once the shot is taken, so one call gives one picture and not one a
    // frame.
    EXPECT_FALSE(shots->takeHiResShot);
    std::optional<std::vector<uint8_t>> bytes = engine::FileSystem::ReadBytes(path);
    ASSERT_TRUE(bytes.has_value());
    // The texture starts at 1x1, so the sizes checked below can come only from the decoded file.
    engine::Texture2D image(1, 1);
    ASSERT_TRUE(engine::ImageConversion::LoadImage(image, *bytes));
    EXPECT_EQ(image.width(), 4);
    EXPECT_EQ(image.height(), 3);
}

TEST_F(DevToolsTest, GradientStripTakesEachHalfFromItsGradient) {
    auto* strip = engine::GameObject::Create("Strip")->AddComponent<TwoGradientToTexture>();
    const engine::Color black(0, 0, 0, 1);
    const engine::Color white(1, 1, 1, 1);
    strip->firstGradient.SetKeys({{black, 0.0f}, {white, 1.0f}}, {});
    strip->secondGradient.SetKeys({{white, 0.0f}, {black, 1.0f}}, {});
    engine::Texture2D* texture = strip->Initialize();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 1);
    struct Case {
        int x;
        float value;  // the grey level expected
    };
    // The strip's middle lies at 31.5, between pixels 31 and 32. Pixel 31 reads the first gradient
    // at 31 / 31.5, about 0.984. Pixel 32 is 0.5 / 31.5 into the second, which falls from white,
    // so it has the same grey. Pixel 63 is at the end of the second gradient and black again.
    for (const Case& c :
         std::vector<Case>{{0, 0.0f}, {31, 31.0f / 31.5f}, {32, 1.0f - 0.5f / 31.5f}, {63, 0.0f}}) {
        EXPECT_EQ(texture->GetPixel32(c.x, 0).r, engine::Color32::Quantize(c.value)) << "pixel " << c.x;
    }
}

#endif

}  // namespace
