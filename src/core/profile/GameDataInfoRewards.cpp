// Pending rewards, the daily login, achievements, tasks, side missions, trials, scores, options and flags
// of the player profile.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "decoration/DataBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/Format.h"
#include "meta/Achievements.h"
#include "meta/CelebrationReward.h"
#include "meta/ChestScreenManager.h"
#include "meta/FreeRewardManager.h"
#include "meta/RewardsData.h"
#include "meta/TasksManager.h"
#include "online/OlmoCloud.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "sdk/VellSdk.h"
#include "shop/TrialManager.h"
#include "ui/framework/NotificationsObserver.h"
#include "ui/framework/UIModelController.h"
#include "ui/framework/UIScreenController.h"

using engine::Clock;
using engine::DateTime;
using engine::Debug;

namespace {

// The full local date of the last daily-login payout. The save keeps only its day of the year, which
// cannot tell this year's day from last year's, so the date goes beside it in the key-value store.
constexpr const char* kLastPayoutDateKey = "DailyLandingLastPayoutDate";
// Task sets hold three tasks; side missions a couple of values. Writes past these are refused.
constexpr int kTaskSetSize = 3;
// Upper limit on side-mission indexes that SetCurrentSideMissionProgress accepts. It bounds how
// far a bad index can grow the list, and is not the length of any particular mission.
constexpr int kMaxSideMissionValues = 8;

// Sends an event that carries nothing but its name; the other arguments of the call are left empty
// or zero.
void SendStatistics(const std::string& name) {
    OlmoCloud::Instance().Statistics("", "", name, 0, 0, nullptr);
}

// Multiplies in 64 bits, where two ints cannot overflow, then clamps to the int range. For example
// 1,500,000,000 times 2 gives 3,000,000,000, which comes back as 2,147,483,647 instead of wrapping
// to a negative amount.
int MultiplySaturated(int value, int factor) {
    const int64_t product = static_cast<int64_t>(value) * factor;
    return static_cast<int>(std::clamp<int64_t>(product, INT_MIN, INT_MAX));
}

// Gate for each index into the achievement arrays. Callers cast to size_t only after this check,
// because a negative index would turn into a huge one.
bool InAchievements(int index) {
    return index >= 0 && index < GameDataInfo::kAchievementCount;
}

}  // namespace

// ---- Pending rewards ----

void GameDataInfo::AddPendingReward(const std::shared_ptr<CelebrationReward>& reward) {
    if (reward == nullptr) {
        Debug::LogWarning("Player profile: an empty pending reward is ignored");
        return;
    }
    // Recorded before the duplicate check, so a reward whose Uid is already queued still becomes
    // the last added one although the list stays as it was.
    _lastAddedReward = reward;
    for (const std::shared_ptr<CelebrationReward>& pending : _pendingRewards) {
        // Uid is the identity of a reward here: two objects with the same Uid count as one, and
        // the one queued first stays. The loop dereferences each entry, so the list must never
        // hold null.
        if (pending->Uid == reward->Uid) return;
    }
    // New-high-score celebrations come last, after every unlock.
    auto firstHighScore =
        std::find_if(_pendingRewards.begin(), _pendingRewards.end(), [](const auto& pending) {
            return pending->CelebrationRewardOrigin == CelebrationRewardOrigin::NewHighScore;
        });
    // Inserting at the iterator puts the reward before the first high-score entry, or at the end
    // when there is none. With A and H queued, adding B gives A, B, H. A second high score lands
    // in front of the first one.
    _pendingRewards.insert(firstHighScore, reward);
    _dirty = true;
}

// Matches by Uid, so the caller may pass any object with the same Uid, not just the queued one. A
// reward that is not queued changes nothing and does not mark the profile.
void GameDataInfo::RemovePendingReward(const CelebrationReward& reward) {
    auto it = std::find_if(_pendingRewards.begin(), _pendingRewards.end(),
                           [&](const auto& pending) { return pending->Uid == reward.Uid; });
    if (it == _pendingRewards.end()) return;
    _pendingRewards.erase(it);
    if (_lastAddedReward != nullptr && _lastAddedReward->Uid == reward.Uid) _lastAddedReward = nullptr;
    _dirty = true;
}

