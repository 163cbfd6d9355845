#pragma once

#include "engine/ui/RawImage.h"

namespace Kro::UI {

/// A raw image whose texture repeats at its pixel size on screen, whatever the rectangle's size.
class TiledImage : public engine::ui::RawImage {
public:
    void OnRectTransformDimensionsChange() override;
    /// Sets the texture coordinates from the rectangle, the texture and the canvas scale.
    void UpdateTiling();
};

}  // namespace Kro::UI
