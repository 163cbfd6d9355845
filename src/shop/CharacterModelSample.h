#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

/// A character's 3D sample model as the menus show it.
class CharacterModelSample : public engine::Behaviour {
public:
    /// The head bone.
    engine::Transform* boneHead = nullptr;
};