void GameDataInfo::SetPendingRewards(std::vector<std::shared_ptr<CelebrationReward>> value) {
    // Nulls are dropped here because AddPendingReward and RemovePendingReward read Uid from each
    // entry without checking. Order and duplicates are kept as given, and _lastAddedReward is left
    // alone.
    std::erase(value, nullptr);
    _pendingRewards = std::move(value);
    _dirty = true;
}

// ---- Daily login ----

std::optional<DateTime> GameDataInfo::LastPayoutDay() const {
    if (!PlayerPrefsDict::HasKey(kLastPayoutDateKey)) return std::nullopt;
    // MinValue serves as the "no date" result and is ruled out below. The time of day is cut off
    // so that callers can compare the result with whole days.
    const DateTime day = PlayerPrefsDict::GetDateTime(kLastPayoutDateKey, DateTime::MinValue()).Date();
    // A date that disagrees with the saved day (an older save, or a store written apart from the
    // profile) is not trusted; the day of the year then decides alone.
    if (day == DateTime::MinValue() || day.DayOfYear() != _dailyLandingLastPayoutDayOfYear)
        return std::nullopt;
    return day;
}

// Returns the current streak and reports through Istoday whether today was already paid. It is not
// a plain read: on any day other than the payout day it clears the paid flag, and after a missed
// day it also zeroes the streak.
int GameDataInfo::GetDailyLandingDaysInRow(bool& Istoday) {
    const DateTime today = Clock::Today();
    const DateTime yesterday = today.AddDays(-1);
    bool sameDay = false;
    bool dayAfter = false;
    // With a full date the comparison is exact. Paid on 10 March, the streak survives on 11 March
    // and is lost on 12 March, and the same day of another year does not match.
    if (std::optional<DateTime> last = LastPayoutDay()) {
        sameDay = *last == today;
        dayAfter = *last == yesterday;
    } else {
        const int d = today.DayOfYear();
        const int p = _dailyLandingLastPayoutDayOfYear;
        sameDay = d == p;
        // Without a full date, the turn of the year needs its own case: on 1 January the day is 1,
        // and the saved day must equal yesterday's number, 365 or 366 depending on the year that
        // ended.
        dayAfter = d == p + 1 || (d == 1 && yesterday.DayOfYear() == p);
    }
    Istoday = sameDay;
    // Leaves before any write, so asking again on the payout day neither reopens the payout nor
    // marks the profile.
    if (sameDay) return _dailyLandingInRow;
    // Only a gap of more than one day breaks the streak. The paid flag below is cleared in both
    // cases, since a new day may be paid whether or not the streak goes on.
    if (!dayAfter) _dailyLandingInRow = 0;
    _dailyLandingPayedOut = false;
    _dirty = true;
    return _dailyLandingInRow;
}

bool GameDataInfo::DailyLandingTip() {
    bool today = false;
    // Called for its effect, not its result: it clears a paid flag left from an earlier day before
    // DailyLandingPayOut is asked. The value of today is not needed.
    GetDailyLandingDaysInRow(today);
    return DailyLandingPayOut();
}

void GameDataInfo::InitDailyLanding() {
    WriteMarksOnChange(_dailyLandingPayedOut, false);
}

// Gives the schedule row for the current streak, or null when the day has no row of its own. Null
// also means that no schedule is loaded, so ReceiveDailyLandingPayout tests for that first.
const Reward* GameDataInfo::GetReward() const {
    if (!RewardsData::dailyLandingAwards) return nullptr;
    const std::vector<Reward>& rows = RewardsData::dailyLandingAwards->rewards;
    // The last row is excluded on purpose of the bound: with 7 rows, streaks 0 to 5 pay rows 0 to
    // 5, and from 6 on the result is null and the payout turns to gold chests. The cast to int
    // comes before the subtraction, so an empty table gives -1 and null instead of an unsigned
    // wrap.
    if (_dailyLandingInRow < 0 || _dailyLandingInRow >= static_cast<int>(rows.size()) - 1) return nullptr;
    return &rows[static_cast<size_t>(_dailyLandingInRow)];
}

