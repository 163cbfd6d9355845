#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIShadowHelper.h"

/// A shadow copy of an image: the front and shadow colours, and the front's sprite on the shadow.
class UISpriteShadowHelper : public UIShadowHelper<engine::ui::Image> {
public:
    engine::Color frontColor = engine::Color::white();
    engine::Color shadowColor{1.0f, 0.0f, 1.0f, 1.0f};

protected:
    void withUpdate() override;
};
