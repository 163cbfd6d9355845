#pragma once

#include <array>
#include <vector>

/// The numbers of the current run. So far it keeps the jigsaw pieces found and the score-booster flag,
/// which the profile reads; the score, coins and power-up timers come with the run controller.
class GameStats {
public:
    /// The number of jigsaw piece kinds.
    static constexpr int kBlockKinds = 9;

    /// The single run statistics, made on first use.
    static GameStats& Instance();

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
    bool _scoreBoosterActivated = false;
    std::vector<int> _blocks;
    std::array<int, kBlockKinds> _blockStatus{};
};