void GameDataInfo::ReceiveDailyLandingPayout(int multiple, std::function<void()> callback) {
    // The flag is refreshed by GetDailyLandingDaysInRow, not here. Until that has run on a new
    // day, the flag from the previous payout still stops this method.
    if (_dailyLandingPayedOut) return;
    if (!RewardsData::dailyLandingAwards) {
        // Without the schedule even the final day's chests could not be told from a first day.
        Debug::LogError("Player profile: the daily-login rewards are not loaded; nothing is paid");
        return;
    }
    // Closes the payout and then tells the caller, in that order, so the callback sees the
    // advanced streak and the paid flag. The profile is fetched through Instance() when the
    // closure runs, so no pointer to this object is stored in it.
    auto finish = [callback = std::move(callback)] {
        GameDataInfo::Instance().AfterGetReward();
        if (callback) callback();
    };
    // The row must be chosen before finish runs, because AfterGetReward advances the streak and
    // GetReward would then point at the next day.
    if (const Reward* row = GetReward()) {
        // The table row stays as authored; the road gets a copy carrying the multiplied amount.
        Reward reward = *row;
        reward.number = MultiplySaturated(reward.number, multiple);
        // On this path finish is handed over with the reward and the payout is recorded when it is
        // called. The chest path below calls it directly.
        FreeRewardManager::Instance().SetFreeRewardType(reward, "daily_login", finish, false);
    } else {
        // The multiplier becomes a number of chests here: 2 adds two gold chests. Zero or a
        // negative value adds none.
        for (int i = 0; i < multiple; ++i)
            ChestScreenManager::AddChest(Chest::Type::Gold);
        // The popup is optional. Without a screen controller the chests are still added and the
        // payout is still closed.
        if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("ChestPopup");
        finish();
    }
    TasksManager::Instance().PlayerDidThis(TaskTarget::DailyQuests, 1, -1);
    TasksManager::Instance().PlayerDidThis(TaskTarget::DailyQuestInRow, 1, -1);
}

void GameDataInfo::AfterGetReward() {
    const DateTime today = Clock::Today();
    // The day of the year and the full date must come from the same today. LastPayoutDay rejects
    // the date when the two disagree, and the streak then rests on the day number alone.
    _dailyLandingLastPayoutDayOfYear = today.DayOfYear();
    PlayerPrefsDict::SetDateTime(kLastPayoutDateKey, today);
    // Written now with the profile below, so the two agree after a crash as often as possible.
    engine::PlayerPrefs::Save();
    // The streak counts paid days, so it rises here and not when the day is first looked at. It
    // saturates instead of wrapping to a negative number, which GetReward would treat as having no
    // row.
    _dailyLandingInRow = AddSaturated(_dailyLandingInRow, 1);
    _dailyLandingPayedOut = true;
    NotificationsObserver::instance().NotifyNotificationDataChange();
    // Has to be set before SaveIfDirty, or the new streak and paid flag might stay in memory only.
    _dirty = true;
    SaveIfDirty();
}

void GameDataInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
    bool today = false;
    // The call itself zeroes a broken streak, so a missed day shows up as 0 here. It also fills
    // today before the right side of && reads it, so the operands must keep this order.
    if (GetDailyLandingDaysInRow(today) == 0 && !today)
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::DailyQuestInRow);
}

void GameDataInfo::RunCompleted() {
    _dirty = true;
    const Game* game = Game::Instance();
    // Counted for each finished run, ahead of the early return below, which concerns the popup
    // only. Without a Game the run counts as 0 long.
    TasksManager::Instance().PlayerDidThis(TaskTarget::TimeDeath,
                                           game != nullptr ? game->GetRunDuration() : 0, -1);
    // Once the popup counts as shown, later runs leave both popup flags alone.
    if (_hasShowDailyLandingPopup) return;
    bool today = false;
    GetDailyLandingDaysInRow(today);
    // A day already paid needs no popup, so it is recorded as shown and the request is withdrawn.
    // Otherwise the popup is requested, and the shown flag stays false until something else sets
    // it.
    if (today) {
        SetHasShowDailyLandingPopup(true);
        SetShouldShowDailyLandingPopup(false);
    } else {
        SetShouldShowDailyLandingPopup(true);
    }
}

