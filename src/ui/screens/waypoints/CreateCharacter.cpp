/*
 * Picks one character at random from a list, leaving out the player's own and those already shown,
 * and has the manager create its model. OnStart does this, OnUpdate then moves on, and OnImility
 * builds without moving on.
 */
#include "ui/screens/waypoints/CreateCharacter.h"

#include <algorithm>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<CreateCharacter>("CreateCharacter")
        .Field("characterName", &CreateCharacter::characterName)
        .Field("characterThemeId", &CreateCharacter::characterThemeId);
    return true;
}();

}  // namespace

void CreateCharacter::OnStart(PointsManager* manager) {
    Build(manager);
}

bool CreateCharacter::OnUpdate(PointsManager* manager) {
    manager->GoToNextPoint();
    return false;
}

void CreateCharacter::OnImility(PointsManager* manager) {
    Build(manager);
}

void CreateCharacter::Build(PointsManager* manager) {
    const Characters::Model* own =
        Characters::Find(static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter()));
    const std::vector<std::string>& shown = PointsManager::hasShowedModels;
    // Holds positions rather than names, because the pick also selects the outfit: with the own
    // model at 1 and the one at 0 already shown, only 2 remains and characterThemeId[2] goes with
    // it.
    std::vector<size_t> candidates;
    for (size_t i = 0; i < characterName.size(); ++i) {
        const std::string& name = characterName[i];
        if (own != nullptr && name == own->modelName) continue;
        if (std::find(shown.begin(), shown.end(), name) != shown.end()) continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) {
        // No model is created, yet OnUpdate still moves the path on.
        engine::Debug::LogError("No one valid characterName");
        return;
    }
    const size_t pick = candidates[static_cast<size_t>(
        PointsManager::FiguresRandom().Range(0, static_cast<int>(candidates.size())))];
    // A theme list shorter than the names falls back to 0.
    const int themeId = pick < characterThemeId.size() ? characterThemeId[pick] : 0;
    manager->InitializeCharacterModel(this, characterName[pick], themeId);
}
