#pragma once

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"

/// One marker of a thief path: where the thief jumps, rolls, turns or slows down.
class PathPoint : public engine::Behaviour {
public:
    /// What the thief does on reaching the marker.
    enum class ThiefActionType {
        none = 0,
        jump = 1,
        roll = 2,
        turnLeft = 3,
        turnRight = 4,
        land = 5,
        thiefSpeedDown = 6,
        backRun = 7,
    };

    /// The marker's action.
    ThiefActionType thiefActionType = ThiefActionType::none;
};

template <>
struct engine::EnumTable<PathPoint::ThiefActionType> {
    static constexpr std::pair<PathPoint::ThiefActionType, const char*> entries[] = {
        {PathPoint::ThiefActionType::none, "none"},
        {PathPoint::ThiefActionType::jump, "jump"},
        {PathPoint::ThiefActionType::roll, "roll"},
        {PathPoint::ThiefActionType::turnLeft, "turnLeft"},
        {PathPoint::ThiefActionType::turnRight, "turnRight"},
        {PathPoint::ThiefActionType::land, "land"},
        {PathPoint::ThiefActionType::thiefSpeedDown, "thiefSpeedDown"},
        {PathPoint::ThiefActionType::backRun, "backRun"},
    };
};
