/*
 * Paces requests by two flags and a deadline: with an interval of 5, an unanswered request made at
 * 20 blocks the next until after 25.
 */
#include "online/SynchroniseRule.h"

#include "core/util/RealTimeTracker.h"

bool SynchroniseRule::Check() const {
    if (hasGotInitValue) return false;
    return !waiting || RealTimeTracker::time() > deadline;
}

void SynchroniseRule::Request() {
    waiting = true;
    deadline = RealTimeTracker::time() + interval;
}

void SynchroniseRule::Reset() {
    hasGotInitValue = false;
    waiting = false;
    deadline = -1.0f;
}
