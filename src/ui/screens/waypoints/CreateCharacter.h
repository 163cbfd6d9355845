#pragma once

#include <string>
#include <vector>

#include "ui/screens/waypoints/Point.h"

/// Creates the model of a character not shown yet (never the player's own) and goes on.
class CreateCharacter : public Point {
public:
    /// Model names of the candidates.
    std::vector<std::string> characterName;
    /// Their outfit ids, by position.
    std::vector<int> characterThemeId;

    void OnStart(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;

private:
    void Build(PointsManager* manager);
};
