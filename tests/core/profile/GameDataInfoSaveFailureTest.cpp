/*
 * Checks that a save that cannot finish, or must not run, leaves the copies on disk as they were.
 * One test makes writes fail by capping the file size of the process, the other empties the
 * character catalogue that SetUp() loaded. Both then go through Restart() and load again, to show
 * that the earlier profile is still what a player gets.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "ProfileTestUtil.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"

namespace {

using profiletest::ProfileTest;

/// Caps the size of any file this process writes, as a full disk would (`ulimit -f`): a write past
/// the cap fails instead of raising SIGXFSZ. Lifted again when the object goes.
class FileSizeLimit {
public:
    // The old limit and handler are kept for the destructor. The signal is ignored before the cap
    // is set, so no write can meet the cap while SIGXFSZ would still end the process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = previous_;
        // Lowering the soft limit alone leaves the hard limit in place, so the destructor may
        // raise it again without privileges.
        capped.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, the reverse of the constructor, so the signal
        // stays ignored as long as the cap holds.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the limit back a second time, perhaps while the first object still needs
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

using SaveFailureTest = ProfileTest;

TEST_F(SaveFailureTest, SavesOnAFullDiskLeaveThePreviousProfileWhole) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetAmountOfCoins(1234);
    profile.Save();
    ASSERT_FALSE(profile.IsDirty());
    const int64_t copySize = engine::FileSystem::Size(SavePath() + ".0");
    // With more than 1024 bytes, half the size is a cap of at least 512 that a whole copy still
    // exceeds.
    ASSERT_GT(copySize, 1024);
    {
        FileSizeLimit full(static_cast<rlim_t>(copySize / 2));
        ASSERT_TRUE(full.active());
        // Enough saves to go round all five slots twice over.
        for (int i = 0; i < 3; ++i) {
            // The failed values 2000 to 2002 differ from 1234, so the load below shows which save
            // survived.
            profile.SetAmountOfCoins(2000 + i);
            profile.Save();
            EXPECT_TRUE(profile.IsDirty()) << "a failed save leaves the profile to be saved again";
        }
    }
    EXPECT_TRUE(Logged("Error saving player info"));
    for (const std::string& name : Files())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";

    Restart();
    // Drops earlier messages, so the checks below see what this load logs.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(GameDataInfo::Instance().amountOfCoins(), 1234);
    EXPECT_FALSE(Logged("InitNew"));
    EXPECT_FALSE(Logged("Player profile: the copy")) << "no copy was damaged";
}

TEST_F(SaveFailureTest, WithoutTheCharacterCatalogueNothingIsSaved) {
    // A fresh install: nothing is written at all.
    Characters::characterData.clear();
    Characters::characterOrder.clear();
    GameDataInfo& fresh = GameDataInfo::Instance();
    fresh.Init();
    fresh.SaveIfDirty();
    EXPECT_TRUE(Files().empty()) << ::testing::PrintToString(Files());
    EXPECT_TRUE(Logged("the character catalogue was not loaded"));

    // A player who owns characters: the copies on disk stay as they were.
    Restart();
    // Restart() loads no catalogue itself, so the owner's part has to fill it before the profile
    // is used.
    ASSERT_TRUE(Characters::LoadFile());
    GameDataInfo& owner = GameDataInfo::Instance();
    owner.CollectCharacterPrice(static_cast<Characters::CharacterType>(3), 2147483647);
    owner.SetCurrentCharacter(3);
    owner.Save();
    // Names and newest contents are both kept, so an added copy and a rewritten one would each
    // show up.
    const std::vector<std::string> files = Files();
    const std::vector<uint8_t> saved = NewestData();

    Restart();
    Characters::characterData.clear();
    Characters::characterOrder.clear();
    GameDataInfo& blind = GameDataInfo::Instance();
    blind.Init();
    blind.SaveIfDirty();
    // An outright Save() must hold back as well, not just SaveIfDirty().
    blind.Save();
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(NewestData(), saved);

    Restart();
    ASSERT_TRUE(Characters::LoadFile());
    GameDataInfo& back = GameDataInfo::Instance();
    EXPECT_EQ(back.currentCharacter(), 3);
    EXPECT_EQ(back.GetCollectedAmount(static_cast<Characters::CharacterType>(3)), 2147483647);
}

}  // namespace
