/*
 * Gives each camera mode a fixed number and the text name that EnumTable pairs with it. The two
 * lists are kept by hand: a mode added to the enum has no name in the table until a row is added
 * for it.
 */
#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The follow camera's modes.
enum class CameraFollowMode {
    // The numbers are written out, so reordering these lines changes no value.
    TunnelTransition = 0,
    TopMenu = 1,
    Normal = 2,
    FlyUp = 3,
    Flying = 4,
    FlyDown = 5,
    StairDown = 6,
    StairUp = 7,
    TransitionDown = 8,
    TransitionUp = 9,
    SpringUp = 10,
    SpringDown = 11,
    SpeedUp = 12,
    SpeedDown = 13,
    WallUp = 14,
    WallDown = 15,
    Fighting = 16,
    FinishLine = 17,
    Overdrive = 18,
    // None is 19, not 0, so a zeroed mode means TunnelTransition.
    None = 19,
};

/// Names of the camera modes.
template <>
struct engine::EnumTable<CameraFollowMode> {
    // The rows follow the enum from 0 to 19 without gaps, so a row's index equals the number of
    // its mode.
    static constexpr std::pair<CameraFollowMode, const char*> entries[] = {
        {CameraFollowMode::TunnelTransition, "TunnelTransition"},
        {CameraFollowMode::TopMenu, "TopMenu"},
        {CameraFollowMode::Normal, "Normal"},
        {CameraFollowMode::FlyUp, "FlyUp"},
        {CameraFollowMode::Flying, "Flying"},
        {CameraFollowMode::FlyDown, "FlyDown"},
        {CameraFollowMode::StairDown, "StairDown"},
        {CameraFollowMode::StairUp, "StairUp"},
        {CameraFollowMode::TransitionDown, "TransitionDown"},
        {CameraFollowMode::TransitionUp, "TransitionUp"},
        {CameraFollowMode::SpringUp, "SpringUp"},
        {CameraFollowMode::SpringDown, "SpringDown"},
        {CameraFollowMode::SpeedUp, "SpeedUp"},
        {CameraFollowMode::SpeedDown, "SpeedDown"},
        {CameraFollowMode::WallUp, "WallUp"},
        {CameraFollowMode::WallDown, "WallDown"},
        {CameraFollowMode::Fighting, "Fighting"},
        {CameraFollowMode::FinishLine, "FinishLine"},
        {CameraFollowMode::Overdrive, "Overdrive"},
        {CameraFollowMode::None, "None"},
    };
};