void GameDataInfo::StartNewRun() {
    _numberOfRuns = AddSaturated(_numberOfRuns, 1);
    _numberOfRunsSinceLastGuide = AddSaturated(_numberOfRunsSinceLastGuide, 1);
    ++_runsStarted;
    // Marked at once: a run the app does not live to finish still counts.
    _dirty = true;
}

// Changes memory only: neither this nor the setter below marks the profile as needing a save.
void GameDataInfo::SetHasShowDailyLandingPopup(bool value) {
    if (_hasShowDailyLandingPopup != value) _hasShowDailyLandingPopup = value;
}

void GameDataInfo::SetShouldShowDailyLandingPopup(bool value) {
    if (_shouldShowDailyLandingPopup != value) _shouldShowDailyLandingPopup = value;
}

// ---- Achievements ----

bool GameDataInfo::GetCurrentAchievementAward(int index) const {
    // An index out of range reads as false, so callers may probe without knowing the count.
    return InAchievements(index) && _achievementReward[static_cast<size_t>(index)];
}

bool GameDataInfo::GetCurrentAchievementNotify(int index) const {
    return InAchievements(index) && _achievementNotify[static_cast<size_t>(index)];
}

void GameDataInfo::SetCurrentAchivementReward(int index, bool value) {
    if (!InAchievements(index)) return;
    _achievementReward[static_cast<size_t>(index)] = value;
    // Observers are told because this flag feeds GetAllAchievementAward. The notify flag set below
    // has no such part in it and is changed silently.
    NotificationsObserver::instance().NotifyNotificationDataChange();
    _dirty = true;
}

void GameDataInfo::SetCurrentAchivementNotify(int index, bool value) {
    if (!InAchievements(index)) return;
    _achievementNotify[static_cast<size_t>(index)] = value;
    _dirty = true;
}

// Despite the name, this answers whether at least one achievement is complete while its reward
// flag is still unset. It stops at the first one found.
bool GameDataInfo::GetAllAchievementAward() const {
    // The smaller of the two counts is used so that neither the achievement list nor the profile's
    // own array is read past its end.
    const int count = std::min(Achievements::NUMBER_OF_ACHIEVEMENTS, kAchievementCount);
    const TasksManager& tasks = TasksManager::Instance();
    for (int i = 0; i < count; ++i) {
        // Task numbers 0 to 2 belong to the current set and achievements follow them, so
        // achievement 0 is task 3. GetCurrentTaskProgress undoes the same offset.
        if (tasks.GetTaskInfo(i + 3).complete && !_achievementReward[static_cast<size_t>(i)]) return true;
    }
    return false;
}

// ---- Tasks and the score multiplier ----

void GameDataInfo::InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress) {
    // Starting the set that is already current does nothing, even with resetProgress, so a
    // repeated call cannot wipe progress.
    if (taskSet == _currentTaskSet) return;
    _currentTaskSet = taskSet;
    // Without a reset, the counts of the previous set carry over to the new one. A negative task
    // count is taken as 0 and gives an empty list.
    if (resetProgress)
        _currentTaskProgress = std::vector<int>(static_cast<size_t>(std::max(taskCount, 0)), 0);
    _dirty = true;
    // rawMultiplier is derived from the set number, so listeners have to hear about a new set.
    onScoreMultiplierChanged.Invoke();
}

// One number space covers both kinds: 0 to 2 are tasks of the set, 3 and up are achievements. Task
// 5 reads achievement 2. Anything that does not exist reads as 0.
int GameDataInfo::GetCurrentTaskProgress(int task) const {
    if (task >= 3) {
        const int achievement = task - 3;
        return InAchievements(achievement) ? _achievementProgress[static_cast<size_t>(achievement)] : 0;
    }
    if (task < 0 || !_currentTaskProgress || task >= static_cast<int>(_currentTaskProgress->size())) return 0;
    return (*_currentTaskProgress)[static_cast<size_t>(task)];
}

