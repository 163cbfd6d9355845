/*
 * Rebinds skinned meshes to another skeleton by matching bone names. ResetBonesForAllchild hands
 * each mesh to ResetSkinnedMeshBones, which looks every bone up below `parent` with the recursive
 * FindNameInChild and then replaces the mesh's bone list and root bone.
 */
#include "character/AddChar.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<AddChar>("AddChar")
        .Field("childSkins", &AddChar::childSkins)
        .Field("parent", &AddChar::parent);
    return true;
}();

}  // namespace

void AddChar::ResetBonesForAllchild() {
    for (engine::SkinnedMeshRenderer* skin : childSkins)
        ResetSkinnedMeshBones(skin);
}

void AddChar::ResetSkinnedMeshBones(engine::SkinnedMeshRenderer* childSkin) {
    if (childSkin == nullptr) return;
    // Skin weights refer to bones by index, so the new list keeps the old length and order; a bone
    // with no namesake leaves a null in its slot.
    std::vector<engine::Transform*> rebound(childSkin->bones.size(), nullptr);
    for (size_t i = 0; i < childSkin->bones.size(); ++i) {
        const engine::Transform* bone = childSkin->bones[i];
        if (bone != nullptr) rebound[i] = FindNameInChild(bone->gameObject()->name(), parent);
    }
    childSkin->rootBone = nullptr;
    // Only direct children of `parent` are looked at; without a match the root bone stays null.
    if (parent != nullptr)
        for (engine::Transform* child : parent->children())
            if (child->gameObject()->name() == "Bip001 Pelvis") childSkin->rootBone = child;
    childSkin->bones = std::move(rebound);
}

engine::Transform* AddChar::FindNameInChild(const std::string& name, engine::Transform* parentRoot) {
    if (parentRoot == nullptr) return nullptr;
    if (parentRoot->gameObject()->name() == name) return parentRoot;
    for (engine::Transform* child : parentRoot->children())
        if (engine::Transform* found = FindNameInChild(name, child)) return found;
    return nullptr;
}
