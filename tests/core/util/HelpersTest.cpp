/*
 * Checks the helper functions that the game shares: version comparison, text and number
 * formatting, scene searches, layer and shader lookups, device classification, button colours and
 * screen-to-canvas conversion. A test first prepares simulated engine state, such as device facts,
 * screen size, layer names or game objects, then calls a helper and compares the result and, where
 * the helper reports problems, the captured log. That state belongs to the engine and not to the
 * test, so it has to be set before the call that reads it. Where a message must be absent at first
 * and present later, the absence is checked before the input that triggers it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/util/Constants.h"
#include "core/util/DeviceInfo.h"
#include "core/util/GlobalColors.h"
#include "core/util/Layers.h"
#include "core/util/Shaders.h"
#include "core/util/StackTrace.h"
#include "core/util/Utility.h"
#include "core/util/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIScreen.h"
#include "support/EngineTest.h"
#if TUBRAIL_DEV_TOOLS
#include "core/dev/DevGui.h"
#endif

namespace {

// Marker is attached to objects in the scene tests while Absent never is, so a search for Absent
// has to fail. Both class names appear word for word in the expected log messages.
class Marker : public engine::Behaviour {};
class Absent : public engine::Behaviour {};

enum class ButtonType { Custom = 0, Primary = 1, Tertiary = 2, Footer_shop = 3, Other = 9 };

}  // namespace

// An explicit specialization has to be declared in a namespace that encloses the template's own,
// so the unnamed namespace is closed before this and reopened after it. It must also come before
// the first use that would instantiate the table for ButtonType.
template <>
struct engine::EnumTable<ButtonType> {
    // Pairs each enumerator with its spelling. The word "Other" in the message expected by
    // ButtonColorSchemes is the text of the last entry.
    static constexpr std::pair<ButtonType, const char*> entries[] = {{ButtonType::Custom, "Custom"},
                                                                     {ButtonType::Primary, "Primary"},
                                                                     {ButtonType::Tertiary, "Tertiary"},
                                                                     {ButtonType::Footer_shop, "Footer_shop"},
                                                                     {ButtonType::Other, "Other"}};
};

namespace {

class HelpersTest : public testsupport::EngineTest {};

TEST_F(HelpersTest, CompareVersionsTable) {
    struct Case {
        const char* left;
        const char* right;
        int result;
    };
    // The result is the difference between the first parts that differ, not just a sign: 1.2.3
    // against 1.2.5 gives 3 - 5 = -2, and 3 against 1.9 gives 3 - 1 = 2. Parts compare as numbers,
    // so 1.10 is above 1.9. Missing parts count as 0, and an empty string on either side gives 0.
    const Case cases[] = {
        {"1.2", "1.2.0", 0},    {"1.10", "1.9", 1}, {"", "2", 0},      {"2", "", 0},
        {"1.2.3", "1.2.5", -2}, {"3", "1.9", 2},    {"1.0.0", "1", 0}, {"0.9", "1.0", -1},
        {"1.2.10", "1.2.9", 1}, {"2.0", "1.99", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::CompareVersions(c.left, c.right), c.result) << c.left << " vs " << c.right;
    }
    // Checked before the malformed version is passed in, which shows that no row of the table, not
    // even the empty strings, logs this message.
    EXPECT_FALSE(Logged("not a number"));
    EXPECT_EQ(Utility::CompareVersions("1.x", "1.0"), 0);  // a part that is not a number counts as 0
    EXPECT_TRUE(Logged("not a number"));
    // The true difference, 4294967295, does not fit in an int, so the result stops at the largest
    // int instead of wrapping round.
    EXPECT_EQ(Utility::CompareVersions("2147483647", "-2147483648"), std::numeric_limits<int>::max());
}

TEST_F(HelpersTest, NumbersAndTexts) {
    // The sign is not counted and 0 has one digit. The smallest int is listed because its absolute
    // value does not fit in an int, so negating it first would overflow.
    const std::pair<int, int> digits[] = {
        {0, 1}, {7, 1}, {-120, 3}, {99999, 5}, {std::numeric_limits<int>::min(), 10}};
    for (const auto& [n, d] : digits)
        EXPECT_EQ(Utility::NumberOfDigits(n), d) << n;

    // The text is 32 characters long, padded with zeros and showing the two's complement bits: -1
    // is all ones, and the smallest int is a single one followed by 31 zeros.
    EXPECT_EQ(Utils::GetIntBinaryString(5), "00000000000000000000000000000101");
    EXPECT_EQ(Utils::GetIntBinaryString(-1), std::string(32, '1'));
    EXPECT_EQ(Utils::GetIntBinaryString(std::numeric_limits<int>::min()), "1" + std::string(31, '0'));

    EXPECT_EQ(Utils::toTitleCase("hello wORLD"), "Hello World");
    // A word written entirely in capitals keeps them, whereas the mixed "wORLD" above is lowered
    // after its first letter. An apostrophe does not start a new word, so the n in "o'neil" stays
    // small.
    EXPECT_EQ(Utils::toTitleCase("NASA rocks, o'neil"), "NASA Rocks, O'neil");
    EXPECT_EQ(Utils::toTitleCase(""), "");

    const engine::DateTime fallback(2000, 1, 1);
    // The order is month, day, year with a 24-hour clock. Empty or unreadable text returns the
    // caller's fallback.
    EXPECT_EQ(Utils::StringToDateTime("06/15/2024 14:03:09", fallback),
              engine::DateTime(2024, 6, 15, 14, 3, 9));
    EXPECT_EQ(Utils::StringToDateTime("", fallback), fallback);
    EXPECT_EQ(Utils::StringToDateTime("soon", fallback), fallback);
}

TEST_F(HelpersTest, SceneLookups) {
    EXPECT_EQ(Utils::FindObject<Marker>(), nullptr);
    EXPECT_TRUE(Logged("Could not find object of type Marker."));

    // Builds the chain Root, Mid, Leaf with the only Marker on Mid, so that the lookups below can
    // start above it, at it and beneath it.
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* mid = engine::GameObject::Create("Mid", root->transform());
    engine::GameObject* leaf = engine::GameObject::Create("Leaf", mid->transform());
    Marker* m = mid->AddComponent<Marker>();
    EXPECT_EQ(Utils::FindObject<Marker>(), m);
    engine::GameObject::Create("Second")->AddComponent<Marker>();
    // With two instances the search still returns one of them and logs the duplicate. The test
    // does not fix which one is returned.
    EXPECT_NE(Utils::FindObject<Marker>(), nullptr);
    EXPECT_TRUE(Logged("More than one instance found of type Marker."));

    // Passing a component as context puts the name of its game object, here Mid, into the message.
    EXPECT_EQ(Utils::FindObject<Absent>(m), nullptr);
    EXPECT_TRUE(Logged("Game object 'Mid' could not find object of type Absent."));

    EXPECT_EQ(Utils::GetLongName(leaf->transform()), "Root/Mid/Leaf");
    // The same marker is listed twice to show that duplicates are kept and that the paths are
    // joined with a comma and a space.
    std::vector<Marker*> list = {m, m};
    EXPECT_EQ(Utils::GetLongNameList(list), "Root/Mid, Root/Mid");

    // The search begins at the given transform and climbs: Leaf finds the marker on its parent and
    // Mid finds its own, but Root gets null because children are not searched.
    EXPECT_EQ(Utility::GetTypeFromParent<Marker>(leaf->transform()), m);
    EXPECT_EQ(Utility::GetTypeFromParent<Marker>(mid->transform()), m);
    EXPECT_EQ(Utility::GetTypeFromParent<Marker>(root->transform()), nullptr);

    Utility::SetLayerRecursively(root->transform(), 9);
    EXPECT_EQ(root->layer(), 9);
    // Leaf is two levels below Root, so this fails if only direct children are changed.
    EXPECT_EQ(leaf->layer(), 9);
}

TEST_F(HelpersTest, TheProjectLayerTableNamesEveryGameLayer) {
    // This test names no layers itself, so the numbers come from the table that is in place when
    // the test starts.
    const Layers& layers = Layers::Instance();
    EXPECT_EQ(layers.HitBounceOnly, 8);
    EXPECT_EQ(layers.KeepOnHelmet, 9);
    EXPECT_EQ(layers._3DGUI, 10);
    EXPECT_EQ(layers.Hit, 14);  // the track content's obstacles
    EXPECT_EQ(layers.Furniture, 15);
    EXPECT_FALSE(Logged("Could not find layer"));
}

TEST_F(HelpersTest, LayersAreLookedUpByName) {
    const char* names[] = {"HitBounceOnly", "KeepOnHelmet", "3DGUI", "CELEBRATION",
                           "2DGUI",         "2DOVERLAY",    "Hit"};
    // Gives slots 8 to 14 their names in array order, so "3DGUI" lands on 10 and "Hit" on 14. This
    // happens before the test first asks for Layers::Instance(), whose fields are compared with
    // these slots.
    for (int i = 0; i < 7; ++i)
        engine::LayerMask::SetLayerName(8 + i, names[i]);
    engine::LayerMask::SetLayerName(15, "");
    const Layers& layers = Layers::Instance();
    EXPECT_EQ(layers.Default, 0);
    EXPECT_EQ(layers.HitBounceOnly, 8);
    // The layer is named "3DGUI", but a C++ identifier cannot begin with a digit, hence the
    // leading underscore on the field.
    EXPECT_EQ(layers._3DGUI, 10);
    EXPECT_EQ(layers._2DOVERLAY, 13);
    EXPECT_EQ(layers.Hit, 14);
    EXPECT_EQ(layers.Furniture, -1);  // not named
    EXPECT_TRUE(Logged("Could not find layer 'Furniture'."));
    EXPECT_EQ(&Layers::Instance(), &layers);
    EXPECT_EQ(Layers::FindLayer("Hit"), 14);
    for (int i = 0; i < 7; ++i)
        engine::LayerMask::SetLayerName(8 + i, "");
}

TEST_F(HelpersTest, ShaderIdsMatchThePropertyNames) {
    const Shaders& s = Shaders::Instance();
    // Ids are compared with what the engine returns for the property name, not with fixed numbers.
    // The final inequality rules out all names sharing one id.
    EXPECT_EQ(s.MainColor, engine::Shader::PropertyToID("_MainColor"));
    EXPECT_EQ(s.Color, engine::Shader::PropertyToID("_Color"));
    EXPECT_EQ(s.SkyGradientOffset, engine::Shader::PropertyToID("_SkyGradientOffset"));
    EXPECT_NE(s.MainColor, s.Color);
}

TEST_F(HelpersTest, LowPerformanceTable) {
    struct Case {
        const char* name;
        int processors;
        const char* description;
        int memory;
        int graphics;
        bool low;
    };
    // Four processors pass whatever else is reported. With two or three, the device is low unless
    // the description holds a high enough revision number followed by another word: "rev 7 (v7l)"
    // passes, while "rev 5 (v7l)" and a bare "rev 7" at the end do not. Memory of 511 or graphics
    // memory of 249 is also too little, and so is a single processor.
    const Case cases[] = {
        {"four processors are never low", 4, "", 128, 16, false},
        {"revision 7 and a further word", 2, "ARMv7 Processor rev 7 (v7l)", 1024, 256, false},
        {"ends with the revision number", 2, "ARMv7 Processor rev 7", 1024, 256, true},
        {"no revision", 2, "Some chip", 1024, 256, true},
        {"old revision", 2, "ARMv7 Processor rev 5 (v7l)", 1024, 256, true},
        {"revision is not a number", 2, "ARMv7 Processor rev x (v7l)", 1024, 256, true},
        {"one processor", 1, "ARMv7 Processor rev 7 (v7l)", 1024, 256, true},
        {"little memory", 3, "ARMv7 Processor rev 7 (v7l)", 511, 256, true},
        {"little graphics memory", 3, "ARMv7 Processor rev 9 (v7l)", 512, 249, true},
    };
    for (const Case& c : cases) {
        // Each row sets all four facts, so nothing carries over from the row before.
        engine::SystemInfo::SetProcessorCount(c.processors);
        engine::SystemInfo::SetProcessorType(c.description);
        engine::SystemInfo::SetSystemMemorySize(c.memory);
        engine::SystemInfo::SetGraphicsMemorySize(c.graphics);
        EXPECT_EQ(DeviceInfo::isDeviceLowPerformance(), c.low) << c.name;
    }
}

TEST_F(HelpersTest, DeviceFacts) {
    // Two processors and a description without a revision make the device low, as in the table
    // above. The density of 0 is replaced by 300. All facts are set before Instance() is asked
    // for.
    engine::SystemInfo::SetProcessorCount(2);
    engine::SystemInfo::SetProcessorType("chip");
    engine::SystemInfo::SetScreenDpi(0.0f);
    engine::SystemInfo::SetDeviceModel("Phone X");
    DeviceInfo& info = DeviceInfo::Instance();
    EXPECT_EQ(info.performanceLevel, DeviceInfo::PerformanceLevel::Low);
    EXPECT_EQ(info.dpi, 300.0f);
    EXPECT_EQ(info.deviceModel, "Phone X");
    EXPECT_EQ(info.formFactor, DeviceInfo::FormFactor::small);
    EXPECT_FALSE(info.isHighres);

    engine::Engine::Reset();  // the simulated phone's defaults come back, and the facts are gathered anew
    // The instance is fetched again after the reset, and the earlier reference is not read any
    // more.
    DeviceInfo& fresh = DeviceInfo::Instance();
    EXPECT_EQ(fresh.performanceLevel, DeviceInfo::PerformanceLevel::High);
    EXPECT_EQ(fresh.dpi, engine::SystemInfo::screenDpi());
}

TEST_F(HelpersTest, TabletsMeasureSixInchesAcrossOrMore) {
    const struct {
        int width, height;
        float dpi;
        // The diagonal in pixels is divided by the density: 1536x2048 has a diagonal of 2560, and
        // 2560 / 264 is about 9.7. Without a positive density the pixel diagonal itself is
        // compared with 6, so 4x5 (about 6.4) is a tablet and 3x5 (about 5.8) is not.
        bool tablet;
    } cases[] = {
        {1080, 1920, 441.0f, false},  // a phone: 5 inches
        {1536, 2048, 264.0f, true},   // 9.7 inches
        {480, 640, 100.0f, true},     // 8 inches
        {300, 400, 100.0f, false},    // 5 inches
        {4, 5, 0.0f, true},           // no density: the pixels are taken as inches
        {3, 5, -1.0f, false},
    };
    for (const auto& c : cases) {
        engine::Screen::SetCurrentResolution(c.width, c.height);
        engine::SystemInfo::SetScreenDpi(c.dpi);
        EXPECT_EQ(DeviceInfo::isTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST_F(HelpersTest, ButtonColorSchemes) {
    engine::GameObject* owner = engine::GameObject::Create("PlayButton");
    const ButtonColorScheme primary = GlobalColors::GetButtonColorScheme(ButtonType::Primary, owner);
    EXPECT_EQ(primary.light, GlobalColors::PRIMARY_ACTION_COLOR_LIGHT);
    EXPECT_EQ(primary.selected, GlobalColors::PRIMARY_ACTION_COLOR_SELECTED);
    EXPECT_EQ(primary.unavailable, GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(primary.original, (engine::Color32{70, 157, 43, 255}));
    const ButtonColorScheme footer = GlobalColors::GetButtonColorScheme(ButtonType::Footer_shop, owner);
    EXPECT_EQ(footer.selected, (engine::Color32{255, 174, 0, 255}));
    EXPECT_EQ(GlobalColors::GetButtonColorScheme(ButtonType::Tertiary, owner).light,
              (engine::Color32{183, 227, 245, 112}));
    const ButtonColorScheme custom = GlobalColors::GetButtonColorScheme(ButtonType::Custom, owner);
    // Custom yields a scheme without colours and logs nothing, while Other below yields the same
    // emptiness but logs the button type and the owner's name. Callers therefore have to test
    // has_value() before using a colour.
    EXPECT_FALSE(custom.light.has_value());
    EXPECT_FALSE(custom.original.has_value());
    EXPECT_FALSE(Logged("No color scheme"));

    const ButtonColorScheme other = GlobalColors::GetButtonColorScheme(ButtonType::Other, owner);
    EXPECT_FALSE(other.light.has_value());
    EXPECT_TRUE(Logged("No color scheme for button type: Other PlayButton"));
}

TEST_F(HelpersTest, ConstantsAndStackTrace) {
    // EXPECT_STREQ compares characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(Constants::StartWeekString, "2419_201917_week");
    EXPECT_EQ(Constants::topIndex_global, 100);
    EXPECT_STREQ(Constants::rankTagForamt, "time{0}");

    StackTrace* trace = engine::GameObject::Create("t")->AddComponent<StackTrace>();
    trace->SetEnabled(false);
    EXPECT_TRUE(engine::Debug::CapturedContains("I was disabled!!"));
}

}  // namespace

namespace {

TEST_F(HelpersTest, ScreenPointsToCanvasUnits) {
    using Mode = engine::ui::CanvasScaler::ScreenMatchMode;
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetReferenceResolution(engine::Vector2(1080.0f, 1920.0f));
    struct Case {
        const char* what;
        int width, height;
        bool withScaler;
        Mode mode;
        float match;
        float scale;
    };
    // The scale is the reference size divided by the screen size. Matching width on 540 gives 1080
    // / 540 = 2, and matching height on 1280 gives 1920 / 1280 = 1.5. Expand takes the larger
    // ratio: 540x1200 offers 2 and 1.6, and 960x960 offers 1.125 and 2, so both rows expect 2.
    const Case cases[] = {
        {"no scaler", 540, 960, false, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"match width", 540, 960, true, Mode::MatchWidthOrHeight, 0.0f, 2.0f},
        {"match height", 540, 1280, true, Mode::MatchWidthOrHeight, 1.0f, 1.5f},
        {"a blend of both", 540, 960, true, Mode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"expand, narrow screen", 540, 1200, true, Mode::Expand, 0.0f, 2.0f},
        {"expand, wide screen", 960, 960, true, Mode::Expand, 0.0f, 2.0f},
        {"shrink", 540, 960, true, Mode::Shrink, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ui::UIScreen::SetSize(c.width, c.height);
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        // A null scaler stands for a canvas without one, and the point then stays in pixels.
        const engine::ui::CanvasScaler* used = c.withScaler ? scaler : nullptr;
        const engine::Vector3 screenPoint(100.0f, 40.0f, 7.0f);
        // The origin moves from the screen's corner to its centre before scaling. For "match
        // width" that is (100 - 270) * 2 = -340 and (40 - 480) * 2 = -880. The input depth of 7 is
        // dropped, so z is 0.
        const engine::Vector3 expected((100.0f - c.width * 0.5f) * c.scale,
                                       (40.0f - c.height * 0.5f) * c.scale, 0.0f);
        EXPECT_EQ(Utility::ScreenPositionToUGUI(used, screenPoint), expected);
        EXPECT_EQ(Utility::ModelPointToUGUIPosition(used, screenPoint), expected);
    }
}

#if TUBRAIL_DEV_TOOLS
TEST_F(HelpersTest, DebugBarsAreButtonsStackedFromTheBottom) {
    engine::Screen::SetResolution(1000, 800, true);
    DevGui::Begin();
    // A bar is inset by 10 on both sides and its width is the fraction of what remains: (1000 -
    // 20) * 0.5 = 490. Index 0 sits at y = 770 on the 800-high screen and each further index moves
    // 20 up, so index 2 is at 730. Begin() comes before the bars, and Find() looks them up
    // afterwards.
    Utils::Bar("fps", 0.5f, 0, engine::Color::green());
    Utils::Bar("memory", 1.0f, 2, engine::Color::red());
    const DevGui::Widget* fps = DevGui::Find("fps", DevGui::Kind::Button);
    const DevGui::Widget* memory = DevGui::Find("memory", DevGui::Kind::Button);
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(fps->rect, engine::Rect(10.0f, 770.0f, 490.0f, 20.0f));
    EXPECT_EQ(memory->rect, engine::Rect(10.0f, 730.0f, 980.0f, 20.0f));
    EXPECT_EQ(memory->color, engine::Color::red());
}
#endif

}  // namespace
