#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The levels, durations, speeds, spawn weight and prices of one power-up or consumable.
class Upgrade {
public:
    /// Localisation key of the power-up's name.
    std::string s_name;
    /// Localisation key of its description.
    std::string s_description;
    /// Number of upgrade tiers.
    int numberOfTiers = 0;
    /// Duration in seconds per tier, indexed by tier.
    std::vector<float> durations;
    /// Movement speed while the power-up acts.
    float speed = 0.0f;
    /// Speed of the landing phase.
    float landSpeed = 0.0f;
    /// Weight of the power-up in the spawn draw.
    int spawnProbability = 0;
    /// Shortest distance in metres between two spawns of this power-up.
    int minMeters = 0;
    /// Price per tier, indexed by tier; absent when the record has no price ladder.
    std::optional<std::vector<int>> pricesLadder;
    /// Currency per tier: 0 coins, any other value keys.
    std::vector<int> priceTypes;
    /// Sprite name of the icon.
    std::string iconName;

    /// The price of buying the next level from `tier`; -1 (logged) without a price ladder. A tier past
    /// the ladder's end takes its last price.
    int getPrice(int tier) const;
    /// The currency of that price (0 coins, otherwise keys); -1 (logged) without a price ladder.
    int getPriceType(int tier) const;
    /// The duration at `tier`; a tier past the end takes the last duration, and no durations give 0.
    float GetDuration(int tier) const;

    /// Overwrites the fields present in one record's JSON text and returns the record.
    Upgrade& Parse(std::string_view json);
    /// The record's JSON text, in the form `Parse` reads (no price ladder member when it has none).
    std::string ToJson() const;
};
