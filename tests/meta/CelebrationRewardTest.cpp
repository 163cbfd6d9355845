/*
 * Checks the comma-separated text form of a reward in both directions. Reading first resets the
 * object, then fills the fields in order and returns false at a piece it can't read; too few
 * pieces still return true but set nothing.
 */
#include <gtest/gtest.h>

#include "meta/CelebrationReward.h"

namespace {

TEST(CelebrationReward, TextFormHasTwelveCommaTerminatedPieces) {
    CelebrationReward fresh;
    EXPECT_EQ(fresh.ToString(), "Notset,coins,0,slick,0,notset,None,flypack,CM,1,0,0,");

    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::HelmetUnlock;
    reward.rewardType = CelebrationRewardType::helmet;
    reward.amount = -3;
    reward.characterType = Characters::CharacterType::FarmerCow;
    reward.characterThemeIndex = 2;
    reward.helmType = Helmets::HelmType::Dragon;
    reward.powerupType = PropType::goldChest;
    reward.attributeTokenType = AttributeType::FP;
    reward.rank = 4;
    reward.score = 99;
    // Too large for 32 bits, and a double would round it, so the round trip needs a full 64-bit
    // integer.
    reward.Uid = 638455000000000123;
    const std::string text = reward.ToString();
    EXPECT_EQ(text, "HelmetUnlock,helmet,-3,FarmerCow,2,Dragon,None,goldChest,FP,4,99,638455000000000123,");

    CelebrationReward copy;
    EXPECT_TRUE(copy.PopulateFromString(text));
    EXPECT_EQ(copy.ToString(), text);
}

TEST(CelebrationReward, ReadingStartsFromTheResetValues) {
    CelebrationReward reward;
    reward.amount = 5;
    EXPECT_TRUE(reward.PopulateFromString("CharacterUnlock,character,1,frank,0"));
    // Five pieces are too few, so even the readable ones are dropped and the amount of 5 is gone.
    // These reset values differ from those of a new object, which has coins and flypack.
    EXPECT_EQ(reward.ToString(), "Notset,_notset,0,slick,0,normal,None,_notset,NOTSET,1,0,0,");
    EXPECT_TRUE(reward.PopulateFromString(""));
    EXPECT_EQ(reward.rewardType, CelebrationRewardType::_notset);
    // Numbers of named members read; twelve pieces without the last comma are enough.
    EXPECT_TRUE(reward.PopulateFromString("1,4,7,3,0,6,0,2,1,1,0,9"));
    EXPECT_EQ(reward.ToString(), "CharacterUnlock,character,7,spike,0,rome,None,doubleMultiplier,DM,1,0,9,");
}

TEST(CelebrationReward, APieceThatDoesNotReadIsReportedAndEarlierFieldsStay) {
    CelebrationReward reward;
    EXPECT_FALSE(
        reward.PopulateFromString("CharacterUnlock,character,12,pirate,x,notset,None,flypack,CM,1,0,5,"));
    EXPECT_EQ(reward.CelebrationRewardOrigin, CelebrationRewardOrigin::CharacterUnlock);
    EXPECT_EQ(reward.amount, 12);
    EXPECT_EQ(reward.characterType, Characters::CharacterType::pirate);
    // Reading stops at the fifth piece, "x", so the helmet keeps its reset value and never becomes
    // the notset given after it.
    EXPECT_EQ(reward.characterThemeIndex, 0);
    EXPECT_EQ(reward.helmType, Helmets::HelmType::normal);
    // A number without a name is no member.
    EXPECT_FALSE(
        reward.PopulateFromString("CharacterUnlock,character,12,77,0,notset,None,flypack,CM,1,0,5,"));
    // Names are case-sensitive: the lower-case origin fails at the first piece.
    EXPECT_FALSE(
        reward.PopulateFromString("characterunlock,character,12,pirate,0,notset,None,flypack,CM,1,0,5,"));
}

}  // namespace
