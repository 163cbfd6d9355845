/*
 * Fills the three static tables through one shared loader, which reads a text resource and passes
 * it to the table type's own TryParse.
 */
#include "meta/RewardsData.h"

#include <string>

#include "engine/io/Resources.h"

namespace {

template <class Table>
bool LoadTable(const char* path, std::optional<Table>& table) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    // Returning before TryParse is what keeps an earlier loaded table, since a parser such as
    // ReturnReward's empties its output first.
    if (!text || text->empty()) return false;
    return Table::TryParse(*text, table);
}

}  // namespace

bool RewardsData::LoadDailyLandingAwards() {
    return LoadTable("Text/Reward/DailyLandingAwards", dailyLandingAwards);
}

bool RewardsData::LoadReturnReward() {
    return LoadTable("Text/Reward/ReturnReward", returnReward);
}

bool RewardsData::LoadUpdateReward() {
    return LoadTable("Text/Reward/UpdateRewards", updateReward);
}
