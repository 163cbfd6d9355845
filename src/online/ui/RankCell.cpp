/*
 * A derived cell shows an entry only by overriding RefreshUI.
 */
#include "online/ui/RankCell.h"

void RankCell::RefreshUI(const TopRun&) {}
