/*
 * Checks text and mesh effects on small objects built in code: the typewriter's timing and markup,
 * link parsing with hit boxes and taps, the bracket symbols, and colour gradients. The fixtures
 * build the object under test, and the tests then step frames by hand or ask for the mesh and read
 * the result. Tap tests turn a link's box from the text's local space into a screen point and send
 * it through a UiProbe, so the whole path from press to opened address is covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"
#include "support/EngineTest.h"
#include "support/UiProbe.h"
#include "ui/widgets/FontGradient.h"
#include "ui/widgets/GradientAngle.h"
#include "ui/widgets/GradientTextColor.h"
#include "ui/widgets/HyperlinkText.h"
#include "ui/widgets/TypewriterEffect.h"
#include "ui/widgets/UGUIText.h"
#include "ui/widgets/UILabelLimiter.h"

namespace {

using namespace engine;

// Make may be called again within a test: it builds a new object and points label and typewriter
// at it, so set delays and fades after Make.
struct TypewriterTest : testsupport::EngineTest {
    ui::Text* label = nullptr;
    TypewriterEffect* typewriter = nullptr;
    void Make(const std::string& text, int charsPerSecond) {
        GameObject* go = ui::RectTransform::CreateObject("Bubble");
        label = go->AddComponent<ui::Text>();
        label->SetText(text);
        typewriter = go->AddComponent<TypewriterEffect>();
        typewriter->charsPerSecond = charsPerSecond;
    }
    // The real time (from the start) at which each length of the shown text first appeared.
    std::vector<std::pair<float, std::string>> Reveal(float dt, int frames) {
        std::vector<std::pair<float, std::string>> out;
        float t = 0.0f;
        typewriter->ResetToBeginning();
        // The first character already shows at time 0, so entry 0 holds it and the later entries
        // start with the second character.
        out.emplace_back(t, label->text());
        // Ends early once the typewriter switches itself off at the end of the text; the frame
        // count is just a cap.
        for (int i = 0; i < frames && typewriter->isActive(); ++i) {
            Frames(1, dt);
            t += dt;
            // Only a change is recorded, so two characters revealed in one frame would give one
            // entry. A test that counts entries needs dt shorter than the time for one character.
            if (label->text() != out.back().second) out.emplace_back(t, label->text());
        }
        return out;
    }
};

TEST_F(TypewriterTest, ASentenceEndPausesLongerAndOnlyAfterItsLastDot) {
    Make("A. B", 10);
    typewriter->delayOnPeriod = 0.5f;
    const auto shown = Reveal(0.05f, 100);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].second, "A");
    // At 10 characters a second each step takes 0.1 s. The space after the period comes at 0.1 +
    // 0.1 + 0.5 = 0.7 s and "B" at 0.8 s. The tolerance is one frame of 0.05 s plus a little for
    // rounding.
    EXPECT_NEAR(shown[1].first, 0.1f, 0.051f);  // "A."
    EXPECT_NEAR(shown[2].first, 0.7f, 0.051f);  // the pause after the period
    EXPECT_NEAR(shown[3].first, 0.8f, 0.051f);
    EXPECT_EQ(shown[3].second, "A. B");

    Make("o... k", 10);
    typewriter->delayOnPeriod = 1.0f;
    const auto dots = Reveal(0.05f, 100);
    // The entries are "o", "o.", "o..", "o...", "o... " and "o... k", so index 3 is the last dot
    // and index 4 the space that waits 0.1 + 1.0 s.
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_NEAR(dots[3].first - dots[2].first, 0.1f, 0.051f) << "no pause between the dots";
    EXPECT_NEAR(dots[4].first - dots[3].first, 1.1f, 0.051f) << "one pause after the last";
}

TEST_F(TypewriterTest, ASlowFrameRevealsSeveralWholeCharacters) {
    Make("hé日本!", 10);
    typewriter->ResetToBeginning();
    EXPECT_EQ(label->text(), "h");
    // Characters fall due at 0.1 s and 0.2 s; the one due at 0.3 s is still out of reach. Counting
    // bytes instead would cut "é" or "日" apart.
    Frames(1, 0.25f);  // two more characters are due
    EXPECT_EQ(label->text(), "hé日") << "whole UTF-8 characters";
    int finished = 0;
    typewriter->onFinished.Add(&finished, [&finished] { ++finished; });
    // One long frame covers both characters left; the end is still reported once, and the
    // typewriter turns itself off.
    Frames(1, 1.0f);
    EXPECT_EQ(label->text(), "hé日本!");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typewriter->isActive());
}

TEST_F(TypewriterTest, WithAFadeTheLastCharacterShowsFullyInTheFrameItIsRevealed) {
    Make("ab", 10);
    typewriter->fadeInTime = 0.3f;
    // Keeps the unrevealed characters in the text with alpha 00, so the layout has its final size
    // from the start.
    typewriter->keepFullDimensions = true;
    int finished = 0;
    typewriter->onFinished.Add(&finished, [&finished] { ++finished; });
    typewriter->ResetToBeginning();
    EXPECT_EQ(label->text(), "<color=#ffffff00>a</color><color=#ffffff00>b</color>")
        << "the first character fades in, the rest waits invisible";
    Frames(1, 0.05f);
    // After 0.05 s of a 0.3 s fade, "a" has a sixth of its alpha, while "b" is not due until 0.1
    // s.
    EXPECT_EQ(label->text(), "<color=#ffffff" + UGUIText::EncodeAlpha(0.05f / 0.3f) +
                                 ">a</color><color=#ffffff00>b</color>");
    // The time is now 0.11 s. "a" is only about a third through its fade, yet the end of the text
    // drops all colour tags at once.
    Frames(1, 0.06f);  // "b" is due: the end shows whole at once
    EXPECT_EQ(label->text(), "ab");
    EXPECT_EQ(finished, 1);
}

// A HyperlinkText with an underline child on a canvas of its own. Each Make builds a fresh canvas
// and moves the pointers to the new objects.
struct HyperlinkTest : testsupport::EngineTest {
    HyperlinkText* link = nullptr;
    ui::Text* underline = nullptr;
    Camera* camera = nullptr;  // set: the text stands on a world-space canvas this camera sees
    void Make(const std::string& text, float width, bool worldSpace = false) {
        GameObject* canvas = ui::RectTransform::CreateObject("Canvas");
        auto* c = canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        if (worldSpace) {
            GameObject* eye = GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            camera = eye->AddComponent<Camera>();  // at the origin, looking along +z
            c->SetRenderMode(ui::RenderMode::WorldSpace);
            c->worldCamera = camera;
            canvas->transform()->SetPosition(Vector3(0.0f, 0.0f, 20.0f));  // the whole text in view
            // At this scale a text 1000 units wide spans 10 world units.
            canvas->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        }
        GameObject* go = ui::RectTransform::CreateObject("Link", canvas->transform());
        go->GetComponent<ui::RectTransform>()->SetSizeDelta(Vector2(width, 300.0f));
        GameObject* line = ui::RectTransform::CreateObject("Underline", go->transform());
        // Nothing hands this child to the link here, yet the link fills it with underscores, which
        // the tests read through this pointer.
        underline = line->AddComponent<ui::Text>();
        // The underline lies over the link, so as a raycast target it could take the taps meant
        // for the link.
        underline->SetRaycastTarget(false);
        link = go->AddComponent<HyperlinkText>();
        link->SetFontSize(20);  // 10 units a character
        link->SetText(text);
        // Builds the mesh now, because the tests read the output text and the boxes without
        // stepping a frame first.
        link->mesh();
    }
    Vector2 ScreenPoint(const Rect& box) const {
        Vector3 p = link->transform()->TransformPoint(Vector3(box.center().x, box.center().y, 0.0f));
        // Without a camera the world position is used as the screen position; on the world-space
        // canvas it has to be projected first.
        if (camera != nullptr) p = camera->WorldToScreenPoint(p);
        return Vector2(p.x, p.y);
    }
};

TEST_F(HyperlinkTest, TwoLinksCoverTheirOwnCharactersAndOnlyWebAddressesOpen) {
    Make("Go <url=https://a.example/x>to it</url> or <url=javascript:alert(1)>not</url>", 1000.0f);
    EXPECT_EQ(link->m_OutputText, "Go to it or not");
    // One underscore for each link character, spaces included, and one space for each other
    // character: 3 spaces, 5 underscores, 4 spaces, 3 underscores.
    EXPECT_EQ(underline->text(), "   _____    ___");
    ASSERT_EQ(link->m_HrefInfos.size(), 2u);
    const auto& first = link->m_HrefInfos[0];
    ASSERT_EQ(first.boxes.size(), 1u);
    // Five characters at 10 units each.
    EXPECT_FLOAT_EQ(first.boxes[0].width, 50.0f) << "t o space i t: the space draws nothing but lies inside";
    // The indices count vertices, four to a glyph, and a space has none. "Go" takes 0 to 7, and
    // the glyphs t, o, i, t take 8 to 23, the end index being inclusive.
    EXPECT_EQ(first.startIndex, 8) << "after the two glyphs of \"Go\"";
    EXPECT_EQ(first.endIndex, 8 + 4 * 4 - 1) << "four glyphs";

    std::vector<std::string> tapped;
    link->onHrefClick().Add(&tapped, [&tapped](const std::string& name) { tapped.push_back(name); });
    testsupport::UiProbe probe;
    probe.TapAt(ScreenPoint(first.boxes[0]));
    probe.TapAt(ScreenPoint(link->m_HrefInfos[1].boxes[0]));
    probe.TapAt(ScreenPoint(Rect(0.0f, -100.0f, 1.0f, 1.0f)));  // no link there
    // Both links report their name to the listeners; opening is decided separately, by the kind of
    // address.
    EXPECT_EQ(tapped, (std::vector<std::string>{"https://a.example/x", "javascript:alert(1)"}));
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://a.example/x"}));
    EXPECT_TRUE(Logged("not a web address, not opened: javascript:alert(1)"));
}

TEST_F(HyperlinkTest, LinksAreReadAsThePatternSaysAndALongTextIsReadWhole) {
    // A link needs a non-empty name without a space, a text without a line break, and a closing
    // tag; otherwise its tags stay in the shown text. An opening tag inside a link is plain text,
    // so "<url=x><url=y>t</url>" is one link named x showing "<url=y>t". After a failed opening
    // the reading goes on, so a later link still counts. A link may have an empty text, and a
    // spare closing tag is shown as it stands.
    const struct Case {
        std::string text;
        std::string shown;
        std::vector<std::string> names;
    } cases[] = {
        {"a <url=x>b</url> c", "a b c", {"x"}},
        {"<url=x>open", "<url=x>open", {}},
        {"<url=a b>c</url>", "<url=a b>c</url>", {}},
        {"<url=>c</url>", "<url=>c</url>", {}},
        {"<url=x>a\nb</url>", "<url=x>a\nb</url>", {}},
        {"<url=x>a\rb</url> <url=y>c</url>", "<url=x>a\rb</url> c", {"y"}},
        {"<url=x><url=y>t</url>", "<url=y>t", {"x"}},
        {"<url=a b><url=c>d</url>", "<url=a b>d", {"c"}},
        {"<url=p>1</url><url=q></url>2", "12", {"p", "q"}},
        {"<url=x>y</url></url>", "y</url>", {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Make(c.text, 1000.0f);
        EXPECT_EQ(link->m_OutputText, c.shown);
        std::vector<std::string> names;
        for (const auto& info : link->m_HrefInfos)
            names.push_back(info.name);
        EXPECT_EQ(names, c.names);
    }
    // Fifty thousand characters in one link, and as many with links that never close.
    const std::string body(50000, 'x');
    Make("<url=https://a.example>" + body + "</url>", 1000.0f);
    EXPECT_EQ(link->m_OutputText, body);
    ASSERT_EQ(link->m_HrefInfos.size(), 1u);
    // The byte range covers the text between the tags and leaves out endByte itself.
    EXPECT_EQ(link->m_HrefInfos[0].endByte - link->m_HrefInfos[0].firstByte, 50000);
    std::string open;
    // Each round adds 7 + 20 = 27 characters, so 1852 rounds give 50004 characters with an opening
    // tag in every 27.
    while (open.size() < 50000)
        open += "<url=x>" + std::string(20, 'y');
    Make(open, 1000.0f);
    EXPECT_EQ(link->m_OutputText, open);
    EXPECT_TRUE(link->m_HrefInfos.empty());
}

TEST_F(HyperlinkTest, ALinkWrappedOverTwoLinesHasABoxOnEachAndEitherTaps) {
    // "wrapped link" has 12 characters, more than a line holds, so the link must break wherever it
    // starts.
    Make("abcd <url=http://b.example>wrapped link</url>", 100.0f);  // ten characters a line
    ASSERT_EQ(link->m_HrefInfos.size(), 1u);
    const auto& info = link->m_HrefInfos[0];
    ASSERT_EQ(info.boxes.size(), 2u);
    // The y axis points up, so the first box's lower edge is at or above the second's upper edge,
    // give or take rounding.
    EXPECT_GT(info.boxes[0].yMin(), info.boxes[1].yMax() - 1e-3f) << "the second box lies below";
    testsupport::UiProbe probe;
    probe.TapAt(ScreenPoint(info.boxes[1]));
    probe.TapAt(ScreenPoint(info.boxes[0]));
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"http://b.example", "http://b.example"}));
}

TEST(UGUITextTest, MarkupSymbols) {
    struct Case {
        const char* text;
        int index;
        bool parsed;
        int after;
    };
    const Case cases[] = {
        {"[b]x", 0, true, 3},      {"[/u]", 0, true, 4},        {"[80]x", 0, true, 4},
        {"[sub]", 0, true, 5},     {"[/url]", 0, true, 6},      {"[url=http://x]y", 0, true, 14},
        {"[url=", 0, true, 5},     {"[FF8000]", 0, true, 8},    {"[ff8000]", 0, true, 8},
        {"[FF80G0]", 0, false, 0}, {"[FF800080]", 0, true, 10}, {"ab[ff", 2, false, 2},
        {"[ff", 0, false, 0},      {"[-]", 0, true, 3},         {"[", 0, false, 0},
        {"[x]", 0, false, 0},
    };
    for (const Case& c : cases) {
        int index = c.index;
        EXPECT_EQ(UGUIText::ParseSymbol(c.text, index), c.parsed) << c.text;
        EXPECT_EQ(index, c.after) << c.text;
    }
    // The list is a stack of colours whose last entry is the current one. With 0.5 as the top's
    // alpha, red comes out as 1 × 0.5 and alpha as 0.5 × 0.5, so alpha is scaled along with the
    // channels.
    std::vector<Color> colors{Color(1.0f, 1.0f, 1.0f, 0.5f)};
    int index = 0, sub = 0;
    bool b = false, i = false, u = false, s = false, ignore = false;
    ASSERT_TRUE(UGUIText::ParseSymbol("[FF0000]", index, &colors, true, sub, b, i, u, s, ignore));
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_FLOAT_EQ(colors[1].r, 0.5f) << "premultiplied by the top's alpha";
    EXPECT_FLOAT_EQ(colors[1].a, 0.25f);
    // Complete symbols vanish, but the unfinished "[ff" is ordinary text and stays.
    EXPECT_EQ(UGUIText::StripSymbols("[b]Bold[/b] [FF0000]red[-][ff"), "Bold red[ff");
    // 0.5 × 255 = 127.5 goes up to 128, hex 80, and is not cut to 7F.
    EXPECT_EQ(UGUIText::EncodeAlpha(0.5f), "80");
    EXPECT_EQ(UGUIText::EncodeColor("hi", Color(1.0f, 0.5f, 0.0f)), "[c][FF8000]hi[-][/c]");
    // A trailing space is replaced by the line break, unless it is the only character, as in the
    // next case.
    std::string line = "one ";
    UGUIText::EndLine(line);
    EXPECT_EQ(line, "one\n");
    line = " ";
    UGUIText::EndLine(line);
    EXPECT_EQ(line, " \n") << "the first character is kept";
    EXPECT_EQ(UILabelLimiter::Truncate("ab日本語"), "ab...");
    EXPECT_EQ(UILabelLimiter::Truncate("abc"), "abc");
}

struct GradientTest : testsupport::EngineTest {
    // The colours of a plain graphic's quad of the given size under the effect.
    template <class Effect>
    std::vector<Color32> Colors(Vector2 size, Effect** out = nullptr) {
        GameObject* go = ui::RectTransform::CreateObject("Quad");
        go->GetComponent<ui::RectTransform>()->SetSizeDelta(size);
        auto* graphic = go->AddComponent<ui::Graphic>();
        Effect* effect = go->AddComponent<Effect>();
        if (out != nullptr) *out = effect;
        std::vector<Color32> colors;
        // The effect is attached before the mesh is first asked for, so these colours already
        // carry its change.
        for (const ui::UIVertex& v : graphic->mesh().vertices)
            colors.push_back(v.color);
        return colors;
    }
};

// A gradient places a vertex by its share of the mesh's extent, which has no meaning when that
// extent is zero. Each effect must then give one fixed end of its gradient.
TEST_F(GradientTest, AMeshWithoutSpanTakesTheColourAtItsStart) {
    const Color32 white(255, 255, 255, 255);
    for (const Color32& c : Colors<GradientTextColor>({0.0f, 100.0f}))
        EXPECT_EQ(c, white) << "no width: the start colour";
    for (const Color32& c : Colors<FontGradient>({100.0f, 0.0f}))
        EXPECT_EQ(c, Color32(0, 0, 0, 255)) << "no height: the bottom colour";
    for (const Color32& c : Colors<Kro::UI::GradientAngle>({0.0f, 0.0f}))
        EXPECT_EQ(c, white) << "no extent at all: the start colour";
    const auto across = Colors<GradientTextColor>({100.0f, 100.0f});
    // Four corners drawn as two separate triangles give 2 × 3 = 6 vertices.
    ASSERT_EQ(across.size(), 6u) << "rebuilt as a triangle list";
    bool sawEnd = false;
    for (const Color32& c : across)
        sawEnd = sawEnd || c == Color32(0, 0, 0, 255);
    EXPECT_TRUE(sawEnd) << "the right edge takes the end colour";
}

}  // namespace

TEST_F(HyperlinkTest, ALinkOnAWorldSpaceCanvasTapsThroughThePressingCamera) {
    Make("Go <url=https://a.example/x>to it</url> or <url=https://b.example>b</url>", 1000.0f, true);
    ASSERT_EQ(link->m_HrefInfos.size(), 2u);
    std::vector<std::string> tapped;
    link->onHrefClick().Add(&tapped, [&tapped](const std::string& name) { tapped.push_back(name); });
    testsupport::UiProbe probe;
    // The second link is tapped first, so the expected order shows that each point hit its own
    // link and not merely some link.
    probe.TapAt(ScreenPoint(link->m_HrefInfos[1].boxes[0]));
    probe.TapAt(ScreenPoint(link->m_HrefInfos[0].boxes[0]));
    EXPECT_EQ(tapped, (std::vector<std::string>{"https://b.example", "https://a.example/x"}));
}
