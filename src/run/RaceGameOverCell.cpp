/*
 * Fills one row of the race results: Set writes the time through FormatTime, the name and the
 * flag, then asks UIModelController for the racer's model at this row's rank. Widgets that are not
 * assigned are skipped.
 */
#include "run/RaceGameOverCell.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIModelController.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<RaceGameOverCell>("RaceGameOverCell")
        .Field("rank", &RaceGameOverCell::rank)
        .Field("model", &RaceGameOverCell::model)
        .Field("score", &RaceGameOverCell::score)
        .Field("playerName", &RaceGameOverCell::playerName)
        .Field("country", &RaceGameOverCell::country)
        .Field("notMineColor", &RaceGameOverCell::notMineColor);
    return true;
}();

const Color kMineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

}  // namespace

std::string RaceGameOverCell::FormatTime(int ms) {
    const int minutes = ms / 60000;
    // Whole seconds left after the minutes: 83456 ms gives 83 - 60 = 23 and the text 01:23:456.
    // There is no hour part, so 3600000 ms reads 60:00:000.
    const int seconds = ms / 1000 - minutes * 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", minutes, seconds, ms % 1000);
    return text;
}

void RaceGameOverCell::Set(int time, const std::string& countryCode, const std::string& name,
                           Characters::CharacterType type, int themeId, bool mine) {
    const Color color = mine ? kMineColor : notMineColor;
    if (score != nullptr) {
        score->SetText(FormatTime(time));
        score->SetColor(color);
    }
    if (playerName != nullptr) {
        playerName->SetText(name);
        playerName->SetColor(color);
    }
    // An unknown flag keeps the sprite the row has.
    if (country != nullptr) {
        // Flag sprites are looked up by code plus suffix, so the code "fr" looks for "fr@3x".
        if (ui::Sprite* flag = ui::SpriteAtlas::FindSprite(countryCode + "@3x")) country->SetSprite(flag);
    }
    if (UIModelController* models = UIModelController::Instance())
        models->ActivateRaceGameOverModel(type, themeId, rank, model);
}
