#include "character/AddChar.h"

#include "engine/core/GameObject.h"

engine::Transform* AddChar::FindNameInChild(const std::string& name, engine::Transform* parentRoot) {
    if (parentRoot == nullptr) return nullptr;
    if (parentRoot->gameObject()->name() == name) return parentRoot;
    for (engine::Transform* child : parentRoot->children())
        if (engine::Transform* found = FindNameInChild(name, child)) return found;
    return nullptr;
}