// Splits the number the same way as GetCurrentTaskProgress, but refuses unknown targets with a
// warning and leaves the profile unmarked.
void GameDataInfo::SetCurrentTaskProgress(int task, int progress) {
    if (task >= 3) {
        const int achievement = task - 3;
        if (!InAchievements(achievement)) {
            Debug::LogWarning("Player profile: achievement " + std::to_string(achievement) +
                              " does not exist");
            return;
        }
        _achievementProgress[static_cast<size_t>(achievement)] = progress;
        _dirty = true;
        return;
    }
    if (task < 0) {
        Debug::LogWarning("Player profile: task " + std::to_string(task) + " does not exist");
        return;
    }
    // A set started without its progress still keeps what its tasks count.
    if (!_currentTaskProgress) _currentTaskProgress.emplace();
    // Here task is 0, 1 or 2, so growing the list to three entries makes the write below valid
    // even when the set was started with fewer. A longer list is not cut.
    if (_currentTaskProgress->size() < static_cast<size_t>(kTaskSetSize))
        _currentTaskProgress->resize(kTaskSetSize, 0);
    (*_currentTaskProgress)[static_cast<size_t>(task)] = progress;
    _dirty = true;
}

// Adds one and returns true only on the step that reaches the target. With a target of 5, going
// from 4 to 5 returns true; a call at 5 writes nothing and returns false, so a completion is not
// reported twice.
bool GameDataInfo::IncreaseCurrentTaskProgress(int task, int target) {
    const int progress = GetCurrentTaskProgress(task);
    if (progress >= target) return false;
    SetCurrentTaskProgress(task, progress + 1);
    return progress + 1 == target;
}

int GameDataInfo::taskCompletedSum() {
    // A save from before the count was kept: every set before the current one was completed. The value
    // is the same whenever it is derived, so deriving it marks nothing.
    if (_taskCompletedSum == 0) _taskCompletedSum = AddSaturated(_currentTaskSet, 1);
    return _taskCompletedSum;
}

void GameDataInfo::SetTaskCompletedSum(int value) {
    WriteMarksOnChange(_taskCompletedSum, value);
}

void GameDataInfo::SetPrevTaskShowedSet(int value) {
    WriteMarksOnChange(_currentTaskShowedSet, value);
}

int GameDataInfo::rawMultiplier() const {
    // The set number starts at 0, so set 0 gives 1 and set 29 gives 30. Later sets stay at 30, and
    // a negative number is raised to 1.
    return std::clamp(AddSaturated(_currentTaskSet, 1), 1, 30);
}

// Starts from the level in the decoration database, not from rawMultiplier.
int GameDataInfo::scoreMultiplier() const {
    int multiplier = Cultivate::DataBase::Instance().Level();
    // The booster is added before the doubling, so it is doubled too: level 4 with both active
    // gives (4 + 5) * 2 = 18. The other order would give 13.
    if (GameStats::Instance().scoreBoosterActivated()) multiplier = AddSaturated(multiplier, 5);
    if (_doubleScore) multiplier = MultiplySaturated(multiplier, 2);
    return multiplier;
}

void GameDataInfo::TriggerOnScoreMultiplierChanged() {
    onScoreMultiplierChanged.Invoke();
}

void GameDataInfo::SetDoubleScore(bool value) {
    // An unchanged value returns early so that listeners are not told about a multiplier that
    // stayed the same. The profile is not marked, and the same goes for double coins below.
    if (_doubleScore == value) return;
    _doubleScore = value;
    onScoreMultiplierChanged.Invoke();
}

void GameDataInfo::SetDoubleCoins(bool value) {
    if (_doubleCoins == value) return;
    _doubleCoins = value;
    TriggerOnDoubleCoinsChanged(value);
}

void GameDataInfo::TriggerOnDoubleCoinsChanged(bool value) {
    // Passes the new state with the object name "Coin". Listeners match on that text, so it has to
    // agree with what they expect.
    onSpawnedObjectChanged.Invoke("Coin", value);
}

// ---- Side missions ----

void GameDataInfo::SetCurrentSideMissionSet(int value) {
    WriteMarksAlways(_currentSideMissionSet, value);
}

