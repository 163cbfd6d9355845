#pragma once

#include <string>
#include <string_view>

#include "engine/lang/EnumTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class Sprite;

/// A graphic that draws a sprite: stretched (simple), 9-sliced, tiled or partly filled. Without a
/// sprite it draws its rectangle in its colour; with a sprite name that no atlas has it draws nothing.
class Image : public Graphic, public ILayoutElement {
public:
    /// How the sprite covers the rectangle.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    /// How a filled image fills.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    /// Fill origins of the horizontal method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    /// Fill origins of the vertical method.
    enum class OriginVertical { Bottom = 0, Top = 1 };
    /// Fill origins (the pivot corner) of the 90-degree method.
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    /// Fill origins (the pivot edge) of the 180-degree method.
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    /// Fill origins (the starting direction) of the 360-degree method.
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;
    Image(const Image& other);

    /// The sprite drawn, or null.
    Sprite* sprite() const;
    /// Sets the sprite (null draws the plain rectangle).
    void SetSprite(Sprite* value);
    /// Sets the sprite by name ("Atlas/Sprite" or a bare name, see SpriteAtlas::FindSprite); a name no
    /// atlas has is logged once and the image then draws nothing. Returns whether it was found.
    bool SetSpriteName(std::string_view name);
    /// The name of the sprite drawn ("" for none).
    std::string spriteName() const;
    /// Whether a sprite was asked for by a name that no atlas has.
    bool hasMissingSprite() const { return missingSprite_; }

    /// How the sprite covers the rectangle.
    Type type() const { return type_; }
    void SetType(Type value);
    /// Whether simple and filled images keep the sprite's aspect inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    /// Whether sliced and tiled images draw their centre.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    /// How a filled image fills.
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    /// How much of a filled image shows (0..1).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    /// Whether radial fills turn clockwise.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    /// Where the fill starts (a value of the Origin enum of the fill method).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    /// Scales the sprite's pixels per unit (sliced and tiled borders and tiles).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    /// Whether the sprite has a 9-slice border.
    bool hasBorder() const;
    /// Sprite pixels per UI unit: the sprite's over the canvas's reference, times the multiplier.
    float pixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's size in UI units.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    Vector4 AdjustedBorders(const Rect& r) const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateTiled(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;
    void SetDirtyAndLayout();

    Ref<Sprite> sprite_;
    bool missingSprite_ = false;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine::ui

/// Names of the image types.
template <>
struct engine::EnumTable<engine::ui::Image::Type> {
    static constexpr std::pair<engine::ui::Image::Type, const char*> entries[] = {
        {engine::ui::Image::Type::Simple, "Simple"},
        {engine::ui::Image::Type::Sliced, "Sliced"},
        {engine::ui::Image::Type::Tiled, "Tiled"},
        {engine::ui::Image::Type::Filled, "Filled"}};
};

/// Names of the fill methods.
template <>
struct engine::EnumTable<engine::ui::Image::FillMethod> {
    static constexpr std::pair<engine::ui::Image::FillMethod, const char*> entries[] = {
        {engine::ui::Image::FillMethod::Horizontal, "Horizontal"},
        {engine::ui::Image::FillMethod::Vertical, "Vertical"},
        {engine::ui::Image::FillMethod::Radial90, "Radial90"},
        {engine::ui::Image::FillMethod::Radial180, "Radial180"},
        {engine::ui::Image::FillMethod::Radial360, "Radial360"}};
};
