/*
 * Holds the settings of a text graphic and turns them into glyph quads. Each setter ignores an
 * unchanged value and otherwise marks both mesh and layout dirty through Changed.
 * GetGenerationSettings gathers the settings for the generator, which serves both drawing and
 * preferred-size measurement. The member generator keeps the layout last drawn, while measurements
 * use temporary ones.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

// The constant exists to run the registration during static initialization. Properties are bound
// to the setters, so loaded values pass through the same checks, such as the lower limit on font
// size.
const bool registered = [] {
    ComponentRegistry::Register<Text>("Text")
        .RequireTransform("RectTransform")
        .Property("text", &Text::SetText)
        .Custom("font",
                [](Text& t, const SceneJson& v, LoadContext& ctx) {
                    // The font is given by name and looked up here; a value that cannot be read as
                    // a string leaves the current font in place.
                    std::string name;
                    if (!FieldCodec<std::string>::Read(v, name, ctx)) return false;
                    t.SetFont(Font::Get(name));
                    return true;
                })
        .Property("fontSize", &Text::SetFontSize)
        .Property("fontStyle", &Text::SetFontStyle)
        .Property("lineSpacing", &Text::SetLineSpacing)
        .Property("supportRichText", &Text::SetSupportRichText)
        .Property("alignment", &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::SetVerticalOverflow);
    return true;
}();

}  // namespace

// Copies the settings but not generator_, so the copy has no layout until its own mesh is
// populated.
Text::Text(const Text& other)
    : Graphic(other),
      ILayoutElement(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      lineSpacing_(other.lineSpacing_),
      supportRichText_(other.supportRichText_),
      alignment_(other.alignment_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_) {}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(const std::string& value) {
    if (value == text_) return;
    text_ = value;
    Changed();
}

// The fallback is resolved on each call and not stored, so font_ stays empty until a font is set.
Font* Text::font() const {
    Font* f = font_.Get();
    return f != nullptr ? f : Font::GetDefault();
}

void Text::SetFont(Font* value) {
    // Compares with the stored reference and not with font(), so explicitly setting the default
    // font on a text without one counts as a change.
    if (font_.Get() == value) return;
    font_ = value;
    Changed();
}

void Text::SetFontSize(int value) {
    // Clamping comes before the comparison, so setting -5 when the size is already 0 changes
    // nothing.
    value = std::max(0, value);
    if (value == fontSize_) return;
    fontSize_ = value;
    Changed();
}

void Text::SetFontStyle(FontStyle value) {
    if (value == fontStyle_) return;
    fontStyle_ = value;
    Changed();
}

void Text::SetLineSpacing(float value) {
    if (value == lineSpacing_) return;
    lineSpacing_ = value;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (value == supportRichText_) return;
    supportRichText_ = value;
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    if (value == alignment_) return;
    alignment_ = value;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (value == horizontalOverflow_) return;
    horizontalOverflow_ = value;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (value == verticalOverflow_) return;
    verticalOverflow_ = value;
    Changed();
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.font = font();
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.color = color();
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.textAnchor = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    const RectTransform* rt = rectTransform();
    s.pivot = rt != nullptr ? rt->pivot() : Vector2(0.5f, 0.5f);
    return s;
}

const TextGenerator& Text::cachedTextGenerator() {
    // Called for its side effect: a rebuild runs OnPopulateMesh, which refills generator_.
    mesh();
    return generator_;
}

float Text::preferredWidth() const {
    // A local generator keeps the measurement from overwriting generator_, whose glyphs must keep
    // matching the mesh.
    TextGenerator g;
    return g.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
    TextGenerator g;
    // Height depends on where lines wrap, so the rectangle's current width is passed in; the
    // vertical extent is left at 0.
    return g.GetPreferredHeight(text_, GetGenerationSettings(Vector2(GetPixelAdjustedRect().width, 0.0f)));
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    PopulateText(vh, text_);
}

// Replaces the helper's contents and generator_'s layout together. After a call with other text,
// generator() describes what was drawn and not text_.
void Text::PopulateText(VertexHelper& vh, std::string_view drawn) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    generator_.Populate(drawn, GetGenerationSettings(r.size()));
    // The generator lays out around the pivot, which is the origin of the rectangle's local space.
    for (const TextGlyph& g : generator_.glyphs()) {
        std::array<UIVertex, 4> quad;
        const Rect& q = g.rect;
        // Corners run clockwise from the upper left, with y pointing up: a glyph spanning x 0 to
        // 10 and y 0 to 20 gives (0,20), (10,20), (10,0), (0,0). Mesh effects rely on this order.
        const Vector2 corners[4] = {
            {q.xMin(), q.yMax()}, {q.xMax(), q.yMax()}, {q.xMax(), q.yMin()}, {q.xMin(), q.yMin()}};
        for (int i = 0; i < 4; ++i) {
            quad[static_cast<size_t>(i)].position = Vector3(corners[i].x, corners[i].y, 0.0f);
            quad[static_cast<size_t>(i)].color = g.color;
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace engine::ui
