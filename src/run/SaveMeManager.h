#pragma once

/// The save-me bookkeeping of a run: the key price of the next revive (2, doubling after every revive
/// of any kind) and the flags of a key purchase started from the save-me offer.
class SaveMeManager {
public:
    /// Despite its name, the key price of the next save-me.
    static inline int _numberOfUsedKeysInCurrentRun = 2;
    /// The player started a key purchase from the offer because the keys did not suffice.
    static inline bool IS_PURCHASE_MADE_FROM_INGAME = false;
    /// A key purchase from the offer is running: the run clock and speed ramp stand still.
    static inline bool IS_PURCHASE_RUNNING_INGAME = false;
    /// Save-mes used since the game-over screen last reported them.
    static inline int _numOfUseSaveMe = 0;

    /// The key price of the next save-me.
    static int GetNumberOfKeysToSaveMe() { return _numberOfUsedKeysInCurrentRun; }
    /// The price of a new run's first save-me.
    static void ResetSaveMeForNewRun() { _numberOfUsedKeysInCurrentRun = 2; }
    /// Doubles the price (0 or less becomes 2; an overflow stays at the largest price).
    static void IncrementNumberOfUsedKeys();
    /// Counts one used save-me.
    static void IncreaseNumOfUseSaveMe() { ++_numOfUseSaveMe; }
    /// A key pack bought from the offer arrived: pays the price and revives.
    static void SendReviveIfPurchaseSucceeded();
    /// A key purchase from the offer failed or was cancelled: the run ends.
    static void SkipReviveIfPurchaseFailed();
};
