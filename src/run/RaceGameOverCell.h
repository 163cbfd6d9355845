#pragma once

#include <string>

#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// One row of the race result screen: place, time, name, flag and the racer's model.
class RaceGameOverCell : public engine::Behaviour {
public:
    /// The row's place (1-3).
    int rank = 1;
    /// Where the racer's model stands.
    engine::Transform* model = nullptr;
    engine::ui::Text* score = nullptr;
    engine::ui::Text* playerName = nullptr;
    engine::ui::Image* country = nullptr;
    /// The text colour of the other racers' rows.
    engine::Color notMineColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// Fills the row; the player's own row is drawn in yellow.
    void Set(int score, const std::string& country, const std::string& name, Characters::CharacterType type,
             int themeId, bool mine);
    /// A race time in milliseconds as "mm:ss:mmm".
    static std::string FormatTime(int milliseconds);
};
