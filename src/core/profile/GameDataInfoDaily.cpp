// Daily caps, offer counters, waits and start statistics of the player profile. Days are UTC dates.

#include <algorithm>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Character-trial offers at game over per UTC day.
constexpr int kGameOverTryOffers = 3;

// Whole days from the date of `earlier` to UTC today's date, truncated toward zero.
int DaysSinceUtcDate(DateTime earlier) {
    // Both sides are cut to their date first, so 23:59 to 00:01 counts as 1 day although two
    // minutes passed. A stored date in the future gives a negative number, which callers testing
    // for more than 0 treat as no new day.
    return (Clock::UtcNow().Date() - earlier.Date()).Days();
}

}  // namespace

// ---- Daily caps ----
// A cap must hold across a restart on the same day, so each of these marks the profile.

bool GameDataInfo::CheckIfLotteryCanWatchFreeView() {
    // The refill happens inside the query, so it must run before the remaining count is trusted on
    // a new day. The date is stored with the count, which makes later calls on the same day skip
    // the refill and test what is left of the 2 views.
    if (DaysSinceUtcDate(_lastLotteryFreeViewDateTime) > 0) {
        _lastLotteryFreeViewDateTime = Clock::UtcNow();
        _lotteryWatchViewRemainCount = 2;
        _dirty = true;
        return true;
    }
    return _lotteryWatchViewRemainCount > 0;
}

void GameDataInfo::UseLotteryWatchView() {
    _lotteryWatchViewRemainCount = AddSaturated(_lotteryWatchViewRemainCount, -1);
    _dirty = true;
}

// Same pattern as the lottery check, with 4 views a day. After a refill the code falls through to
// the common test, which then sees 4 and answers true.
bool GameDataInfo::IsAttributeFreeView() {
    if (DaysSinceUtcDate(_lastAttributerFreeViewDate) > 0) {
        _attributeFreeViewCount = 4;
        _lastAttributerFreeViewDate = Clock::UtcNow().Date();
        _dirty = true;
    }
    return _attributeFreeViewCount > 0;
}

// Only takes one view off; the refill and its date belong to IsAttributeFreeView.
void GameDataInfo::OnAttributeFreeViewFinished() {
    _attributeFreeViewCount = AddSaturated(_attributeFreeViewCount, -1);
    _dirty = true;
}

bool GameDataInfo::IsGameOverTryCanShow() {
    // The stored time is the refill's time moved on by 5 minutes per offer shown since, and may have
    // passed midnight; the offers belong to the day of the refill itself.
    const int shown = std::clamp(kGameOverTryOffers - _gameOverTryShowCount, 0, kGameOverTryOffers);
    // Guards the subtraction below: a time within 15 minutes of the smallest DateTime, such as one
    // never set, is used as it is rather than moved below the range.
    const DateTime earliest = DateTime::MinValue().AddMinutes(5.0 * kGameOverTryOffers);
    const DateTime refilled = _lastgameOverTryShowDate > earliest
                                  ? _lastgameOverTryShowDate.AddMinutes(-5.0 * shown)
                                  : _lastgameOverTryShowDate;
    // A refill at 23:58 with three offers shown leaves 00:13 of the next day stored. Taking off 15
    // minutes gives 23:58 again, so the next day counts as new; comparing 00:13 itself would hold
    // the refill back for another day.
    if (DaysSinceUtcDate(refilled) > 0) {
        _gameOverTryShowCount = kGameOverTryOffers;
        _lastgameOverTryShowDate = Clock::UtcNow();
        _dirty = true;
        return true;
    }
    if (_gameOverTryShowCount <= 0) return false;
    // With offers left, the stored time is the moment the next one opens, and it must have passed:
    // after a refill at 10:00 and one offer, that is 10:05.
    return Clock::UtcNow() > _lastgameOverTryShowDate;
}

void GameDataInfo::OnGameOverTryShow() {
    _gameOverTryShowCount = AddSaturated(_gameOverTryShowCount, -1);
    // Moves the stored time on by 5 minutes instead of setting it from the clock.
    // IsGameOverTryCanShow depends on this, because it finds the refill time by taking the same 5
    // minutes per offer off again. Change the step in both places together.
    _lastgameOverTryShowDate = _lastgameOverTryShowDate.AddMinutes(5);
    _dirty = true;
}

// ---- Game-over double-coins offer ----

int GameDataInfo::CheckGameOverDoubleCoinView(int coins) const {
    // Keeps the amount between 500 and 3000: 120 becomes 500, 1800 stays, 9000 becomes 3000.
    return std::clamp(coins, 500, 3000);
}

// Clears the run of ignored offers that DonotClickDoubleCoinView builds up, and counts one more
// finished cycle.
void GameDataInfo::ResetGameOverDoubleCoinViewRate() {
    _donotClickGameOverDoubleCoinViewCount = 0;
    _gameOverDoubleCoinViewCycleCount = AddSaturated(_gameOverDoubleCoinViewCycleCount, 1);
    _dirty = true;
}

