/*
 * Checks what images draw by reading back the vertices they generate, without rendering anything.
 * The fixture writes two small atlas manifests to a resource folder before each test, so sprite
 * lookups, image meshes and native sizes all trace back to the numbers in that JSON. A typical
 * test makes a root rectangle with an image on it, changes its settings, and turns the mesh into
 * quads or overall bounds to compare with values worked out by hand. Vertex positions are relative
 * to the pivot, which is the centre here, so a 200 wide image runs from -100 to 100. Failed
 * lookups are judged by the captured log as well as by the null they return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kCommon = R"({"texture": "UI/Common", "size": [256, 256], "sprites": [
  {"name": "Panel", "rect": [0, 0, 60, 60], "border": [10, 20, 10, 20]},
  {"name": "Icon", "rect": [64, 0, 32, 16]},
  {"name": "Tile", "rect": [128, 0, 20, 20]}
]})";
// No texture size is given here, and Icon repeats a name from the other atlas; the lookup test
// depends on both. Bad and Odd each carry one mistake with a different outcome.
constexpr const char* kExtra = R"({"texture": "UI/Extra", "sprites": [
  {"name": "Star", "rect": [0, 0, 8, 8], "pivot": [0, 1], "pixelsPerUnit": 50},
  {"name": "Icon", "rect": [0, 0, 99, 99]},
  {"name": "Bad", "rect": [0, 0, -1, 4]},
  {"name": "Odd", "rect": [0, 0, 1, 1], "colour": "red"}
]})";

// A quad's corners (the first and third of its four vertices).
struct Quad {
    Vector2 min, max, uvMin, uvMax;
};

// Takes the vertices in groups of four and ignores an incomplete group at the end. An empty mesh
// gives an empty list, so callers assert the count before they index.
std::vector<Quad> Quads(const UIMesh& m) {
    std::vector<Quad> out;
    // Adding 3 to the index, rather than subtracting it from the unsigned size, keeps an empty
    // mesh from wrapping round to a huge limit.
    for (size_t i = 0; i + 3 < m.vertices.size(); i += 4) {
        const UIVertex& a = m.vertices[i];
        const UIVertex& c = m.vertices[i + 2];
        out.push_back({{a.position.x, a.position.y},
                       {c.position.x, c.position.y},
                       {a.uv0.x, a.uv0.y},
                       {c.uv0.x, c.uv0.y}});
    }
    return out;
}

// The bounds of every vertex.
Rect Bounds(const UIMesh& m) {
    // The starting values are inverted so that the first vertex replaces all four. A mesh without
    // vertices would leave them inverted, so use this only where something is drawn.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UIVertex& v : m.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

struct ImageTest : testsupport::EngineTest {
    testsupport::ResourceFolder resources;
    void SetUp() override {
        EngineTest::SetUp();
        // Both manifests must exist before a test body first asks for a sprite, because a failed
        // lookup is logged only once.
        resources.Write("Atlases/Common.json", kCommon);
        resources.Write("Atlases/Extra.json", kExtra);
    }
    // A null sprite leaves the image without any sprite name, which is a different state from
    // naming a sprite that cannot be found.
    Image* MakeImage(const char* sprite, Vector2 size) {
        auto* image = uitest::MakeRect("Image", nullptr, size)->gameObject()->AddComponent<Image>();
        if (sprite != nullptr) image->SetSpriteName(sprite);
        return image;
    }
    // Counts matching errors instead of merely finding one, so a test can prove that a repeated
    // failure is not logged again.
    static int ErrorsContaining(const std::string& fragment) {
        int n = 0;
        for (const LogEntry& e : Debug::Captured())
            if (e.type == LogType::Error && e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ImageTest, AtlasManifestsGiveSpritesByNameAndMissingOnesAreLoggedOnce) {
    Sprite* icon = SpriteAtlas::FindSprite("Common/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->rect(), Rect(64, 0, 32, 16));
    EXPECT_EQ(icon->textureName(), "UI/Common");
    EXPECT_EQ(icon->outerUV(), Vector4(0.25f, 0.0f, 0.375f, 0.0625f));
    // The manifest gives Icon no pivot, so it gets the centre. This accessor is in pixels, half of
    // 32 x 16, while normalizedPivot below is in fractions of the rect.
    EXPECT_EQ(icon->pivot(), Vector2(16, 8));

    // A bare name searches every atlas in name order: Common before Extra.
    EXPECT_EQ(SpriteAtlas::FindSprite("Icon"), icon);
    Sprite* star = SpriteAtlas::FindSprite("Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->normalizedPivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(star->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(star->outerUV(), Vector4(0, 0, 1, 1));  // texture size not given

    SpriteAtlas* extra = SpriteAtlas::Load("Extra");
    ASSERT_NE(extra, nullptr);
    // Four entries are listed and three remain: a negative size rejects the whole sprite, but an
    // unknown key costs only a message.
    EXPECT_EQ(extra->spriteCount(), 3);  // "Bad" is refused, "Odd" kept without its unknown key
    EXPECT_TRUE(Logged("Atlases/Extra: object 'Bad': a sprite's size cannot be negative"));
    EXPECT_TRUE(Logged("Atlases/Extra: object 'Odd': unknown key 'colour'"));

    EXPECT_EQ(SpriteAtlas::FindSprite("Common/Nope"), nullptr);
    // The repeated lookup must still return null, yet the count below stays at 1. The missing
    // atlas is checked in the same way.
    EXPECT_EQ(SpriteAtlas::FindSprite("Common/Nope"), nullptr);
    EXPECT_EQ(ErrorsContaining("Sprite 'Common/Nope' not found"), 1);
    EXPECT_EQ(SpriteAtlas::Load("Gone"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("Gone"), nullptr);
    EXPECT_EQ(ErrorsContaining("Sprite atlas 'Gone' not found"), 1);
}

TEST_F(ImageTest, MissingSpriteDrawsNothingWhileNoSpriteDrawsTheRectangle) {
    Image* plain = MakeImage(nullptr, {100, 50});
    EXPECT_EQ(plain->vertexCount(), 4);
    Image* missing = MakeImage("Common/Nope", {100, 50});
    EXPECT_TRUE(missing->hasMissingSprite());
    EXPECT_EQ(missing->vertexCount(), 0);
    EXPECT_EQ(missing->spriteName(), "");
    // A second image asking for the same missing sprite adds no error, so the message is tied to
    // the sprite's name and not to the image.
    MakeImage("Common/Nope", {10, 10});
    EXPECT_EQ(ErrorsContaining("Sprite 'Common/Nope' not found"), 1);
    missing->SetSpriteName("Common/Icon");
    EXPECT_FALSE(missing->hasMissingSprite());
    EXPECT_EQ(missing->vertexCount(), 4);
    // The sprite reports its own name, without the atlas prefix it was looked up by.
    EXPECT_EQ(missing->spriteName(), "Icon");
}

TEST_F(ImageTest, SlicedImageKeepsBordersAndStretchesTheMiddle) {
    Image* image = MakeImage("Common/Panel", {200, 100});
    image->SetType(Image::Type::Sliced);
    const std::vector<Quad> q = Quads(image->mesh());
    ASSERT_EQ(q.size(), 9u);
    // The corners keep their size in pixels: -100 + 10 = -90 and 100 - 10 = 90 across, -50 + 20 =
    // -30 and 50 - 20 = 30 up. The middle slice takes the rest, 180 x 60, from a 40 x 20 part of
    // the sprite.
    const float xs[4] = {-100, -90, 90, 100};
    const float ys[4] = {-50, -30, 30, 50};
    const float us[4] = {0, 10 / 256.0f, 50 / 256.0f, 60 / 256.0f};
    const float vs[4] = {0, 20 / 256.0f, 40 / 256.0f, 60 / 256.0f};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Slices are emitted column by column, from the bottom up in each, so index 5 is the
            // middle column's top slice.
            const Quad& quad = q[static_cast<size_t>(x * 3 + y)];
            EXPECT_EQ(quad.min, Vector2(xs[x], ys[y])) << x << "," << y;
            EXPECT_EQ(quad.max, Vector2(xs[x + 1], ys[y + 1])) << x << "," << y;
            EXPECT_EQ(quad.uvMin, Vector2(us[x], vs[y]));
            EXPECT_EQ(quad.uvMax, Vector2(us[x + 1], vs[y + 1]));
        }
    }
    // Only the middle slice goes: 9 - 1 = 8.
    image->SetFillCenter(false);
    EXPECT_EQ(Quads(image->mesh()).size(), 8u);

    // Smaller than its borders: they shrink in proportion and the empty slices are left out.
    image->rectTransform()->SetSizeDelta({10, 20});
    // At 10 x 20 the side borders need 20 and get 10, so each becomes 5; the upper and lower ones
    // need 40 and get 20, so each becomes 10. The middle row and column have no size left, which
    // leaves the four corners.
    const std::vector<Quad> small = Quads(image->mesh());
    ASSERT_EQ(small.size(), 4u);
    EXPECT_EQ(small[0].min, Vector2(-5, -10));
    EXPECT_EQ(small[0].max, Vector2(0, 0));
    EXPECT_EQ(small[3].max, Vector2(5, 10));

    // The layout sizes of a sliced image are its borders.
    EXPECT_FLOAT_EQ(image->minWidth(), 20.0f);
    // 20 + 20 from the sprite's borders, although the rectangle itself is only 20 high at this
    // point.
    EXPECT_FLOAT_EQ(image->preferredHeight(), 40.0f);
}

TEST_F(ImageTest, FilledImageShowsItsFillAmountFromItsOrigin) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        // The meaning depends on the method: 0 and 1 are left and right for Horizontal, bottom and
        // top for Vertical, while Radial360 also has 2 for the top.
        int origin;
        bool clockwise;
        float amount;
        // Given as x, y, width, height. For the right quarter, 0.25 of 200 is 50 wide, starting at
        // 100 - 50 = 50.
        Rect bounds;
    };
    // A 200 x 100 image centred on its pivot.
    const Case cases[] = {
        {"left quarter", Image::FillMethod::Horizontal, 0, true, 0.25f, {-100, -50, 50, 100}},
        {"right quarter", Image::FillMethod::Horizontal, 1, true, 0.25f, {50, -50, 50, 100}},
        {"top half", Image::FillMethod::Vertical, 1, true, 0.5f, {-100, 0, 200, 50}},
        {"bottom tenth", Image::FillMethod::Vertical, 0, true, 0.1f, {-100, -50, 200, 10}},
        {"radial 360 half from the bottom, clockwise",
         Image::FillMethod::Radial360,
         0,
         true,
         0.5f,
         {-100, -50, 100, 100}},
        {"radial 360 half from the bottom, counter-clockwise",
         Image::FillMethod::Radial360,
         0,
         false,
         0.5f,
         {0, -50, 100, 100}},
        {"radial 360 quarter from the top, clockwise",
         Image::FillMethod::Radial360,
         2,
         true,
         0.25f,
         {0, 0, 100, 50}},
        {"radial 180 whole", Image::FillMethod::Radial180, 0, true, 1.0f, {-100, -50, 200, 100}},
        {"radial 180 half from the bottom edge",
         Image::FillMethod::Radial180,
         0,
         true,
         0.5f,
         {-100, -50, 100, 100}},
        {"radial 90 whole", Image::FillMethod::Radial90, 0, true, 1.0f, {-100, -50, 200, 100}},
    };
    // One image serves all the cases, so the loop sets every fill property each time and nothing
    // carries over from the case before.
    Image* image = MakeImage("Common/Icon", {200, 100});
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        // Overall bounds suit every method, since a radial fill need not consist of upright
        // rectangles.
        const Rect b = Bounds(image->mesh());
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3f);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3f);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3f);
    }
    // The last case left the origin at 0, so this fills from the left.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    const std::vector<Quad> q = Quads(image->mesh());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].uvMin, Vector2(0.25f, 0.0f));
    // The UVs are cut along with the shape: a quarter of Icon's 0.125 wide range is added to its
    // left edge, giving 0.28125, so the picture is cropped and not squeezed.
    EXPECT_EQ(q[0].uvMax, Vector2(0.25f + 0.125f * 0.25f, 0.0625f));
    // An amount below zero is clamped to 0, and at 0 no vertices are produced.
    image->SetFillAmount(-3.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(image->vertexCount(), 0);
}

TEST_F(ImageTest, TiledImageRepeatsTheSpriteAndCutsTheLastTiles) {
    Image* image = MakeImage("Common/Tile", {50, 30});
    image->SetType(Image::Type::Tiled);
    const std::vector<Quad> q = Quads(image->mesh());
    ASSERT_EQ(q.size(), 6u);  // 3 columns (20, 20, 10) x 2 rows (20, 10)
    EXPECT_EQ(q[0].min, Vector2(-25, -15));
    EXPECT_EQ(q[0].max, Vector2(-5, 5));
    // The last quad is the top right tile, 10 x 10, where the third column and the second row are
    // both cut short.
    EXPECT_EQ(q[5].min, Vector2(15, 5));
    EXPECT_EQ(q[5].max, Vector2(25, 15));
    // Half a tile shows half the sprite: Tile starts at x 128, and 128 + 10 = 138 while its full
    // right edge is 148.
    EXPECT_EQ(q[5].uvMax, Vector2(138 / 256.0f, 10 / 256.0f));
}

TEST_F(ImageTest, PreserveAspectAndNativeSizeFollowTheSprite) {
    Image* image = MakeImage("Common/Icon", {100, 100});
    image->SetPreserveAspect(true);
    const Rect b = Bounds(image->mesh());
    // Icon is twice as wide as high, so the 100 x 100 rectangle is limited by its width: 100 x 50,
    // centred with 25 free above and below.
    EXPECT_EQ(b, Rect(-50, -25, 100, 50));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(32, 16));

    Canvas* canvas = uitest::MakeCanvas("Canvas");
    // With no canvas above it the image took one unit per sprite pixel. Under a canvas with 50
    // reference pixels per unit the same sprite measures half of that, 16 x 8, and the preferred
    // width follows.
    canvas->referencePixelsPerUnit = 50.0f;
    image->transform()->SetParent(canvas->transform(), false);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(16, 8));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 16.0f);
}

TEST_F(ImageTest, RawImageDrawsItsTexturePart) {
    auto* raw = uitest::MakeRect("Raw", nullptr, {10, 10})->gameObject()->AddComponent<RawImage>();
    Texture2D texture(64, 32);
    raw->SetTexture(&texture);
    raw->SetUvRect(Rect(0.5f, 0, 0.5f, 1));
    raw->SetNativeSize();
    // The native size counts only the part shown: 0.5 of 64 is 32 wide, and the full height is 32.
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(32, 32));
    const std::vector<Quad> q = Quads(raw->mesh());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].uvMin, Vector2(0.5f, 0));
    EXPECT_EQ(q[0].uvMax, Vector2(1, 1));
}

TEST_F(ImageTest, ImagesReadTheirSpriteAndTypeFromFiles) {
    // The order of the keys matters: with fillMethod ahead of fillOrigin, the message checked at
    // the end could not name Radial360.
    SceneJson doc = SceneJson::parse(R"({"name": "Panel", "rect": {"sizeDelta": [200, 100]},
        "components": [{"Image": {"sprite": "Common/Panel", "type": "Sliced", "color": [1, 0, 0, 0.5],
                                  "fillOrigin": "BottomLeft", "fillMethod": "Vertical"}}]})");
    std::vector<GameObject*> roots = SceneFile::Build(doc, "Prefabs/Panel");
    ASSERT_EQ(roots.size(), 1u);
    Image* image = roots[0]->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->spriteName(), "Panel");
    EXPECT_EQ(image->type(), Image::Type::Sliced);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    // The unresolved fill origin does not stop the component from loading; its sprite, type and
    // colour still apply and all nine slices are drawn.
    EXPECT_EQ(Quads(image->mesh()).size(), 9u);
    // The origin names a value of the fill method in force when it is read; here it came first.
    EXPECT_TRUE(Logged("no fill origin \"BottomLeft\" for the fill method Radial360"));
}

}  // namespace
