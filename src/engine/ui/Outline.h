#pragma once

#include "engine/ui/Shadow.h"

namespace engine::ui {

/// A shadow drawn four times, at the effect distance in each diagonal direction (+x+y, +x-y, -x+y,
/// -x-y), each pass over the vertices the previous one produced: five times the vertices in all.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine::ui
