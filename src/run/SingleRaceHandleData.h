#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/lang/EnumTable.h"

/// One recorded race run: the runner's inputs with their times since the race start, its look and its
/// finish time, with its JSON file form.
class SingleRaceHandleData {
public:
    /// The kinds of recorded input (stored as their numbers).
    enum class Type {
        SwipeUp = 0,
        SwipeDown = 1,
        SwipeLeft = 2,
        SwipeRight = 3,
        StartSprint = 4,
        EndSprint = 5,
        StartSpeedup = 6,
        EndSpeedup = 7,
        StartSpeeddown = 8,
        EndSpeeddown = 9,
        OnHalo = 10,
    };

    /// One recorded input.
    struct Node {
        /// Seconds since the race start on the fixed-step clock.
        float time = 0.0f;
        Type type = Type::SwipeUp;

        /// The node as its JSON text.
        std::string ToJson() const;
        /// Overwrites the fields found in `json` and returns the node; a time that is not a finite
        /// number of seconds from 0 on, or an unknown type, is logged and kept as it was.
        Node& Parse(std::string_view json);
    };

    /// The racer's character.
    Characters::CharacterType character = Characters::CharacterType{};
    /// Index of the character's outfit theme.
    int themeId = 0;
    /// The inputs, in time order as recorded.
    std::vector<Node> nodes;
    /// The name shown for the racer.
    std::string playerName;
    /// The flag shown for the racer.
    std::string coutryCode;
    /// The finish time in milliseconds.
    int time = 0;

    /// Empties the input list.
    void Init() { nodes.clear(); }
    /// Appends an input.
    void AddNode(float at, Type type) { nodes.push_back(Node{at, type}); }
    void AddNode(const Node& node) { nodes.push_back(node); }
    /// Inserts an input before position `id` (appended past the end, put first before 0).
    void InsertNode(int id, float at, Type type) { InsertNode(id, Node{at, type}); }
    void InsertNode(int id, const Node& node);
    /// The record as its file's JSON text.
    std::string ToJson() const;
    /// Overwrites the fields found in `json` (a missing or ill-typed key keeps the field, logged) and
    /// returns the record. Text that is not a JSON object changes nothing and is logged. Nodes whose
    /// time is not a finite number of seconds from 0 on, or whose type is unknown, are dropped.
    /// `source` (a file's path) is named in each log line, so that each damaged file has its own.
    SingleRaceHandleData& Parse(std::string_view json, std::string_view source = {});
};

/// Names of the recorded input kinds.
template <>
struct engine::EnumTable<SingleRaceHandleData::Type> {
    static constexpr std::pair<SingleRaceHandleData::Type, const char*> entries[] = {
        {SingleRaceHandleData::Type::SwipeUp, "SwipeUp"},
        {SingleRaceHandleData::Type::SwipeDown, "SwipeDown"},
        {SingleRaceHandleData::Type::SwipeLeft, "SwipeLeft"},
        {SingleRaceHandleData::Type::SwipeRight, "SwipeRight"},
        {SingleRaceHandleData::Type::StartSprint, "StartSprint"},
        {SingleRaceHandleData::Type::EndSprint, "EndSprint"},
        {SingleRaceHandleData::Type::StartSpeedup, "StartSpeedup"},
        {SingleRaceHandleData::Type::EndSpeedup, "EndSpeedup"},
        {SingleRaceHandleData::Type::StartSpeeddown, "StartSpeeddown"},
        {SingleRaceHandleData::Type::EndSpeeddown, "EndSpeeddown"},
        {SingleRaceHandleData::Type::OnHalo, "OnHalo"}};
};