void GameDataInfo::InitCurrentSideMissionProgress(int valueIndex, int valueCount, bool cleanAll) {
    // With cleanAll the whole list is replaced by valueCount zeros and valueIndex is ignored.
    // Otherwise only that one value returns to 0, and an index outside the list changes no value.
    if (cleanAll) {
        _currentSideMissionProgress = std::vector<int>(static_cast<size_t>(std::max(valueCount, 0)), 0);
    } else if (_currentSideMissionProgress && valueIndex >= 0 &&
               valueIndex < static_cast<int>(_currentSideMissionProgress->size())) {
        (*_currentSideMissionProgress)[static_cast<size_t>(valueIndex)] = 0;
    }
    _dirty = true;
}

void GameDataInfo::SetCurrentSideMissionProgress(int valueIndex, int progress) {
    // Checked before anything is resized: a negative index cast to size_t would ask for an
    // enormous list.
    if (valueIndex < 0 || valueIndex >= kMaxSideMissionValues) {
        Debug::LogWarning("Player profile: side-mission value " + std::to_string(valueIndex) +
                          " does not exist");
        return;
    }
    if (!_currentSideMissionProgress) _currentSideMissionProgress.emplace();
    // The list grows just far enough to hold the index, filling the gap with zeros. Writing index
    // 4 into a list of 2 makes it 5 long, with indexes 2 and 3 at 0.
    if (valueIndex >= static_cast<int>(_currentSideMissionProgress->size()))
        _currentSideMissionProgress->resize(static_cast<size_t>(valueIndex) + 1, 0);
    (*_currentSideMissionProgress)[static_cast<size_t>(valueIndex)] = progress;
    _dirty = true;
}

int GameDataInfo::GetCurrentSideMissionProgress(int valueIndex) const {
    // A value that was never written reads as 0, the same as one that was reset, so the list may
    // be shorter than the mission expects.
    if (!_currentSideMissionProgress || valueIndex < 0 ||
        valueIndex >= static_cast<int>(_currentSideMissionProgress->size()))
        return 0;
    return (*_currentSideMissionProgress)[static_cast<size_t>(valueIndex)];
}

// ---- Character trials ----

void GameDataInfo::SetCurrentTrialIndex(int value) {
    WriteMarksOnChange(_currentTrialIndex, value);
}

void GameDataInfo::SetTotalTrialDays(int value) {
    WriteMarksOnChange(_totalTrialDays, value);
}

// Turns the saved index into one that is valid for the progress list, or -1 when the index is
// negative or the list is empty. The saved index itself is not corrected: with 3 slots and index
// 5, slot 2 is used and 5 stays stored.
int GameDataInfo::TrialSlot() const {
    if (_currentTrialIndex < 0 || _currentTrialProgress.empty()) return -1;
    const int last = static_cast<int>(_currentTrialProgress.size()) - 1;
    if (_currentTrialIndex > last) {
        Debug::LogWarning("Player profile: trial slot " + std::to_string(_currentTrialIndex) +
                          " does not exist; the last slot is read");
        return last;
    }
    return _currentTrialIndex;
}

int GameDataInfo::CurrentTrialInfoProgress() const {
    const int slot = TrialSlot();
    // One int holds two numbers: the hundreds are the progress and the last two digits the level.
    // A stored 305 reads as progress 3 here and level 5 in CurrentTrialInfoLevel.
    return slot < 0 ? 0 : _currentTrialProgress[static_cast<size_t>(slot)] / 100;
}

int GameDataInfo::CurrentTrialInfoLevel() const {
    const int slot = TrialSlot();
    return slot < 0 ? 0 : _currentTrialProgress[static_cast<size_t>(slot)] % 100;
}

int GameDataInfo::NextTrial() {
    int next = AddSaturated(_currentTrialIndex, 1);
    // Wraps past the last slot: with 3 slots, index 2 is followed by 0. An empty list also gives
    // 0, and so does an index below -1, which would still be negative after the step.
    if (next >= static_cast<int>(_currentTrialProgress.size()) || next < 0) next = 0;
    // The slot decides which offer stands; a restart must find the same one.
    WriteMarksOnChange(_currentTrialIndex, next);
    return _currentTrialIndex;
}

