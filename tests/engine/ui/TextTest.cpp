#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct TextTest : testsupport::EngineTest {
    // Font size 20 with the fixed advance of half the size: every character is 10 wide, 20 high.
    Text* MakeText(const std::string& s, Vector2 size = {400, 200}) {
        RectTransform* rt = uitest::MakeRect("Label", nullptr, size);
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText(s);
        return t;
    }
};

// Four vertices per visible character, whatever the tags around them.
TEST_F(TextTest, VertexCountsCountVisibleCharactersOnly) {
    struct Case {
        const char* text;
        int vertices;
    };
    const Case cases[] = {
        {"Hello", 20},
        {"Hi there", 28},                                // the space draws nothing
        {"<b>Bold</b> <color=#FF0000>red</color>", 28},  // tags draw nothing
        {"<size=40>Big</size><i>it</i>", 20},
        {"<color=red>x</color><color=#00FF0080>y</color>", 8},
        {"<foo>x</foo>", 48},               // not a tag: drawn as it stands
        {"a</b>", 20},                      // a closing tag without its opening one
        {"<size=abc>q", 44},                // a size that is no number
        {"h\xC3\xA9llo \xE4\xB8\x96", 24},  // UTF-8: one quad per character
        {"", 0},
        {"   \n  ", 0},
    };
    Text* t = MakeText("");
    for (const Case& c : cases) {
        t->SetText(c.text);
        EXPECT_EQ(t->vertexCount(), c.vertices) << c.text;
    }
    t->SetSupportRichText(false);
    t->SetText("<b>ab</b>");
    EXPECT_EQ(t->vertexCount(), 36);
}

TEST_F(TextTest, QuadsFollowTheTextAndCarryTagColoursAndSizes) {
    Text* t = MakeText("ab<color=#00FF00>c</color><size=40>d</size>");
    t->SetColor(Color::red());
    const UIMesh& mesh = t->mesh();
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // Upper left, upper right, lower right, lower left; upper-left aligned in a 400 x 200 rectangle.
    EXPECT_EQ(mesh.vertices[0].position, Vector3(-200, 80, 0));
    EXPECT_EQ(mesh.vertices[1].position, Vector3(-190, 80, 0));
    EXPECT_EQ(mesh.vertices[2].position, Vector3(-190, 60, 0));
    EXPECT_EQ(mesh.vertices[4].position.x, -190.0f);
    EXPECT_EQ(mesh.vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh.vertices[8].color, Color32(0, 255, 0, 255));
    EXPECT_EQ(mesh.vertices[12].color, Color32(255, 0, 0, 255));
    // The big character is 20 wide and 40 high, sitting on the line's bottom with the others.
    EXPECT_EQ(mesh.vertices[12].position, Vector3(-170, 100, 0));
    EXPECT_EQ(mesh.vertices[14].position, Vector3(-150, 60, 0));
    EXPECT_EQ(mesh.vertices[2].position.y, mesh.vertices[14].position.y);
    EXPECT_EQ(mesh.indices.size(), 24u);
    const TextGenerator& g = t->cachedTextGenerator();
    ASSERT_EQ(g.glyphs().size(), 4u);
    EXPECT_EQ(g.glyphs()[2].sourceIndex, 17);
}

TEST_F(TextTest, WrapsAtTheWidthBreaksLongWordsAndTruncatesBelowTheHeight) {
    // 100 wide: ten characters to a line.
    Text* t = MakeText("aaaa bbbb cccc dddddddddddddd", {100, 60});
    const TextGenerator& g = t->cachedTextGenerator();
    ASSERT_EQ(g.lineCount(), 3);  // "aaaa bbbb" / "cccc" / "dddddddddd" ("dddd" falls below)
    EXPECT_EQ(g.lines()[0].glyphCount, 8);
    EXPECT_EQ(g.lines()[1].glyphCount, 4);
    EXPECT_EQ(g.lines()[2].glyphCount, 10);
    EXPECT_EQ(t->vertexCount(), 22 * 4);

    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->cachedTextGenerator().lineCount(), 4);
    EXPECT_EQ(t->vertexCount(), 26 * 4);

    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->cachedTextGenerator().lineCount(), 1);
    t->SetText("line one\nline two\n\nend");
    EXPECT_EQ(t->cachedTextGenerator().lineCount(), 4);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        Vector3 firstUpperLeft;
    };
    // "abcd" is 40 wide, 20 high, in a 100 x 60 rectangle centred on its pivot.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-50, 30, 0}},  {TextAnchor::UpperCenter, {-20, 30, 0}},
        {TextAnchor::MiddleRight, {10, 10, 0}}, {TextAnchor::LowerLeft, {-50, -10, 0}},
        {TextAnchor::LowerRight, {10, -10, 0}},
    };
    Text* t = MakeText("abcd", {100, 60});
    for (const Case& c : cases) {
        t->SetAlignment(c.anchor);
        EXPECT_EQ(t->mesh().vertices[0].position, c.firstUpperLeft) << EnumToString(c.anchor);
    }
}

TEST_F(TextTest, PreferredSizesMeasureUnwrappedWidthAndWrappedHeight) {
    Text* t = MakeText("aaaa bbbb cccc", {100, 20});
    EXPECT_FLOAT_EQ(t->preferredWidth(), 140.0f);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 40.0f);  // two lines at the current 100 width
    t->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 60.0f);
    t->SetText("<size=40>x</size>yz");
    EXPECT_FLOAT_EQ(t->preferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 60.0f);
}

// Effects rewrite the triangle list: a shadow doubles it (copies first, originals on top), an
// outline makes five layers of it.
TEST_F(TextTest, ShadowAndOutlineRewriteTheVertexStream) {
    Text* t = MakeText("Hi");
    auto* shadow = t->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({2, -3});
    shadow->SetEffectColor(Color(0, 0, 0, 0.5f));
    const UIMesh& m = t->mesh();
    ASSERT_EQ(m.vertices.size(), 24u);  // 2 characters x 6 (triangle list) x 2
    EXPECT_EQ(m.vertices[0].position, m.vertices[12].position + Vector3(2, -3, 0));
    EXPECT_EQ(m.vertices[0].color, Color32(0, 0, 0, 128));
    EXPECT_EQ(m.vertices[12].color, Color32(255, 255, 255, 255));

    shadow->SetEnabled(false);
    EXPECT_EQ(t->vertexCount(), 8);
    Object::DestroyImmediate(shadow);
    auto* outline = t->gameObject()->AddComponent<Outline>();
    outline->SetEffectDistance({1, 1});
    EXPECT_EQ(t->vertexCount(), 2 * 6 * 5);
    const UIMesh& o = t->mesh();
    // The last twelve are the text itself, unshifted, on top.
    EXPECT_EQ(o.vertices[48].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(o.vertices[48].position, Vector3(-200, 100, 0));
}

TEST_F(TextTest, MeshIsRebuiltOnlyWhenSomethingChanged) {
    Text* t = MakeText("abc");
    EXPECT_EQ(t->vertexCount(), 12);
    EXPECT_FALSE(t->IsVerticesDirty());
    t->SetText("abc");
    EXPECT_FALSE(t->IsVerticesDirty());
    t->rectTransform()->SetSizeDelta({10, 200});
    EXPECT_TRUE(t->IsVerticesDirty());
    EXPECT_EQ(t->cachedTextGenerator().lineCount(), 3);
}

}  // namespace
