/*
 * Checks how a trial character is drawn, shown and used for a free revive on the save-me popup. A
 * test fills the trial system's list through Entries and lets the popup draw; the result lands in
 * static fields of TrycharacterSystem, where the test reads it. Where the face is involved, it is
 * shown after the draw, and the reward callback comes last. Because the result is static, the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "meta/TasksManager.h"
#include "run/SaveMeManager.h"
#include "run/SaveMePopup.h"
#include "run/SaveMe_TryRole.h"
#include "sdk/VellSdk.h"
#include "shop/CharacterScreenManager.h"
#include "shop/TrycharacterSystem.h"
#include "support/EngineTest.h"

using CharacterType = Characters::CharacterType;

namespace {

struct SaveMeTrialTest : testsupport::EngineTest {
    TrycharacterSystem* system = nullptr;
    SaveMePopup* popup = nullptr;
    SaveMe_TryRole* face = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // A failed load is fatal here: gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(Characters::LoadFile());
        TrycharacterSystem::ResetStatics();
        system = engine::GameObject::Create("Trials")->AddComponent<TrycharacterSystem>();
        engine::GameObject* go = engine::GameObject::Create("SaveMePopup");
        go->AddComponent<engine::ui::RectTransform>();
        popup = go->AddComponent<SaveMePopup>();
        engine::GameObject* faceGo = engine::GameObject::Create("TryRole", go->transform());
        faceGo->AddComponent<engine::ui::RectTransform>();
        face = faceGo->AddComponent<SaveMe_TryRole>();
        popup->TryRolePop = faceGo;
        Frames(1);
    }
    void TearDown() override {
        TrycharacterSystem::ResetStatics();
        Characters::characterData.clear();
        EngineTest::TearDown();
    }
    // Replaces the whole list, so a test sees only the characters it names. Each entry starts with
    // a NotUseCount of 3, which leaves it open to the draw; at 0 it is passed over, as the
    // rotation test shows.
    void Entries(std::initializer_list<std::pair<CharacterType, int>> entries) {
        system->TryCharacters.clear();
        for (const auto& [character, weight] : entries) {
            OneTryCharacter entry;
            entry.character = character;
            entry.pobliProbability = weight;
            entry.NotUseCount = 3;
            system->TryCharacters.push_back(entry);
        }
    }
};

TEST_F(SaveMeTrialTest, WeightsSetTheOddsOnASeededStream) {
    Entries({{CharacterType::frank, 3}, {CharacterType::lee, 1}});
    // A fixed seed repeats the same draws on each run, so the ratio below cannot fail by chance
    // now and then.
    engine::Random::InitState(7);
    std::map<CharacterType, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        popup->ChooseTrialCharacter();
        ASSERT_TRUE(TrycharacterSystem::currentTryCharacters.has_value());
        ++drawn[TrycharacterSystem::currentTryCharacters->character];
    }
    // Weights 3 and 1 over 4000 draws should give about 3000 to 1000. The tolerance accepts ratios
    // from 2.65 to 3.35, roughly 2904 to 3080 draws of frank.
    EXPECT_NEAR(static_cast<double>(drawn[CharacterType::frank]) / drawn[CharacterType::lee], 3.0, 0.35);
    EXPECT_FALSE(TrycharacterSystem::InLoopMode);
}

TEST_F(SaveMeTrialTest, TheLastTriedTheShownAndOwnedCharactersAreNeverDrawn) {
    Entries({{CharacterType::frank, 3},
             {CharacterType::lee, 3},
             {CharacterType::spike, 3},
             {CharacterType::slick, 3}});
    // slick is owned from the start; frank is on show; lee was tried last.
    CharacterScreenManager::Instance().SetCurrentShowCharacterType(CharacterType::frank);
    TrycharacterSystem::LastTryCharacter = CharacterType::lee;
    engine::Random::InitState(3);
    // With equal weights, one draw could hit spike by luck; 200 in a row show that the other three
    // are really ruled out.
    for (int i = 0; i < 200; ++i) {
        popup->ChooseTrialCharacter();
        ASSERT_TRUE(TrycharacterSystem::currentTryCharacters.has_value());
        EXPECT_EQ(TrycharacterSystem::currentTryCharacters->character, CharacterType::spike);
    }
    // The offerable list keeps lee (only the draw skips the last tried).
    ASSERT_EQ(TrycharacterSystem::canUseTryCharacters.size(), 2u);
    // Frank and slick are filtered out, leaving lee and spike in their original order, so lee
    // comes first.
    EXPECT_EQ(TrycharacterSystem::canUseTryCharacters[0].character, CharacterType::lee);
}

TEST_F(SaveMeTrialTest, WithNothingToDrawTheFaceRotatesFromTheFirst) {
    Entries({{CharacterType::frank, 1}, {CharacterType::lee, 1}});
    // With each count at 0 no entry can be drawn, which switches the popup's choice to loop mode.
    for (OneTryCharacter& entry : system->TryCharacters)
        entry.NotUseCount = 0;
    // In loop mode the character is read from the face after show(), not from the draw. Three
    // rounds over two entries prove the wrap: frank, lee, then frank again.
    CharacterType shown[3];
    for (CharacterType& character : shown) {
        popup->ChooseTrialCharacter();
        ASSERT_TRUE(TrycharacterSystem::InLoopMode);
        face->show();
        character = face->characterType;
    }
    EXPECT_EQ(shown[0], CharacterType::frank);
    EXPECT_EQ(shown[1], CharacterType::lee);
    EXPECT_EQ(shown[2], CharacterType::frank);
}

TEST_F(SaveMeTrialTest, ATrialReviveSpendsNoKeysAndReportsNoneToTheTasks) {
    Entries({{CharacterType::frank, 1}});
    popup->ChooseTrialCharacter();
    face->show();
    GameDataInfo& profile = GameDataInfo::Instance();
    // The keys are set before the listener is added, so this change cannot turn up in the reports.
    profile.SetAmountOfKeys(10);
    SaveMeManager::ResetSaveMeForNewRun();
    std::vector<std::pair<TaskTarget, int>> reports;
    // The listener writes to a local vector and is keyed by this. It has to be removed before the
    // test returns, since the tasks manager is a shared instance.
    TasksManager::Instance().onPlayerDidThis.Add(
        this, [&](TaskTarget t, int amount) { reports.emplace_back(t, amount); });
    // Calls the ad callback directly with a finished reward ad, so no ad has to play.
    face->OnFreeReward(VellSdk::AdEventType::RewardAdShowFinished, SaveMe_TryRole::kRewardId, "default",
                       VellSdk::ADTYPE_VIDEO);
    TasksManager::Instance().onPlayerDidThis.Remove(this);
    // The revive went through (the next save-me costs double) and took no key.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_EQ(TrycharacterSystem::LastTryCharacter, CharacterType::frank);
    EXPECT_EQ(profile.amountOfKeys(), 10);
    // Reports for other targets are allowed, and so is no report; only SpendKeys fails the test.
    for (const auto& [target, amount] : reports)
        EXPECT_NE(target, TaskTarget::SpendKeys) << amount;
}

}  // namespace