void GameDataInfo::NextTrialLevel() {
    TrialManager* trials = TrialManager::Instance();
    if (trials == nullptr || !trials->currentTrialInfo) return;
    // A copy is taken because currentTrialInfo is reset further down, and the unlock calls in
    // between still need the details of the trial.
    const TrialInfo trial = *trials->currentTrialInfo;
    int slot = TrialSlot();
    if (slot < 0) {
        if (_currentTrialProgress.empty()) {
            Debug::LogError("Player profile: there is no trial slot to count the trial in");
            return;
        }
        Debug::LogWarning("Player profile: a trial stands without a slot; the first slot counts it");
        slot = 0;
    }
    // A reference into the list, so the write below changes the stored slot itself. The list must
    // not be resized while it is in use.
    int& value = _currentTrialProgress[static_cast<size_t>(slot)];
    const int level = value % 100 + 1;
    WriteMarksOnChange(value, level);
    SendStatistics("try_role_helmet_fill");
    // Below the aim the offer stays as it is and the next call counts on from here. With an aim of
    // 3, the first two levels end here and the third one unlocks.
    if (level < trial.aim) return;

    if (trial.type == TrialType::Helmet) {
        UnlockHelmet(trial.helmetType);
        SendStatistics("get_try_role_helmet");
        static constexpr const char* kOrdinals[] = {"2nd", "3rd", "4th", "5th", "6th", "7th"};
        const int position = Helmets::IndexInOrder(trial.helmetType);
        // Position 1 sends "get_helmet2nd" and position 6 "get_helmet7th". The check keeps the
        // lookup inside the six ordinals; the first helmet, one outside the order and any later
        // one send no such event.
        if (position >= 1 && position <= 6)
            SendStatistics(std::string("get_helmet") + kOrdinals[static_cast<size_t>(position - 1)]);
        UIScreenController::AddUnlockForHelmetToReward(trial.helmetType, Helmet::HelmAbility::None);
        SetCurrentHelmet(trial.helmetType);
        // Clearing the offer ends the trial. NextTrialLevel then returns at its first check until
        // a new offer is set.
        trials->currentTrialInfo.reset();
    } else if (trial.type == TrialType::Character) {
        // Theme 0 stands for the character itself. Only that case counts towards HaveCharacters,
        // since a theme adds no character.
        if (trial.characterThemeId != 0) {
            UnlockCharacterTheme(trial.characterType, trial.characterThemeId);
        } else {
            CollectCharacterPrice(trial.characterType, INT_MAX);
            TasksManager::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1, -1);
        }
        SendStatistics("get_try_role_helmet");
        const auto& order = Characters::characterOrder;
        const auto at = std::find(order.begin(), order.end(), trial.characterType);
        // A character missing from the order gets -1, which falls outside the range below and
        // sends no numbered event.
        const int position = at == order.end() ? -1 : static_cast<int>(at - order.begin());
        // The number in the event name counts from 1: position 6 sends "roles07_unlock" and
        // position 20 "roles21_unlock".
        if (position >= 6 && position <= 20)
            SendStatistics(engine::Format("roles{0:D2}_unlock", position + 1));
        UIScreenController::AddUnlockForCharacterToReward(trial.characterType, trial.characterThemeId);
        UIModelController::SelectCharacterForPlay(trial.characterType, trial.characterThemeId);
        SaveIfDirty();
        trials->currentTrialInfo.reset();
    } else {
        trials->currentTrialInfo.reset();
    }
}

// ---- Scores ----

void GameDataInfo::SetHighestScore(int value) {
    // The event depends on the result of the write, so a score that does not beat the record is
    // not announced.
    if (WriteRaiseOnly(_highestScore, value)) onHighestScoreChanged.Invoke();
}

// Replaces the record outright, so unlike SetHighestScore it can bring the value down. It does not
// fire onHighestScoreChanged.
void GameDataInfo::ResetHighestScoreTo(int score) {
    WriteMarksOnChange(_highestScore, score);
}

void GameDataInfo::SetWeeklyHighestScore(int value) {
    WriteRaiseOnly(_weeklyHighestScore, value);
}

void GameDataInfo::SetRaceHighestScore(int value) {
    // Unlike the two scores above, this value is written through WriteLowerOnly: a smaller number
    // replaces a larger one, not the other way round.
    WriteLowerOnly(_raceHighestScore, value);
}

void GameDataInfo::SetTopRunHasUp(bool value) {
    WriteMarksOnChange(_topRunHadUp, value);
}

