#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/profile/PropType.h"
#include "engine/core/Event.h"
#include "engine/lang/TimeSpan.h"
#include "run/ActiveProp.h"

/// The numbers of the current run: score, coins, meters, pickups, the active power-ups with their
/// timers, the jigsaw pieces found and the helmet charge. Almost every setter also reports the action
/// to the task system.
class GameStats {
public:
    /// The number of jigsaw piece kinds.
    static constexpr int kBlockKinds = 9;

    /// The single run statistics, made on first use.
    static GameStats& Instance();
    /// Empty statistics.
    GameStats() { _blocks.reserve(kBlockKinds); }

    /// The run's duration in seconds, written at game over.
    float duration = 0.0f;
    /// Fired when the coins are written.
    engine::Event<> OnCoinsChanged;
    /// Fired when the coins are written with a value other than 0.
    engine::Event<> OnCoinsIncreased;
    /// Fired by the in-run screens.
    engine::Event<> OnScoreChanged;
    /// Fired when the jumps are written.
    engine::Event<> OnJumpsChanged;
    /// Fired when the rolls are written.
    engine::Event<> OnRollsChanged;
    /// Fired when the race energy changes.
    engine::Event<> OnEnergyChanged;
    /// Fired when the coins collected with the helmet change.
    engine::Event<> OnCoinsWithHelmetChanged;
    /// Fired by the helmet display with the cooling time.
    engine::Event<float> OnHelmetInCooling;
    /// Fired when the collected pickups change.
    engine::Event<> OnCollectsChanged;
    /// Fired when two or more lottery plays were earned.
    engine::Event<> OnGameOverPlayLotteryCountIncreased;
    /// The runner's distance in whole meters.
    float meters = 0.0f;
    /// While set, picked coins do not charge the helmet.
    bool notCoinForHelmet = false;
    /// Race energy's companion duration, zeroed with the energy.
    engine::TimeSpan span;
    /// Free revives left in this run.
    int reviveCount = 0;
    /// Distances run, by lane and surface, and flown.
    float metersFly = 0.0f;
    float metersRunLeftTrack = 0.0f;
    float metersRunCenterTrack = 0.0f;
    float metersRunRightTrack = 0.0f;
    float metersRunGround = 0.0f;
    float metersRunStation = 0.0f;
    float metersRunTrain = 0.0f;

    // Score.
    /// The score, never negative.
    int score() const { return _score; }
    /// Turns the meters run since the last call into score.
    void CalculateScore();
    /// Adds the score of a picked-up item.
    void AddScoreForPickup(PropType type);
    /// Adds the score of an obstacle smashed by the elephant.
    void AddScoreForElephantHit(int hitscore);
    /// The game-over conversion of coins into score.
    static int CoinToScoreConversion(int coins);
    /// The extra score bonus in percent.
    int additionScore() const { return _additionScore; }
    /// Stores a changed bonus.
    void SetAdditionScore(int value);

    // Coins and counters.
    int coins() const { return _coins; }
    void SetCoins(int value);
    int coinsCoinMagnet() const { return _coinsCoinMagnet; }
    void SetCoinsCoinMagnet(int value);
    int coinsWithFlypack() const { return _allCoinsInFlypack; }
    void SetCoinsWithFlypack(int value);
    int coinsInAir() const { return _coinsInAir; }
    void SetCoinsInAir(int value);
    int coinsWithSpringJump() const { return _coinsWithSpringJump; }
    void SetCoinsWithSpringJump(int value);
    int coinsCollectedOnLeftTrack() const { return _coinCollectedOnLeftTrack; }
    void SetCoinsCollectedOnLeftTrack(int value);
    int coinsCollectedOnCenterTrack() const { return _coinsCollectedOnCenterTrack; }
    void SetCoinsCollectedOnCenterTrack(int value);
    int coinsCollectedOnRightTrack() const { return _coinsCollectedOnRightTrack; }
    void SetCoinsCollectedOnRightTrack(int value);
    int jumps() const { return _jumps; }
    void SetJumps(int value);
    int rolls() const { return _rolls; }
    void SetRolls(int value);
    int jumpsOverTrains() const { return _jumpsOverTrains; }
    void SetJumpsOverTrains(int value);
    int rollsLeftTrack() const { return _rollsLeftTrack; }
    void SetRollsLeftTrack(int value);
    int rollsCenterTrack() const { return _rollsCenterTrack; }
    void SetRollsCenterTrack(int value);
    int rollsRightTrack() const { return _rollsRightTrack; }
    void SetRollsRightTrack(int value);
    int dodgeBarrier() const { return _dodgeBarrier; }
    void SetDodgeBarrier(int value);
    int jumpBarrier() const { return _jumpBarrier; }
    void SetJumpBarrier(int value);
    int flypackPickups() const { return _flypackPickups; }
    void SetFlypackPickups(int value);
    int coinMagnetsPickups() const { return _coinMagnetsPickups; }
    void SetCoinMagnetsPickups(int value);
    int doubleMultiplierPickups() const { return _doubleMultiplierPickups; }
    void SetDoubleMultiplierPickups(int value);
    int doubleCoinsPickups() const { return _doubleCoinsPickups; }
    void SetDoubleCoinsPickups(int value);
    int chestPickups() const { return _chestPickups; }
    void SetChestPickups(int value);
    int pickedUpPowerups() const { return _pickedUpPowerups; }
    void SetPickedUpPowerups(int value);
    int springJumperPickups() const { return _springJumperPickups; }
    void SetSpringJumperPickups(int value);
    int saveMeSymbolPickup() const { return _saveMeSymbolPickup; }
    void SetSaveMeSymbolPickup(int value);
    int energy() const { return _energy; }
    /// Stores the energy capped at the recordings' maximum; fires only on a change.
    void SetEnergy(int value);
    int gameOverPlayLotteryCount() const { return _gameOverPlayLotteryCount; }
    void SetGameOverPlayLotteryCount(int value);
    int collectPickups() const { return _collectPickups; }
    void SetCollectPickups(int value);
    int coinsWithHelmet() const { return _coinsWithHelmet; }
    void SetCoinsWithHelmet(int value);
    int coinsForHelm() const { return _coinsForHelmet; }
    void SetCoinsForHelm(int value);

