#pragma once

#include "engine/ui/Graphic.h"

/// An invisible graphic that only catches touches: it draws nothing.
class UIWeight : public engine::ui::Graphic {
protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};
