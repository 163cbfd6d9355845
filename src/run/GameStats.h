#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"

/// The numbers of the current run. So far it keeps the score, the meters, the coins, the jigsaw pieces
/// found and the score-booster flag; the counters and power-up timers come with the run controller.
class GameStats {
public:
    /// The number of jigsaw piece kinds.
    static constexpr int kBlockKinds = 9;

    /// The single run statistics, made on first use.
    static GameStats& Instance();

    /// Fired after every write of the run's coins.
    engine::Event<> OnCoinsChanged;
    /// Fired after a write of a non-zero coin count.
    engine::Event<> OnCoinsIncreased;
    /// Fired when the collectible count changes.
    engine::Event<> OnCollectsChanged;

    /// The runner's distance in whole meters (written by the run controller).
    float meters = 0.0f;
    /// Extra score in percent (helmet skills).
    int additionScore = 0;
    /// Chests picked up in this run.
    int chestPickups = 0;

    /// The run's score, never below 0.
    int score() const { return _score; }
    /// Turns the meters run since the last call into score, times the profile's score multiplier.
    void CalculateScore();
    /// The run's coins.
    int coins() const { return _coins; }
    /// Stores the run's coins; fires `OnCoinsChanged` (and `OnCoinsIncreased` and the coin task when not 0).
    void SetCoins(int value);
    /// Coins collected towards the next helmet charge.
    int coinsForHelmet() const { return _coinsForHelmet; }
    /// Stores the coins towards the helmet charge.
    void SetCoinsForHelmet(int value) { _coinsForHelmet = value; }
    /// Campaign items collected in this run.
    int collectPickups() const { return _collectPickups; }
    /// Stores the collectible count; fires `OnCollectsChanged` on a change.
    void SetCollectPickups(int value);
    /// Clears the score, meters and coins for a new run.
    void Reset();

    /// Whether the score booster runs in this run.
    bool scoreBoosterActivated() const { return _scoreBoosterActivated; }
    /// Sets the score-booster flag and has the profile announce the changed score multiplier.
    void SetScoreBoosterActivated(bool value);

    /// The jigsaw piece kinds found in this run, each once, in the order found.
    const std::vector<int>& blocks() const { return _blocks; }
    /// How many pieces of each kind were found in this run.
    const std::array<int, kBlockKinds>& BlockStatus() const { return _blockStatus; }
    /// Counts a picked-up piece of kind `id` (0 to 8); another id is ignored with a warning.
    void PickupBlocks(int id);
    /// The pieces found in this run.
    int GetAllBlockNum() const;
    /// How many kinds were found in this run.
    int GetBlockStatusNum() const;
    /// How many kinds are complete counting this run's pieces and the profile's collected ones; all 9
    /// while no helmet is being assembled.
    int GetNumCompletBlockStatus() const;

private:
    int _score = 0;
    int _coins = 0;
    int _coinsForHelmet = 0;
    int _collectPickups = 0;
    float _meterScore = 0.0f;
    float _metersLastUsedForScore = 0.0f;
    bool _scoreBoosterActivated = false;
    std::vector<int> _blocks;
    std::array<int, kBlockKinds> _blockStatus{};
};