void GameDataInfo::SetNumberOfRuns(int value) {
    WriteMarksOnChange(_numberOfRuns, value);
}

// ---- Options and flags ----

void GameDataInfo::SetOptionSound(bool value) {
    WriteMarksOnChange(_optionSound, value);
}

void GameDataInfo::SetOptionEffect(bool value) {
    WriteMarksOnChange(_optionEffect, value);
}

void GameDataInfo::SetHasRemoveAds(bool value) {
    // Setting the same value again must not fire the purchase event a second time.
    if (_hasRemoveAds == value) return;
    _hasRemoveAds = value;
    // Either entitlement is enough to switch the back-home ad off. This method never switches it
    // on again.
    if (value || _hasSubscribed) VellSdk::Instance().BACK_HOME_AD_ENABLE = false;
    OnPayAdPurchaseSuccessed.Invoke();
    _dirty = true;
}

void GameDataInfo::SetHasSubscribed(bool value) {
    // Repeating the current state neither fires OnSubscribed nor touches the ad setting. The event
    // fires for a change in either direction, so listeners must read the state themselves.
    if (_hasSubscribed == value) return;
    _hasSubscribed = value;
    VellSdk::Instance().BACK_HOME_AD_ENABLE = !value;
    OnSubscribed.Invoke();
    _dirty = true;
}

void GameDataInfo::SetTutorialCompleted(bool value) {
    WriteMarksOnChange(_tutorialCompleted, value);
}

void GameDataInfo::SetDialogueCompleted(bool value) {
    WriteMarksOnChange(_dialogueCompleted, value);
}

void GameDataInfo::SetHadShowSpecialTrack(bool value) {
    WriteMarksOnChange(_hadShowSpecialTrack, value);
}

void GameDataInfo::SetExchangePlayerPref(bool value) {
    WriteMarksOnChange(_exchangePlayerPref, value);
}

void GameDataInfo::SetIsFirstOpenUpdate(bool value) {
    WriteMarksOnChange(_isFirstOpenUpdate, value);
}

void GameDataInfo::SetIsNewPlayer(bool value) {
    WriteMarksOnChange(_isNewPlayer, value);
}

void GameDataInfo::SetTranscendByLeadborad(bool value) {
    WriteMarksOnChange(_transcendByLeadborad, value);
}

void GameDataInfo::SetAutoShowChangePlayerName(bool value) {
    WriteMarksOnChange(_autoShowChangePlayerName, value);
}

void GameDataInfo::SetChangeLocalTime(bool value) {
    WriteMarksOnChange(_changeLocalTime, value);
}

void GameDataInfo::SetMenuSliderShow(bool value) {
    WriteMarksOnChange(_menuSliderShow, value);
}

void GameDataInfo::SetFirstGameOverNoRemind(bool value) {
    WriteMarksOnChange(_firstGameOverNoRemind, value);
}

void GameDataInfo::SetGameOverDoubleConfirmNoRemind(bool value) {
    WriteMarksOnChange(_gameOverDoubleConfirmNoRemind, value);
}

void GameDataInfo::SetUpdateRewardIndex(int value) {
    WriteMarksOnChange(_updateRewardIndex, value);
}

void GameDataInfo::SetUpdateFromLastApp(bool value) {
    WriteMarksOnChange(_updateFromLastApp, value);
}

void GameDataInfo::SetHasFacebookLogin(bool value) {
    WriteMarksAlways(_hasFacebookLogin, value);
}

void GameDataInfo::SetHasRated(bool value) {
    WriteMarksAlways(_hasRated, value);
}

void GameDataInfo::SetIsLowPerformance(bool value) {
    WriteMarksAlways(_isLowPerformance, value);
}

void GameDataInfo::SetBirthYear(int value) {
    // A negative year is stored as 0.
    WriteMarksOnChange(_birthYear, std::max(value, 0));
}

void GameDataInfo::SetHasShowCharacterSpectialsPopup(bool value) {
    // Goes through WriteUnmarked, unlike the flags above, so a change here is not by itself a
    // reason to save.
    WriteUnmarked(_hasShowCharacterSpectialsPopup, value);
}
