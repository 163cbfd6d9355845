/*
 * Checks that the secret for save files is read from a settings resource and accepted only if it
 * is exactly 51 letters and digits.
 */
#include "core/store/SaveSecret.h"

#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace {

class SaveSecretTest : public testsupport::EngineTest {};

TEST_F(SaveSecretTest, TheShippedSettingHoldsA51CharacterSecret) {
    const auto secret = SaveSecret::Load();
    ASSERT_TRUE(secret.has_value());
    EXPECT_EQ(secret->size(), 51u);
    EXPECT_TRUE(SaveSecret::IsWellFormed(*secret));
    // A save made with one value could not be verified with another, so repeated loads must agree.
    EXPECT_EQ(SaveSecret::Load(), secret);  // one value for every load
}

TEST_F(SaveSecretTest, AMissingOrMalformedSettingIsAnError) {
    testsupport::TempDir root;
    // Points resource lookup at an empty folder, so the shipped setting cannot be found.
    engine::Resources::SetRoot(root.path());
    EXPECT_FALSE(SaveSecret::Load().has_value());
    EXPECT_TRUE(Logged("Settings/SaveFile is missing"));

    // The field is present but has only 5 characters, and it is reported the same way as an absent
    // one.
    engine::FileSystem::WriteAtomic(root.File("Settings/SaveFile.json"), R"({"integritySecret": "short"})");
    engine::Resources::Reset();
    EXPECT_FALSE(SaveSecret::Load().has_value());
    EXPECT_TRUE(Logged("no integritySecret"));
    engine::Resources::SetRoot("");
}

TEST_F(SaveSecretTest, WellFormedMeansLettersAndDigitsOnly) {
    EXPECT_TRUE(SaveSecret::IsWellFormed(std::string(51, 'a')));
    EXPECT_FALSE(SaveSecret::IsWellFormed(std::string(50, 'a')));
    // With the "-" the length is 51 again, so only the character can be the reason for the
    // rejection.
    EXPECT_FALSE(SaveSecret::IsWellFormed(std::string(50, 'a') + "-"));
}

}  // namespace
