#pragma once

#include <string>
#include <vector>

#include "meta/GuildData.h"

/// One new-player guide: its progress key in the settings store and its steps.
class Guild {
public:
    /// The settings-store key of the guide's progress.
    std::string key = "guide";
    /// What the guide is for.
    std::string descripe = "guide";
    /// The steps.
    std::vector<GuildData> datas = std::vector<GuildData>(1);
};