    /// Whether the score booster runs in this run.
    bool scoreBoosterActivated() const { return _scoreBoosterActivated; }
    /// Sets the score-booster flag and has the profile announce the changed score multiplier.
    void SetScoreBoosterActivated(bool value);

    // Power-ups.
    /// Adds or refreshes the entry of `type`; returns it.
    std::shared_ptr<ActiveProp> RegisterPowerup(PropType type, bool withHelm, bool current);
    /// Counts the timers down; expired entries leave the list.
    void UpdatePowerupTimes(float deltaTime);
    /// Lets every entry of `type` expire at the next update.
    void RemovePowerup(PropType type);
    /// Lets the helmet entry expire at the next update.
    void RemoveHoverHelmPowerup();
    /// Empties the list.
    void ClearPowerups();
    /// The active entries.
    const std::vector<std::shared_ptr<ActiveProp>>& GetActivePowerups() const {
        return _listOfActivePowerups;
    }
    /// While set, the timers stand still.
    bool PAUSEPOWERUPS() const { return pausePowerups; }
    void SetPAUSEPOWERUPS(bool value) { pausePowerups = value; }

    // Helmet charge.
    /// Coins needed for the next helmet charge.
    int FullCoinsForHelmet() const;
    /// Starts the next charge after one was used.
    void ResetCoinsForHelmet();

    // Jigsaw pieces.
    /// The jigsaw piece kinds found in this run, each once, in the order found.
    const std::vector<int>& blocks() const { return _blocks; }
    /// How many pieces of each kind were found in this run.
    const std::array<int, kBlockKinds>& BlockStatus() const { return _blockStatus; }
    /// Renews the pieces of the run.
    void RenewBlocks();
    /// Counts a picked-up piece of kind `id` (0 to 8); another id is ignored with a warning.
    void PickupBlocks(int id);
    /// The pieces found in this run.
    int GetAllBlockNum() const;
    /// How many kinds were found in this run.
    int GetBlockStatusNum() const;
    /// How many kinds are complete counting this run's pieces and the profile's collected ones; all 9
    /// while no helmet is being assembled.
    int GetNumCompletBlockStatus() const;

    /// Clears the run's numbers at the intro of a run.
    void Reset();

private:
    void AddScore(int points);
    void CheckOneOfEach(PropType type);
    void SetPowerupPickup(int& field, int value, PropType type);

    int _coinsForHelmetLevel = 0;
    int _coinsForHelmet = 0;
    int _allCoinsInFlypack = 0;
    int _coinCollectedOnLeftTrack = 0;
    int _coinsCollectedOnCenterTrack = 0;
    int _coinsCollectedOnRightTrack = 0;
    int _coinMagnetsPickups = 0;
    int _coinsCoinMagnet = 0;
    int _coinsInAir = 0;
    int _coinsWithHelmet = 0;
    int _coinsWithSpringJump = 0;
    int _dodgeBarrier = 0;
    int _doubleMultiplierPickups = 0;
    int _flypackPickups = 0;
    int _jumpBarrier = 0;
    int _jumps = 0;
    int _jumpsOverTrains = 0;
    std::vector<std::shared_ptr<ActiveProp>> _listOfActivePowerups;
    /// Entries that left the list and that no attachment holds any more, kept for the next power-up
    /// so that a pickup in a run allocates nothing.
    std::vector<std::shared_ptr<ActiveProp>> spareProps_;
    /// An entry for a new power-up: a spare one when there is one, else a new one.
    std::shared_ptr<ActiveProp> NewEntry();
    /// Keeps an entry that left the list.
    void Spare(std::shared_ptr<ActiveProp> entry);
    float _meterScore = 0.0f;
    float _metersLastUsedForScore = 0.0f;
    std::map<PropType, bool> _taskEachPowerupPickupStatus;
    int _chestPickups = 0;
    int _pickedUpPowerups = 0;
    int _springJumperPickups = 0;
    int _rolls = 0;
    int _rollsCenterTrack = 0;
    int _rollsLeftTrack = 0;
    int _rollsRightTrack = 0;
    int _saveMeSymbolPickup = 0;
    int _score = 0;
    bool _scoreBoosterActivated = false;
    int _doubleCoinsPickups = 0;
    int _coins = 0;
    std::vector<int> _blocks;  // room for every kind from the start: pieces are picked up mid-run
    std::array<int, kBlockKinds> _blockStatus{};
    bool pausePowerups = false;
    int _gameOverPlayLotteryCount = 0;
    int _additionScore = 0;
    int _energy = 0;
    int _collectPickups = 0;
};
