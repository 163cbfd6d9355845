#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

/// An authoring tool that rebinds meshes to a skeleton by bone names. The headless engine has no
/// skinned meshes, so only the bone lookup is here.
class AddChar : public engine::Behaviour {
public:
    /// The root of the target skeleton.
    engine::Transform* parent = nullptr;

    /// `parentRoot` itself when it has `name`, else the first match depth-first in child order, else null.
    static engine::Transform* FindNameInChild(const std::string& name, engine::Transform* parentRoot);
};
