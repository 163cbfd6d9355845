#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIShadowHelper.h"

/// A shadow copy of a text: the front's colour and outline, and the front's text on the shadow.
class UITextShadowHelper : public UIShadowHelper<engine::ui::Text> {
public:
    engine::Color frontColor = engine::Color::white();
    engine::Color shadowColor{1.0f, 0.0f, 1.0f, 1.0f};

protected:
    void withUpdate() override;
};
