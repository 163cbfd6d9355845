#include "meta/Achievements.h"

void Achievements::RefreshAchievement() {
    // The achievement tables are not loaded yet, so there is no state achievement to recount.
}