void GameDataInfo::DonotClickDoubleCoinView() {
    _donotClickGameOverDoubleCoinViewCount = AddSaturated(_donotClickGameOverDoubleCoinViewCount, 1);
    _dirty = true;
}

int GameDataInfo::UpdateSpanDays() const {
    return DaysSinceUtcDate(_updateDateTime);
}

void GameDataInfo::UpdateGameOverDoubleCoinsShowCount() {
    // The order matters: each slot is copied onward before it is overwritten. Counts of 1, 2 and 3
    // in the one-day, two-day and last-day slots become 2, 3 and 0, and the old 1 drops out.
    // Starting from the last-day slot would lose its value.
    _gameOverDoubleCoinsShowCountOneDay = _gameOverDoubleCoinsShowCountTwoDay;
    _gameOverDoubleCoinsShowCountTwoDay = _gameOverDoubleCoinsShowCountLastDay;
    _gameOverDoubleCoinsShowCountLastDay = 0;
    _dirty = true;
}

void GameDataInfo::CheckGameOverDoubleCoinsSpanDays() {
    // Read before the stored date is replaced below; afterwards the difference would be 0 and no
    // shift would happen.
    const int days = DaysSinceUtcDate(_lastGameOverDoubleCoinsDateTime);
    // The shift and its date are saved together, or a restart would shift the same days again.
    _lastGameOverDoubleCoinsDateTime = Clock::UtcNow();
    _dirty = true;
    if (days == 2) {
        UpdateGameOverDoubleCoinsShowCount();
    } else if (days == 3) {
        _gameOverDoubleCoinsShowCountOneDay = _gameOverDoubleCoinsShowCountTwoDay;
        _gameOverDoubleCoinsShowCountTwoDay = 0;
        _gameOverDoubleCoinsShowCountLastDay = 0;
    } else if (days >= 4) {
        // After four or more days none of the three counts is recent enough to keep.
        _gameOverDoubleCoinsShowCountOneDay = 0;
        _gameOverDoubleCoinsShowCountTwoDay = 0;
        _gameOverDoubleCoinsShowCountLastDay = 0;
    }
}

// Only adds the slots and does not age them, so CheckGameOverDoubleCoinsSpanDays should run first
// if days may have passed.
int GameDataInfo::LastThreeDaysGameOverDoubleCoinsCount() const {
    return AddSaturated(
        AddSaturated(_gameOverDoubleCoinsShowCountOneDay, _gameOverDoubleCoinsShowCountTwoDay),
        _gameOverDoubleCoinsShowCountLastDay);
}

// ---- Waits ----

void GameDataInfo::StartBoxVideo(int timeNum) {
    // Each wait is stored as its end time, not its start, so it keeps running while the game is
    // closed. Starting again replaces the old end and does not add to it.
    WriteMarksAlways(_boxVideoWatchTime, Clock::UtcNow().AddMinutes(timeNum));
}

TimeSpan GameDataInfo::StartBoxVideoTime() const {
    // Despite the name, this starts nothing and returns the time left. A 30-minute wait begun at
    // 12:00 gives 20 minutes at 12:10 and minus 10 minutes at 12:40, so zero or less means it is
    // over. The other waits below read the same way.
    return _boxVideoWatchTime - Clock::UtcNow();
}

void GameDataInfo::StartNotEnoughWatch(int timeNum) {
    WriteMarksAlways(_notEnoughWatchTime, Clock::UtcNow().AddMinutes(timeNum));
}

TimeSpan GameDataInfo::StartNotEnoughWatchTime() const {
    return _notEnoughWatchTime - Clock::UtcNow();
}

void GameDataInfo::StartNotEnoughBuild(int timeNum) {
    WriteMarksAlways(_notEnoughBuildWatchTime, Clock::UtcNow().AddMinutes(timeNum));
}

TimeSpan GameDataInfo::StartNotEnoughBuildTime() const {
    return _notEnoughBuildWatchTime - Clock::UtcNow();
}

void GameDataInfo::StartRemoveADWatch(int timeNum) {
    WriteMarksAlways(_removeADWatchTime, Clock::UtcNow().AddMinutes(timeNum));
}

TimeSpan GameDataInfo::StartRemoveADWatchTime() const {
    return _removeADWatchTime - Clock::UtcNow();
}

void GameDataInfo::StartWatchLockHelm() {
    // The length is fixed at 2 minutes here, while the waits above take theirs from the caller.
    WriteMarksAlways(_watchLockHelmTime, Clock::UtcNow().AddMinutes(2));
}

TimeSpan GameDataInfo::StartWatchLockHelmTime() const {
    return _watchLockHelmTime - Clock::UtcNow();
}

void GameDataInfo::StartWatchLockChar() {
    // Counts the start as well as timing it. No dirty mark is set on this line; the
    // WriteMarksAlways call that follows covers both changes.
    _watchLockCharNum = AddSaturated(_watchLockCharNum, 1);
    WriteMarksAlways(_watchLockCharTime, Clock::UtcNow().AddMinutes(2));
}

TimeSpan GameDataInfo::StartWatchLockCharTime() const {
    return _watchLockCharTime - Clock::UtcNow();
}

// ---- Counters, days and statistics ----

