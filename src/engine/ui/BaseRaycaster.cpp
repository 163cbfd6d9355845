/*
 * Keeps the enabled raycasters in one shared list: enabling appends unless already listed,
 * disabling removes, so a raycaster enabled again moves to the end.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine::ui {

namespace {

std::vector<BaseRaycaster*>& List() {
    static std::vector<BaseRaycaster*> list;
    return list;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return List();
}

void BaseRaycaster::OnEnable() {
    auto& list = List();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(List(), this);
}

}  // namespace engine::ui
