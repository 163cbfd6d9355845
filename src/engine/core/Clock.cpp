/*
 * Tells the time from one shared state, which either follows the system clock or holds a set
 * instant. UTC is the base and local time is UTC plus the stored offset, so freezing or advancing
 * the clock moves both.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

int SystemOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds and includes daylight saving as of this call: 19800 becomes 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

struct ClockState {
    bool fixed = false;
    DateTime fixedUtc;
    // Read once, on first use of the state; a later zone change goes unnoticed until
    // UseSystemClock.
    int offsetMinutes = SystemOffsetMinutes();
};

ClockState& S() {
    static ClockState state;
    return state;
}

// Ticks between 0001-01-01 and 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

}  // namespace

DateTime Clock::UtcNow() {
    const ClockState& s = S();
    if (s.fixed) return s.fixedUtc;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime Clock::Now() {
    const DateTime utc = UtcNow();
    return DateTime(utc.Ticks() + static_cast<int64_t>(S().offsetMinutes) * TimeSpan::TicksPerMinute,
                    DateTimeKind::Local);
}

int Clock::TimeZoneOffsetMinutes() {
    return S().offsetMinutes;
}
void Clock::SetTimeZoneOffsetMinutes(int minutes) {
    S().offsetMinutes = minutes;
}

void Clock::SetFixedUtc(const DateTime& utc) {
    S().fixed = true;
    S().fixedUtc = DateTime::SpecifyKind(utc, DateTimeKind::Utc);
}

void Clock::Advance(const TimeSpan& span) {
    ClockState& s = S();
    // A running clock is first frozen at the current instant, which the span is then added to.
    if (!s.fixed) SetFixedUtc(UtcNow());
    s.fixedUtc = s.fixedUtc + span;
}

bool Clock::IsFixed() {
    return S().fixed;
}

void Clock::UseSystemClock() {
    S().fixed = false;
    S().offsetMinutes = SystemOffsetMinutes();
}

}  // namespace engine
