/*
 * Lists the reward kinds and pairs each with its text name. Reward stores the kind in JSON, and
 * RewardsManager picks from it which balance or stock to raise. A new kind needs an enumerator, a
 * row in the name table and, if it is to be granted there, a case in RewardsManager::GetReward.
 */
#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The kinds of reward that pass through the reward road; keys are shown to the player as gems.
enum class RewardType {
    // Reward::ToJsonObject writes these numbers, so changing one alters the meaning of tables
    // already written.
    Coins = 0,
    Keys = 1,
    HeadSprint = 2,
    ScoreBooster = 3,
    // Granted as a sliverChest upgrade, and GoldBox likewise as a goldChest.
    SliverBox = 4,
    GoldBox = 5,
    // RewardsManager::GetReward adds nothing for this kind, nor for Blocks and the Collect kinds.
    CharacterToken = 6,
    Blocks = 7,
    // The Collect values run without gaps, each its own number plus 7: Collect1 is 8 and Collect22
    // is 29.
    Collect1 = 8,
    Collect2 = 9,
    Collect3 = 10,
    Collect4 = 11,
    Collect5 = 12,
    Collect6 = 13,
    Collect7 = 14,
    Collect8 = 15,
    Collect9 = 16,
    Collect10 = 17,
    Collect11 = 18,
    Collect12 = 19,
    Collect13 = 20,
    Collect14 = 21,
    Collect15 = 22,
    Collect16 = 23,
    Collect17 = 24,
    Collect18 = 25,
    Collect19 = 26,
    Collect20 = 27,
    Collect21 = 28,
    Collect22 = 29,
    MarathonToken = 30,
    // Not the zero value: a default-made Reward is Coins with amount 0, not Notset.
    Notset = 31,
};

/// Names of the reward kinds, as the reward files and templates write them.
template <>
struct engine::EnumTable<RewardType> {
    /// Member names.
    static constexpr std::pair<RewardType, const char*> entries[] = {
        {RewardType::Coins, "Coins"},
        {RewardType::Keys, "Keys"},
        {RewardType::HeadSprint, "HeadSprint"},
        {RewardType::ScoreBooster, "ScoreBooster"},
        {RewardType::SliverBox, "SliverBox"},
        {RewardType::GoldBox, "GoldBox"},
        {RewardType::CharacterToken, "CharacterToken"},
        {RewardType::Blocks, "Blocks"},
        {RewardType::Collect1, "Collect1"},
        {RewardType::Collect2, "Collect2"},
        {RewardType::Collect3, "Collect3"},
        {RewardType::Collect4, "Collect4"},
        {RewardType::Collect5, "Collect5"},
        {RewardType::Collect6, "Collect6"},
        {RewardType::Collect7, "Collect7"},
        {RewardType::Collect8, "Collect8"},
        {RewardType::Collect9, "Collect9"},
        {RewardType::Collect10, "Collect10"},
        {RewardType::Collect11, "Collect11"},
        {RewardType::Collect12, "Collect12"},
        {RewardType::Collect13, "Collect13"},
        {RewardType::Collect14, "Collect14"},
        {RewardType::Collect15, "Collect15"},
        {RewardType::Collect16, "Collect16"},
        {RewardType::Collect17, "Collect17"},
        {RewardType::Collect18, "Collect18"},
        {RewardType::Collect19, "Collect19"},
        {RewardType::Collect20, "Collect20"},
        {RewardType::Collect21, "Collect21"},
        {RewardType::Collect22, "Collect22"},
        {RewardType::MarathonToken, "MarathonToken"},
        {RewardType::Notset, "Notset"},
    };
};
