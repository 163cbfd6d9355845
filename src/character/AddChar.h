#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

/// An authoring tool that rebinds skinned meshes to a skeleton by bone names.
class AddChar : public engine::Behaviour {
public:
    /// The meshes to rebind.
    std::vector<engine::SkinnedMeshRenderer*> childSkins;
    /// The root of the target skeleton.
    engine::Transform* parent = nullptr;

    /// Rebinds every mesh of `childSkins`.
    void ResetBonesForAllchild();
    /// Points the mesh's bones at the bones of the same names under `parent`, its root bone at the
    /// skeleton's "Bip001 Pelvis".
    void ResetSkinnedMeshBones(engine::SkinnedMeshRenderer* childSkin);
    /// `parentRoot` itself when it has `name`, else the first match depth-first in child order, else null.
    static engine::Transform* FindNameInChild(const std::string& name, engine::Transform* parentRoot);
};
