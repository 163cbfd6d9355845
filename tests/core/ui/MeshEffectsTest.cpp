/*
 * Checks UI components that change how a graphic is drawn, and a sprite lookup by name. The
 * outline and gradient tests build a small mesh by hand, pass it to ModifyMesh and compare the
 * vertices that come out. The tiling and gray tests set up a component on an object and read the
 * resulting texture rectangle or material. The sprite test works on an atlas without any game
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ui/GrayColor.h"
#include "core/ui/KroSpriteAtlas.h"
#include "core/ui/OutLineKro.h"
#include "core/ui/TextColorKro.h"
#include "core/ui/TiledImage.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A quad of two triangles from (0, 0) to (10, 10), white.
VertexHelper Quad() {
    VertexHelper vh;
    const Color32 white{255, 255, 255, 255};
    vh.AddVert(Vector3(0, 0, 0), white, Vector4());
    vh.AddVert(Vector3(0, 10, 0), white, Vector4());
    vh.AddVert(Vector3(10, 10, 0), white, Vector4());
    vh.AddVert(Vector3(10, 0, 0), white, Vector4());
    // The two triangles share the diagonal between vertices 0 and 2, so 4 stored vertices are used
    // 6 times.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
}

// Flattens the mesh into three vertices per triangle, so the quad gives 6. This is the form in
// which the outline's copies can be compared block by block.
std::vector<UIVertex> Stream(const VertexHelper& vh) {
    std::vector<UIVertex> s;
    vh.GetUIVertexStream(s);
    return s;
}

class MeshEffectsTest : public testsupport::EngineTest {};

TEST_F(MeshEffectsTest, OutlineCopiesTheStreamOncePerOffsetUnderTheText) {
    GameObject* go = GameObject::Create("Label");
    go->AddComponent<Text>()->SetFontSize(50);
    auto* outline = go->AddComponent<Kro::UI::OutLineKro>();
    outline->SetEffectColor(Color(1, 0, 0, 1));
    outline->SetEffectDistance(Vector2(1, -1));

    VertexHelper vh = Quad();
    // Taken before ModifyMesh, which rewrites the mesh in place.
    const std::vector<UIVertex> original = Stream(vh);
    outline->ModifyMesh(vh);
    const std::vector<UIVertex> out = Stream(vh);

    // Default offsets (0, 0) and (0, -6) at font size 50: the zero offset draws only the four
    // distance copies; (0, -6) becomes a shift of 6 units down, drawn plain and then with the four.
    const std::vector<Vector2> shifts = {{1, -1}, {1, 1},  {-1, -1}, {-1, 1}, {0, -6},
                                         {1, -7}, {1, -5}, {-1, -7}, {-1, -5}};
    const size_t n = original.size();
    // Nine shifted copies and the text make 10 blocks of 6 vertices, 60 in all. The indexing below
    // relies on this size.
    ASSERT_EQ(out.size(), n * (shifts.size() + 1));
    for (size_t block = 0; block < shifts.size(); ++block) {
        for (size_t i = 0; i < n; ++i) {
            // Copies lie one after another: block 4, the plain shift by (0, -6), covers vertices
            // 24 to 29.
            const UIVertex& v = out[block * n + i];
            // The shifts are computed in floating point, so positions are compared with a small
            // tolerance.
            EXPECT_NEAR(v.position.x, original[i].position.x + shifts[block].x, 1e-4f) << "block " << block;
            EXPECT_NEAR(v.position.y, original[i].position.y + shifts[block].y, 1e-4f) << "block " << block;
            EXPECT_EQ(v.color.r, 255);
            EXPECT_EQ(v.color.g, 0);
        }
    }
    // Later triangles are drawn over earlier ones, so the text must be the last block, vertices 54
    // to 59, for the outline to lie under it.
    for (size_t i = 0; i < n; ++i) {  // the text itself comes last, unchanged
        EXPECT_EQ(out[shifts.size() * n + i].position, original[i].position);
        EXPECT_EQ(out[shifts.size() * n + i].color, original[i].color);
    }

    outline->SetEnabled(false);  // an inactive effect leaves the stream alone
    VertexHelper untouched = Quad();
    outline->ModifyMesh(untouched);
    EXPECT_EQ(Stream(untouched).size(), n);
}

TEST_F(MeshEffectsTest, GradientColoursVerticesByHeight) {
    GameObject* go = GameObject::Create("Label");
    auto* gradient = go->AddComponent<Kro::UI::TextColorKro>();
    gradient->bottomColor = Color32(0, 100, 200, 255);
    gradient->topColor = Color32(255, 0, 100, 55);

    VertexHelper vh;
    // The heights are out of order, so the lowest and highest must be found by looking at all
    // vertices. The starting colour of 9s is replaced and not blended.
    for (float y : {0.0f, 10.0f, 5.0f, 2.5f})
        vh.AddVert(Vector3(0, y, 0), Color32(9, 9, 9, 9), Vector4());
    gradient->ModifyMesh(vh);
    struct Expect {
        int index;
        Color32 color;
    };
    // Each channel moves from bottom to top by height. At 2.5 of 10 the share is a quarter: red
    // 63.75 is cut to 63, green is 100 - 25 = 75, blue 200 - 25 = 175 and alpha 255 - 50 = 205.
    const std::vector<Expect> expected = {
        {0, Color32(0, 100, 200, 255)},   // lowest
        {1, Color32(255, 0, 100, 55)},    // highest
        {2, Color32(127, 50, 150, 155)},  // halfway, channels truncated
        {3, Color32(63, 75, 175, 205)},
    };
    for (const Expect& e : expected) {
        UIVertex v;
        vh.PopulateUIVertex(v, e.index);
        EXPECT_EQ(v.color, e.color) << "vertex " << e.index;
    }

    VertexHelper empty;
    gradient->ModifyMesh(empty);  // no vertices: nothing to do
    EXPECT_EQ(empty.currentVertCount(), 0);

    // Both vertices have the same height, so the range is zero and no share can be computed by
    // dividing. The bottom colour is the expected result.
    VertexHelper flat;
    flat.AddVert(Vector3(0, 3, 0), Color32(9, 9, 9, 9), Vector4());
    flat.AddVert(Vector3(5, 3, 0), Color32(9, 9, 9, 9), Vector4());
    gradient->ModifyMesh(flat);
    UIVertex v;
    flat.PopulateUIVertex(v, 1);
    EXPECT_EQ(v.color, gradient->bottomColor);
}

TEST_F(MeshEffectsTest, TiledImageRepeatsAtPixelSize) {
    GameObject* canvasObject = RectTransform::CreateObject("Canvas", nullptr);
    // The scale turns layout units into pixels, here two pixels for each unit.
    canvasObject->AddComponent<Canvas>()->SetScaleFactor(2.0f);
    GameObject* go = RectTransform::CreateObject("Tiles", canvasObject->transform());
    auto* tiles = go->AddComponent<Kro::UI::TiledImage>();
    Texture2D texture(64, 32);
    tiles->SetTexture(&texture);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta(Vector2(128, 64));
    tiles->UpdateTiling();
    // The width of 128 units is 256 pixels, which holds the 64-pixel texture 4 times. The height
    // of 64 units is 128 pixels and holds the 32-pixel one 4 times.
    EXPECT_EQ(tiles->uvRect(), Rect(0, 0, 4, 4));
}

TEST_F(MeshEffectsTest, GrayMaterialWhileEnabled) {
    GameObject* go = GameObject::Create("Icon");
    // The object stays inactive until hueMaterial is set, so the component is first enabled with
    // its material in place.
    go->SetActive(false);
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color(0.5f, 0.25f, 1.0f, 1.0f));
    auto* gray = go->AddComponent<Kro::UI::GrayColor>();
    Material hue;
    hue.SetName("Hue");
    gray->hueMaterial = &hue;
    go->SetActive(true);
    EXPECT_EQ(image->material(), &hue);
    // The image's own colour is handed to the material, so the effect starts from the tint the
    // image already had.
    EXPECT_EQ(hue.GetColor("_Color"), image->color());
    gray->SetEnabled(false);
    // Disabling puts the graphic back on the shared default material.
    EXPECT_EQ(image->material(), Graphic::defaultGraphicMaterial());
}

TEST_F(MeshEffectsTest, SpriteCollectionFindsNamesIgnoringCase) {
    auto make = [](const char* name) {
        return std::make_unique<Sprite>(name, Rect(0, 0, 8, 8), Vector4(), Vector2(0.5f, 0.5f), 100.0f,
                                        "Atlas", Vector2(64, 64));
    };
    // The unique pointers own the sprites and the atlas gets raw ones, so coin and gem have to
    // outlive the lookups.
    auto coin = make("Coin");
    auto gem = make("gem");
    Kro::KroSpriteAtlas atlas;
    // The null entry sits before gem, so finding "GEM" shows that the search passes over empty
    // slots and does not stop there.
    atlas.sprites = {coin.get(), nullptr, gem.get()};
    struct Case {
        const char* name;
        Sprite* expected;
    };
    // The expected values are pointers, so a match must be the very sprite in the list and not an
    // equal copy. A name that is not in the atlas gives null.
    for (const Case& c : std::vector<Case>{{"Coin", coin.get()},
                                           {"coin", coin.get()},
                                           {"GEM", gem.get()},
                                           {"key", nullptr},
                                           {"", nullptr}}) {
        EXPECT_EQ(atlas.GetSprite(c.name), c.expected) << c.name;
    }
}

}  // namespace
