/*
 * Turns a sprite, a colour and a handful of fill settings into the vertices of one UI graphic.
 * Setters store a clamped value and mark the mesh dirty, and the layout too where the preferred
 * size can change; OnPopulateMesh later picks a generator by type. The generators share
 * DrawingRect, AdjustedBorders and pixelsPerUnit, and fall back on one another when the sprite
 * lacks what they need: tiled to sliced or simple, sliced to simple. The fill origin is an index
 * whose meaning depends on the fill method, so the method has to be set before the origin.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

// The origin names of each fill method, by value.
int OriginFromName(Image::FillMethod method, const std::string& name) {
    // Each table follows the values of the matching Origin enum, because the index found is stored
    // as the fill origin: "Top" gives 1 for Vertical but 2 for Radial180 and Radial360.
    static const char* const horizontal[] = {"Left", "Right"};
    static const char* const vertical[] = {"Bottom", "Top"};
    static const char* const radial90[] = {"BottomLeft", "TopLeft", "TopRight", "BottomRight"};
    static const char* const radial180[] = {"Bottom", "Left", "Top", "Right"};
    static const char* const radial360[] = {"Bottom", "Right", "Top", "Left"};
    auto find = [&name](const char* const* names, int count) {
        for (int i = 0; i < count; ++i)
            if (name == names[i]) return i;
        // No origin is negative, so -1 tells the caller that the name does not belong to this
        // method.
        return -1;
    };
    switch (method) {
        case Image::FillMethod::Horizontal:
            return find(horizontal, 2);
        case Image::FillMethod::Vertical:
            return find(vertical, 2);
        case Image::FillMethod::Radial90:
            return find(radial90, 4);
        case Image::FillMethod::Radial180:
            return find(radial180, 4);
        case Image::FillMethod::Radial360:
            return find(radial360, 4);
    }
    return -1;
}

// Runs during static initialisation; the constant exists only to trigger the registration.
const bool registered = [] {
    ComponentRegistry::Register<Image>("Image")
        .RequireTransform("RectTransform")
        .Custom("sprite",
                [](Image& image, const SceneJson& v, LoadContext& ctx) {
                    if (v.is_null()) {
                        image.SetSprite(nullptr);
                        return true;
                    }
                    if (!v.is_string()) {
                        ctx.Error("a sprite is named by a text (\"Atlas/Sprite\" or \"Sprite\")");
                        return false;
                    }
                    // For a name no atlas has this returns false, but the image has already
                    // recorded the miss and will draw nothing.
                    return image.SetSpriteName(v.get<std::string>());
                })
        .Property("type", &Image::SetType)
        .Property("preserveAspect", &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::SetFillCenter)
        .Property("fillMethod", &Image::SetFillMethod)
        .Property("fillAmount", &Image::SetFillAmount)
        .Property("fillClockwise", &Image::SetFillClockwise)
        .Custom("fillOrigin",
                [](Image& image, const SceneJson& v, LoadContext& ctx) {
                    if (v.is_string()) {
                        // The name is looked up in the method the image has at this moment. A
                        // fillMethod applied afterwards would also reset the origin to 0.
                        const int origin = OriginFromName(image.fillMethod(), v.get<std::string>());
                        if (origin < 0) {
                            ctx.Error("no fill origin " + v.dump() + " for the fill method " +
                                      EnumToString(image.fillMethod()) + " (give fillMethod first)");
                            return false;
                        }
                        image.SetFillOrigin(origin);
                        return true;
                    }
                    int origin = 0;
                    if (!FieldCodec<int>::Read(v, origin, ctx)) return false;
                    // A number is not rejected when out of range; SetFillOrigin clamps it to the
                    // current method's origins.
                    image.SetFillOrigin(origin);
                    return true;
                })
        .Property("pixelsPerUnitMultiplier", &Image::SetPixelsPerUnitMultiplier);
    return true;
}();

// The point where the ray from `c` at `degrees` leaves the unit square.
Vector2 SquareExit(const Vector2& c, float degrees) {
    // Finds the smallest step t at which the ray meets a side. From (0.5, 0.5) at 45 degrees both
    // axes give 0.5 / 0.707 = 0.707, so the exit is the corner (1, 1).
    const float rad = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(rad), std::sin(rad));
    float t = 1e9f;
    for (int a = 0; a < 2; ++a) {
        // The 1e-6 threshold skips an axis the ray hardly moves along. From the corner (0, 0) at
        // 90 degrees the cosine is a tiny rounding error, perhaps negative; using it would give t
        // = 0 and put the exit on the pivot itself.
        if (d[a] > 1e-6f) t = std::min(t, (1.0f - c[a]) / d[a]);
        if (d[a] < -1e-6f) t = std::min(t, -c[a] / d[a]);
    }
    return c + d * t;
}

// The angle from `from` towards `to` turning in the sweep's direction, in [0, 360).
float TurnAngle(float from, float to, bool clockwise) {
    float a = clockwise ? from - to : to - from;
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its first argument. Counter-clockwise from 270 to 0 gives -270, which
    // becomes a turn of 90.
    if (a < 0.0f) a += 360.0f;
    return a;
}

}  // namespace

// Every member is listed by hand, so a new one has to be added here or copies get its default. The
// missing-sprite flag is copied as well, so a copy of an image with an unknown sprite name also
// draws nothing.
Image::Image(const Image& other)
    : Graphic(other),
      ILayoutElement(other),
      sprite_(other.sprite_),
      missingSprite_(other.missingSprite_),
      type_(other.type_),
      preserveAspect_(other.preserveAspect_),
      fillCenter_(other.fillCenter_),
      fillMethod_(other.fillMethod_),
      fillAmount_(other.fillAmount_),
      fillClockwise_(other.fillClockwise_),
      fillOrigin_(other.fillOrigin_),
      pixelsPerUnitMultiplier_(other.pixelsPerUnitMultiplier_) {}

Sprite* Image::sprite() const {
    return sprite_.Get();
}

void Image::SetSprite(Sprite* value) {
    missingSprite_ = false;
    if (sprite_.Get() == value) return;
    sprite_ = value;
    SetDirtyAndLayout();
}

bool Image::SetSpriteName(std::string_view name) {
    // An empty name is a request for no sprite, not a miss, so the plain rectangle is drawn.
    if (name.empty()) {
        SetSprite(nullptr);
        return true;
    }
    Sprite* found = SpriteAtlas::FindSprite(name);
    SetSprite(found);
    // Has to follow SetSprite, which clears the flag.
    missingSprite_ = found == nullptr;
    return found != nullptr;
}

std::string Image::spriteName() const {
    const Sprite* s = sprite();
    return s != nullptr ? s->name() : std::string();
}

// For settings that feed the layout sizes: the sprite, the type and the pixel multiplier. The fill
// settings and the aspect only change vertices and skip the layout pass.
void Image::SetDirtyAndLayout() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetType(Type value) {
    if (value == type_) return;
    type_ = value;
    SetDirtyAndLayout();
}

void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect_) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (value == fillCenter_) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (value == fillMethod_) return;
    fillMethod_ = value;
    // The old index may mean another place or not exist for the new method: 3 is valid for radial
    // fills, while linear ones have only 0 and 1. Setting the same method again returns earlier
    // and keeps the origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    value = Mathf::Clamp01(value);
    if (value == fillAmount_) return;
    fillAmount_ = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == fillClockwise_) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    const int count = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical ? 2 : 4;
    // GenerateFilled uses the origin as an index into tables of four without checking it, so this
    // clamp keeps those reads in bounds. With a horizontal fill, 3 becomes 1 (right).
    value = std::clamp(value, 0, count - 1);
    if (value == fillOrigin_) return;
    fillOrigin_ = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The multiplier ends up in a divisor through pixelsPerUnit, so it may not reach zero or go
    // negative.
    value = std::max(0.01f, value);
    if (value == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = value;
    SetDirtyAndLayout();
}

bool Image::hasBorder() const {
    const Sprite* s = sprite();
    if (s == nullptr) return false;
    const Vector4& b = s->border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

// Dividing sprite pixels by this gives UI units. A sprite with 200 pixels per unit on a canvas
// with a reference of 100 and a multiplier of 1 gives 2, so 64 pixels cover 32 units. Without a
// canvas or with a reference that is not positive, 100 stands in.
float Image::pixelsPerUnit() const {
    const Sprite* s = sprite();
    const float spritePpu = s != nullptr ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference =
        c != nullptr && c->referencePixelsPerUnit > 0.0f ? c->referencePixelsPerUnit : 100.0f;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
    const Sprite* s = sprite();
    RectTransform* rt = rectTransform();
    if (s == nullptr || rt == nullptr) return;
    const float ppu = pixelsPerUnit();
    // The anchors are brought together first so that the size delta is the whole size and not an
    // addition to the stretch between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
    SetAllDirty();
}

// Sliced and tiled images cannot get narrower than their left (x) and right (z) borders without
// squeezing them: 12 and 8 pixels at 2 pixels per unit need 10 units. Other types return 0, which
// still counts as an opinion, unlike a negative size.
float Image::minWidth() const {
    if (sprite() == nullptr || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0.0f;
    return (sprite()->border().x + sprite()->border().z) / pixelsPerUnit();
}

float Image::preferredWidth() const {
    if (sprite() == nullptr) return 0.0f;
    // The middle stretches or repeats, so only the borders ask for room; simple and filled images
    // ask for the sprite's full size.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return minWidth();
    return sprite()->rect().width / pixelsPerUnit();
}

float Image::minHeight() const {
    if (sprite() == nullptr || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0.0f;
    return (sprite()->border().y + sprite()->border().w) / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (sprite() == nullptr) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return minHeight();
    return sprite()->rect().height / pixelsPerUnit();
}

// Shrinks one side of the rectangle to the sprite's aspect and shares the spare room out by the
// pivot. A 200x100 sprite in a 100x100 rectangle gets height 50, and with pivot.y 0.5 it moves up
// by 25.
Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = sprite();
    // The negated comparisons also catch NaN, so neither ratio below divides by zero or by an
    // invalid height.
    if (s == nullptr || !preserveAspect_ || !(s->rect().height > 0.0f) || !(r.height > 0.0f)) return r;
    const Vector2 pivot = rectTransform()->pivot();
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// Returns the borders in UI units as left, bottom, right, top (x, y, z, w).
Vector4 Image::AdjustedBorders(const Rect& r) const {
    const Sprite* s = sprite();
    if (s == nullptr) return Vector4();
    const float ppu = pixelsPerUnit();
    Vector4 b = s->border() / ppu;
    // A rectangle smaller than its borders shrinks them in proportion.
    const float cx = b.x + b.z;
    if (cx > 0.0f && r.width < cx) {
        // Scaling both sides by one factor makes them meet exactly instead of overlapping: borders
        // of 30 and 10 in a width of 20 give f = 0.5, hence 15 and 5. A negative width counts as
        // 0.
        const float f = std::max(0.0f, r.width) / cx;
        b.x *= f;
        b.z *= f;
    }
    const float cy = b.y + b.w;
    if (cy > 0.0f && r.height < cy) {
        const float f = std::max(0.0f, r.height) / cy;
        b.y *= f;
        b.w *= f;
    }
    return b;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // Comes after Clear, so the mesh is left empty rather than keeping the previous vertices.
    if (missingSprite_) return;
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
            GenerateSliced(vh);
            break;
        case Type::Tiled:
            GenerateTiled(vh);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Rect r = DrawingRect();
    const Vector4 uv = sprite() != nullptr ? sprite()->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    AddQuad(vh, r.min(), r.max(), Color32(color()), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

void Image::GenerateSliced(VertexHelper& vh) const {
    // Also covers a null sprite, for which hasBorder is false; the code below dereferences the
    // sprite freely. The simple path ignores fillCenter.
    if (!hasBorder()) {
        GenerateSimple(vh);
        return;
    }
    const Rect r = GetPixelAdjustedRect();
    const Vector4 b = AdjustedBorders(r);
    const Vector4 o = sprite()->outerUV();
    const Vector4 in = sprite()->innerUV();
    // Four cut lines per axis make a 3x3 grid. A rectangle from 0 to 100 with borders of 10 is cut
    // at 0, 10, 90 and 100, and the texture at the matching outer and inner coordinates, so the
    // corners keep their size while the middle stretches.
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {o.x, in.x, in.z, o.z};
    const float vs[4] = {o.y, in.y, in.w, o.w};
    const Color32 c(color());
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // A slice without area (a zero border) adds nothing.
            if (!(xs[x + 1] - xs[x] > 0.0f) || !(ys[y + 1] - ys[y] > 0.0f)) continue;
            AddQuad(vh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                    Vector2(us[x + 1], vs[y + 1]));
        }
    }
}

void Image::GenerateTiled(VertexHelper& vh) const {
    const Sprite* s = sprite();
    if (s == nullptr) {
        GenerateSimple(vh);
        return;
    }
    const float ppu = pixelsPerUnit();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 border = s->border();
    // A tile is the part of the sprite inside its borders: 64 pixels with borders of 8 at 1 pixel
    // per unit make 48 units.
    float tileW = (s->rect().width - border.x - border.z) / ppu;
    float tileH = (s->rect().height - border.y - border.w) / ppu;
    // Borders that use up the whole sprite leave nothing to repeat, and the loops below need a
    // positive tile size.
    if (!(tileW > 0.0f) || !(tileH > 0.0f)) {
        GenerateSliced(vh);
        return;
    }
    const Vector4 b = hasBorder() ? AdjustedBorders(r) : Vector4();
    const Vector4 o = s->outerUV();
    // Without a border the whole sprite is the tile.
    const Vector4 in = hasBorder() ? s->innerUV() : o;
    const float x0 = r.xMin() + b.x, x1 = r.xMax() - b.z, y0 = r.yMin() + b.y, y1 = r.yMax() - b.w;
    // Keep the mesh bounded: very small tiles on a big rectangle are drawn larger.
    constexpr float kMaxTiles = 16000.0f;
    const float count =
        std::ceil(std::max(0.0f, x1 - x0) / tileW) * std::ceil(std::max(0.0f, y1 - y0) / tileH);
    if (count > kMaxTiles) {
        // Both sides grow by the square root because the count falls with their product: 64000
        // tiles give f = 2 and so roughly a quarter as many. Rounding up partial tiles can leave
        // the total slightly over the limit.
        const float f = std::sqrt(count / kMaxTiles);
        tileW *= f;
        tileH *= f;
    }
    const Color32 c(color());
    // Fills [ax, bx] x [ay, by], repeating the texture span every tile along an axis with a tile size
    // (a size of 0 stretches the span instead).
    auto region = [&](float ax, float bx, float ay, float by, float tx, float ty, float u0, float u1,
                      float v0, float v1) {
        if (!(bx - ax > 0.0f) || !(by - ay > 0.0f)) return;
        // The 1e-4 slack keeps float rounding from adding a sliver of a tile at the end. With a
        // tile size of 0 the step jumps straight to the far side, so the loop runs once.
        for (float y = ay; y<by - 1e-4f; y = ty> 0.0f ? y + ty : by) {
            const float yEnd = ty > 0.0f ? std::min(y + ty, by) : by;
            const float vEnd = ty > 0.0f ? v0 + (v1 - v0) * (yEnd - y) / ty : v1;
            for (float x = ax; x<bx - 1e-4f; x = tx> 0.0f ? x + tx : bx) {
                const float xEnd = tx > 0.0f ? std::min(x + tx, bx) : bx;
                // A tile cut off at the end takes the same share of the texture. A span of 100
                // with tiles of 48 ends in a piece of 4, which shows 4/48 of the span instead of
                // squashing the whole tile.
                const float uEnd = tx > 0.0f ? u0 + (u1 - u0) * (xEnd - x) / tx : u1;
                AddQuad(vh, Vector2(x, y), Vector2(xEnd, yEnd), c, Vector2(u0, v0), Vector2(uEnd, vEnd));
            }
        }
    };
    if (fillCenter_) region(x0, x1, y0, y1, tileW, tileH, in.x, in.z, in.y, in.w);
    if (!hasBorder()) return;
    // Edges repeat along their length only and stretch across their thickness.
    region(r.xMin(), x0, y0, y1, 0.0f, tileH, o.x, in.x, in.y, in.w);  // left edge
    region(x1, r.xMax(), y0, y1, 0.0f, tileH, in.z, o.z, in.y, in.w);  // right edge
    region(x0, x1, r.yMin(), y0, tileW, 0.0f, in.x, in.z, o.y, in.y);  // bottom edge
    region(x0, x1, y1, r.yMax(), tileW, 0.0f, in.x, in.z, in.w, o.w);  // top edge
    // Corners pass 0 for both tile sizes and are drawn once.
    region(r.xMin(), x0, r.yMin(), y0, 0.0f, 0.0f, o.x, in.x, o.y, in.y);
    region(x1, r.xMax(), r.yMin(), y0, 0.0f, 0.0f, in.z, o.z, o.y, in.y);
    region(r.xMin(), x0, y1, r.yMax(), 0.0f, 0.0f, o.x, in.x, in.w, o.w);
    region(x1, r.xMax(), y1, r.yMax(), 0.0f, 0.0f, in.z, o.z, in.w, o.w);
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (fillAmount_ < 0.001f) return;
    const Rect r = DrawingRect();
    const Vector4 o = sprite() != nullptr ? sprite()->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const Color32 c(color());
    const float t = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 min = r.min(), max = r.max(), uvMin(o.x, o.y), uvMax(o.z, o.w);
        const int a = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        if (fillOrigin_ == 1) {  // from the right or the top
            // Position and texture are cut by the same share, so the sprite is cropped, not
            // squeezed: from the right at 0.25, a rectangle from 0 to 200 keeps 150 to 200.
            min[a] = max[a] - (max[a] - min[a]) * t;
            uvMin[a] = uvMax[a] - (uvMax[a] - uvMin[a]) * t;
        } else {
            max[a] = min[a] + (max[a] - min[a]) * t;
            uvMax[a] = uvMin[a] + (uvMax[a] - uvMin[a]) * t;
        }
        AddQuad(vh, min, max, c, uvMin, uvMax);
        return;
    }
    // Radial fills turn a hand around a pivot (a corner, an edge's middle or the centre): from its
    // start direction it sweeps `range` degrees times the fill amount; the part of the rectangle it
    // swept is drawn as a fan of triangles around the pivot.
    Vector2 pivot(0.5f, 0.5f);
    float low = 0.0f;  // with `range`, the directions from the pivot into the rectangle (counter-clockwise)
    float range = 360.0f;
    float start = 0.0f;
    if (fillMethod_ == FillMethod::Radial90) {
        // Both radial tables are indexed by origin. The top-left corner (0, 1) looks into the
        // rectangle from 270 to 360 degrees, hence its low of 270.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float lows[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        pivot = corners[fillOrigin_];
        low = lows[fillOrigin_];
        range = 90.0f;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float lows[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        pivot = edges[fillOrigin_];
        low = lows[fillOrigin_];
        range = 180.0f;
    }
    if (fillMethod_ == FillMethod::Radial360) {
        static const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        start = starts[fillOrigin_];
    } else {
        // A clockwise hand starts at the far end and turns back: from the bottom-left corner it
        // goes from 90 down to 0.
        start = fillClockwise_ ? low + range : low;
    }
    const float sweep = range * t;
    const bool cw = fillClockwise_;
    const float end = cw ? start - sweep : start + sweep;

    // Between the start and end directions the outline bends only at the square's corners, so
    // those inside the sweep become fan points. Radial360 from the bottom, clockwise at 0.25,
    // sweeps from 270 to 180 and finds (0, 0) at a turn of 45.
    std::vector<std::pair<float, Vector2>> points;  // (turn from start, normalised point)
    static const Vector2 squareCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& k : squareCorners) {
        const Vector2 d = k - pivot;
        // The corner that is the pivot has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        const float turn = TurnAngle(start, angle, cw);
        // Corners on the start or end direction are left out because SquareExit supplies those
        // points; adding them again would make empty triangles.
        if (turn > 1e-3f && turn < sweep - 1e-3f) points.emplace_back(turn, k);
    }
    // The fan joins neighbours, so the points must follow the hand's turn, not the order of the
    // corner table.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Maps a point of the unit square to the rectangle and to the sprite's texture area alike,
    // which keeps the picture in place while the fill changes.
    auto place = [&](const Vector2& n) {
        UIVertex v;
        v.position = Vector3(r.x + r.width * n.x, r.y + r.height * n.y, 0.0f);
        v.color = c;
        v.uv0 = Vector4(o.x + (o.z - o.x) * n.x, o.y + (o.w - o.y) * n.y, 0.0f, 0.0f);
        vh.AddVert(v);
    };
    const int first = vh.currentVertCount();
    place(pivot);
    place(SquareExit(pivot, start));
    for (const auto& p : points)
        place(p.second);
    place(SquareExit(pivot, end));
    const int last = vh.currentVertCount() - 1;
    // Each triangle joins the pivot to two successive outline points. The quarter fill above has
    // the vertices pivot, (0.5, 0), (0, 0) and (0, 0.5), so two triangles cover the lower left
    // quarter.
    for (int i = first + 1; i < last; ++i)
        vh.AddTriangle(first, i, i + 1);
}

}  // namespace engine::ui
