/*
 * Pins the calendar arithmetic behind the weekly rankings: week keys, week numbers, time left and
 * the waits until set moments. Most checks pass stamps or dates straight to DateManager's static
 * methods and compare fixed results. The last test sets the engine clock instead, because those
 * methods read the current time themselves.
 */
#include <gtest/gtest.h>

#include "core/text/Localization.h"
#include "core/util/RealTimeTracker.h"
#include "engine/core/Clock.h"
#include "online/DateManager.h"
#include "support/EngineTest.h"

using engine::DateTime;

namespace {

using DateManagerTest = testsupport::EngineTest;

TEST_F(DateManagerTest, TheWeekStringNamesTheMondayWeekWithTheYearEndRuleTheServerKeysBy) {
    struct Case {
        const char* what;
        int64_t stamp;
        const char* week;
    };
    // Weeks start on Monday and week 1 holds January 1. In 2025 week 2 starts on January 6, so
    // December 22 starts week 52; its last day, Sunday the 28th, moves to 202601 one second after
    // midnight. In 2023 January 1 was a Sunday and a week by itself, so December 31 falls in week
    // 53 and keeps it.
    const Case cases[] = {
        {"2025-01-01 00:00, a Wednesday", 1735689600, "202501"},
        {"Sunday 2025-12-28 10:00: next year's first week", 1766916000, "202601"},
        {"Sunday 2025-12-28 00:00:00: still the old year", 1766880000, "202552"},
        {"Sunday 2025-12-28 00:00:01", 1766880001, "202601"},
        {"Monday 2025-12-29", 1766966400, "202601"},
        {"Thursday 2026-01-01", 1767225600, "202601"},
        {"Wednesday 2026-03-11", 1773230400, "202611"},
        {"Sunday 2026-03-15 23:59:59", 1773619199, "202611"},
        {"Monday 2026-03-16 00:00", 1773619200, "202612"},
        {"2023-12-31, a Sunday, never switches", 1703980800, "202353"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateManager::CalcWeekRankString(c.stamp), c.week) << c.what;
}

TEST_F(DateManagerTest, WeekNumbersStartOnMondayOrSundayWithWeekOneHoldingTheFirstOfJanuary) {
    EXPECT_EQ(DateManager::CalcWeekOfYear(DateTime(2025, 1, 1), false), 1);
    EXPECT_EQ(DateManager::CalcWeekOfYear(DateTime(2025, 1, 5), false), 1);  // Sunday
    EXPECT_EQ(DateManager::CalcWeekOfYear(DateTime(2025, 1, 6), false), 2);  // Monday
    EXPECT_EQ(DateManager::CalcWeekOfYear(DateTime(2025, 1, 5), true), 2);   // Sunday starts a week
    EXPECT_EQ(DateManager::CalcWeekOfYear(DateTime(2025, 1, 4), true), 1);
}

TEST_F(DateManagerTest, StampsMidnightsAndTheCountdownToTheWeeksEnd) {
    EXPECT_EQ(DateManager::TranslateServeTimeStampToDateTime(1735689600), DateTime(2025, 1, 1));
    EXPECT_EQ(DateManager::TranslateDateTimeToTimeStamp(DateTime(2025, 1, 1, 0, 0, 1)), 1735689601);
    // Seconds left until the next midnight: a full 86400 at midnight itself, not 0, and 3600 less
    // an hour later.
    EXPECT_DOUBLE_EQ(DateManager::CalcDeltaTime(1735689600), 86400.0);
    EXPECT_DOUBLE_EQ(DateManager::CalcDeltaTime(1735689600 + 3600), 82800.0);
    // A Monday's span runs to the next Monday.
    EXPECT_EQ(DateManager::CalcRemainTimeToWeekend(DateTime(2026, 3, 16), false).Days(), 7);
    // With weeks starting on Sunday, Sunday noon has six and a half days left, which is 156 hours.
    EXPECT_DOUBLE_EQ(DateManager::CalcRemainTimeToWeekend(DateTime(2026, 3, 15, 12, 0, 0), true).TotalHours(),
                     156.0);

    const float now = RealTimeTracker::time();
    const std::string left = Localization::Get("Left");
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(1773615600, now), "1:00:00 " + left);    // Sunday 23:00
    // From this stamp to Monday midnight, 1773619200, are 388800 seconds, or 108 hours; the hours
    // are not folded into days.
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(1773230400, now), "108:00:00 " + left);  // Wednesday noon
    EXPECT_EQ(DateManager::TopRunRemainTimeToString(-1, -1.0f), "");
}

TEST_F(DateManagerTest, TheDayAfterTomorrowAndNextSaturday) {
    engine::Clock::SetFixedUtc(DateTime(2026, 3, 11, 12, 0, 0));  // Wednesday
    // Counts to the start of Friday: 12 hours left of Wednesday and 24 of Thursday.
    EXPECT_EQ(DateManager::TheDayAfterTomorrow(), 36 * 3600);
    // The target is Saturday 12:30, three days and 30 minutes after Wednesday noon.
    EXPECT_EQ(DateManager::NextSaturday(), 3 * 24 * 3600 + 30 * 60);
    engine::Clock::SetFixedUtc(DateTime(2026, 3, 14, 11, 59, 0));  // Saturday before noon: the same day
    EXPECT_EQ(DateManager::NextSaturday(), 31 * 60);
    engine::Clock::SetFixedUtc(DateTime(2026, 3, 14, 12, 0, 0));  // Saturday from noon: a week on
    // The move to the next week comes at 12:00, half an hour before the target, so the wait jumps
    // from 31 minutes to over seven days.
    EXPECT_EQ(DateManager::NextSaturday(), 7 * 24 * 3600 + 30 * 60);
}

}  // namespace
