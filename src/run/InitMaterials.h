#pragma once

#include "engine/core/Behaviour.h"

/// Placed on scene objects whose renderers must use the shared working copies of materials.
class InitMaterials : public engine::Behaviour {
public:
    /// Hands every renderer below its object (inactive ones too) to the shared materials.
    void Start() override;
};
