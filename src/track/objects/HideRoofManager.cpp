/*
 * Holds plain pointers to the placed roofs without owning them, and passes show or hide calls on
 * to each.
 */
#include "track/objects/HideRoofManager.h"

#include <algorithm>

#include "track/objects/HideRoof_run.h"

HideRoofManager& HideRoofManager::Instance() {
    static HideRoofManager instance;
    return instance;
}

void HideRoofManager::AddRoof(HideRoof_run* roof) {
    topLevelPlaced.push_back(roof);
}

void HideRoofManager::RemoveRoof(HideRoof_run* roof) {
    // A roof that is not registered is ignored, which matters because roofs call this on both
    // deactivation and destruction, and ClearTopLevelRoofs may have emptied the register before.
    auto it = std::find(topLevelPlaced.begin(), topLevelPlaced.end(), roof);
    if (it != topLevelPlaced.end()) topLevelPlaced.erase(it);
}

void HideRoofManager::ToggleRoofs(bool active) {
    for (HideRoof_run* roof : topLevelPlaced)
        roof->ToggleRoofVisibility(active);
}

void HideRoofManager::ClearTopLevelRoofs() {
    for (HideRoof_run* roof : topLevelPlaced)
        roof->ToggleRoofVisibility(false);
    Reset();
}
