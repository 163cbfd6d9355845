#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The kinds of track piece; the generator admits and lays each kind by its own rule.
enum class TrackPieceType {
    Normal = 0,
    Tutorial = 1,
    Jetpack = 2,
    Jetpacklanding = 3,
    SubsceneTransition = 4,
    CityTransition = 5,
    Transition = 6,
    TransitionEnd = 7,
    Race = 8,
    Event_Marathon = 9
};

/// Names of the piece kinds.
template <>
struct engine::EnumTable<TrackPieceType> {
    static constexpr std::pair<TrackPieceType, const char*> entries[] = {
        {TrackPieceType::Normal, "Normal"},
        {TrackPieceType::Tutorial, "Tutorial"},
        {TrackPieceType::Jetpack, "Jetpack"},
        {TrackPieceType::Jetpacklanding, "Jetpacklanding"},
        {TrackPieceType::SubsceneTransition, "SubsceneTransition"},
        {TrackPieceType::CityTransition, "CityTransition"},
        {TrackPieceType::Transition, "Transition"},
        {TrackPieceType::TransitionEnd, "TransitionEnd"},
        {TrackPieceType::Race, "Race"},
        {TrackPieceType::Event_Marathon, "Event_Marathon"}};
};