void GameDataInfo::SetOpenAppCount(int value) {
    WriteMarksOnChange(_openAppCount, value);
}

void GameDataInfo::SetOpenAppCountPerDay(int value) {
    WriteMarksOnChange(_openAppCountPerDay, value);
}

void GameDataInfo::SetOpenAppCountLastDaily(int value) {
    WriteMarksOnChange(_openAppCountDaily, value);
}

void GameDataInfo::SetVersion(int value) {
    WriteMarksAlways(_version, value);
}

void GameDataInfo::SetPlayTimes(int value) {
    WriteMarksAlways(_playTimes, value);
}

void GameDataInfo::SetPlayOnceTimes(int value) {
    WriteMarksAlways(_playOnceTimes, value);
}

void GameDataInfo::SetPlayDailyTimes(int value) {
    WriteMarksAlways(_playDailyTimes, value);
}

void GameDataInfo::SetLastPlayTime(DateTime value) {
    WriteMarksAlways(_lastPlayTime, value);
}

void GameDataInfo::SetLastPlayDate(DateTime value) {
    WriteMarksOnChange(_lastPlayDate, value);
}

void GameDataInfo::SetFirstInstallDate(DateTime value) {
    WriteMarksAlways(_firstInstallDate, value);
}

void GameDataInfo::SetIsTodyBoxVideo(DateTime value) {
    WriteMarksOnChange(_isTodyBoxVideo, value);
}

void GameDataInfo::SetBoxVideoCoin(bool value) {
    WriteMarksOnChange(_boxVideo_Coin, value);
}

void GameDataInfo::SetBoxVideoGem(bool value) {
    WriteMarksOnChange(_boxVideo_Gem, value);
}

void GameDataInfo::SetTodyNumClickFreeCoins(int value) {
    WriteMarksOnChange(_todyNumClickFreeCoins, value);
}

void GameDataInfo::SetDayFreeVideoGetCoinAmount(int value) {
    WriteMarksOnChange(_dayFreeVideoGetCoinAmount, value);
}

void GameDataInfo::SetAmountOfClickDayFreeCoins(int value) {
    WriteMarksOnChange(_amountOfClickDayFreeCoins, value);
}

// Sets the counter that StartWatchLockChar increases and leaves the wait's end time alone.
void GameDataInfo::SetWatchLockCharNum(int value) {
    WriteMarksOnChange(_watchLockCharNum, value);
}

void GameDataInfo::SetCollectPopupClick(DateTime value) {
    WriteMarksOnChange(_collectPopupClick, value);
}

void GameDataInfo::SetCollectPopupShow(bool value) {
    WriteMarksOnChange(_collectPopupShow, value);
}

void GameDataInfo::SetGameOverFullAdCount(int value) {
    WriteMarksOnChange(_gameOverFullAdCount, value);
}

void GameDataInfo::SetGameOverDoubleCoinsShowCountOneDay(int value) {
    WriteMarksOnChange(_gameOverDoubleCoinsShowCountOneDay, value);
}

// Writes the newest slot directly, without any ageing; the next shift moves this value into the
// two-day slot.
void GameDataInfo::SetGameOverDoubleCoinsShowCountLastDay(int value) {
    WriteMarksOnChange(_gameOverDoubleCoinsShowCountLastDay, value);
}

void GameDataInfo::SetGameOverLotteryShowCount(int value) {
    WriteMarksOnChange(_gameOverLotteryShowCount, value);
}

void GameDataInfo::SetWatchDoublePlayerLevel(int value) {
    WriteMarksOnChange(_watchDoublePlayerLevel, value);
}

void GameDataInfo::SetPlayerLevel(int value) {
    WriteMarksOnChange(_playerLevel, value);
}

void GameDataInfo::SetShowTrialPopupCount(int value) {
    WriteMarksOnChange(_showTrialPopupCount, value);
}

void GameDataInfo::SetMainScreenShowCount(int value) {
    WriteMarksAlways(_mainScreenShowCount, value);
}

void GameDataInfo::SetGameOverScreenShowCount(int value) {
    WriteMarksAlways(_gameOverScreenShowCount, value);
}

// Changes the count but not the refill date, so the first IsAttributeFreeView call on a later day
// replaces this value with 4.
void GameDataInfo::SetAttributeFreeViewCount(int value) {
    WriteMarksAlways(_attributeFreeViewCount, value);
}

void GameDataInfo::SetLivingRoomBuildAmount(int value) {
    WriteMarksAlways(_livingRoomBuildAmount, value);
}

void GameDataInfo::SetBedRoomBuildAmount(int value) {
    WriteMarksAlways(_bedRoomBuildAmount, value);
}

void GameDataInfo::SetDiningRoomBuildAmount(int value) {
    WriteMarksAlways(_diningRoomBuildAmount, value);
}

void GameDataInfo::SetBathRoomBuildAmount(int value) {
    WriteMarksAlways(_bathRoomBuildAmount, value);
}

void GameDataInfo::SetNewPlayerBuildProgress(int value) {
    WriteMarksOnChange(_newPlayerBuildProgress, value);
}
