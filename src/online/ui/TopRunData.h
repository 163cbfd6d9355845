#pragma once

#include <cstdint>
#include <string>

/// A week's medals record: who, from where, which week, and which medals.
class TopRunData {
public:
    /// "Player" and two numbers drawn from a stream of its own seeded with the current UTC
    /// millisecond (the game's shared random stream is left alone).
    TopRunData();
    /// The same, drawn from a stream seeded with `seed`.
    explicit TopRunData(uint32_t seed);

    std::string playerName;
    std::string country = "NOTSET";
    std::string weekstring = "2419_201917_week";
    bool hasGoldMedal = false;
    bool hasSliverMedal = false;
    bool hasBronzeMedal = false;

    /// JSON with the field names as keys.
    std::string ToJson() const;
    /// Reads such JSON; a missing or mistyped field keeps its value, a text that is no object changes
    /// nothing.
    void Parse(const std::string& json);
};
