#pragma once

#include "ProfileTestUtil.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/lang/DateTime.h"
#include "meta/Chest.h"
#include "meta/RewardsData.h"
#include "track/Upgrades.h"

namespace profiletest {

/// A new profile with every table the operations read, saved once so that it starts clean.
class OpsTest : public ProfileTest {
protected:
    using A = GameDataInfoTestAccess;
    using CT = Characters::CharacterType;
    using HelmType = Helmets::HelmType;

    void SetUp() override {
        ProfileTest::SetUp();
        ASSERT_TRUE(Upgrades::LoadFile());
        ASSERT_TRUE(Chest::LoadPrizeTables());
        ASSERT_TRUE(Chest::LoadChestData());
        ASSERT_TRUE(RewardsData::LoadDailyLandingAwards());
        profile = &GameDataInfo::Instance();
        profile->Save();
        ASSERT_FALSE(profile->IsDirty());
    }

    /// Sets the clock to a UTC instant and the device's zone (minutes east of UTC).
    static void At(int year, int month, int day, int hour, int minute, int zoneMinutes = 0) {
        engine::Clock::SetFixedUtc(
            engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc));
        engine::Clock::SetTimeZoneOffsetMinutes(zoneMinutes);
    }
    /// Saves, so that the next write shows whether it marks the profile.
    void Clean() { profile->Save(); }

    GameDataInfo* profile = nullptr;
};

}  // namespace profiletest
