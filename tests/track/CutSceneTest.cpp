/*
 * Follows the runner through a scripted sequence and back into the run. MiddleTrigger switches the
 * game to the OutController state and brings the runner to the middle lane; TimelineTrigger then
 * stops the runner and plays the director, and the sequence's end restores the running state. One
 * test walks this path on a content piece, one meets a trigger that has no sequence, and one
 * checks which audio tracks Mute silences. Waits are loops with a frame limit, each followed by a
 * check that tells success from running out of time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "character/Character.h"
#include "character/OutController.h"
#include "character/Running.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/TemplateCache.h"
#include "run/Game.h"
#include "support/RunnerScene.h"
#include "track/MiddleTrigger.h"
#include "track/objects/TimelineTrigger.h"
#include "ui/screens/Settings.h"

using namespace engine;

namespace {

class CutSceneTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        GameDataInfo::Instance().SetTutorialCompleted(true);
    }
    // The sound settings are statics and outlive the test, so they are put back for whatever runs
    // next.
    void TearDown() override {
        Settings::_optionsLoaded = false;
        Settings::_optionSound = true;
        RunnerSceneTest::TearDown();
    }
    float Z() const { return scene.character->transform()->position().z; }
    OutController* CutScene() const { return scene.game->outController; }
};

TEST_F(CutSceneTest, TheMiddleTriggerTakesTheRunnerToTheMiddleAndTheSequenceEndGivesTheRunBack) {
    GameObject* piece = Object::Instantiate(TemplateCache::Load("Prefabs/Track/City/City_S0_Cutscene"));
    ASSERT_NE(piece, nullptr);
    // The piece is placed ahead of the runner and switched on before the run starts, so the
    // triggers are met by running into them.
    piece->transform()->SetPosition(Vector3(0.0f, 0.0f, 300.0f));
    piece->SetActive(true);
    auto* middle = piece->GetComponentInChildren<MiddleTrigger>(true);
    ASSERT_NE(middle, nullptr);
    auto* director = piece->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    StartRun();
    // In the right lane when the trigger is met.
    scene.game->characterState->HandleSwipe(SwipeDir::Right);
    // A lane change takes several frames, so this waits up to a second for lane 2. Starting off
    // the middle is what gives the trigger a move to make.
    for (int i = 0; i < 60 && scene.character->trackIndex != 2; ++i)
        Frames(1);
    ASSERT_EQ(scene.character->trackIndex, 2);
    int frames = 0;
    for (; frames < 60 * 20 && scene.game->characterState != CutScene(); ++frames)
        Frames(1);
    ASSERT_EQ(scene.game->characterState, CutScene());
    EXPECT_TRUE(middle->mainCamera->enabled());
    // 0.2 s to the middle lane (a frame's slack).
    Frames(13);
    EXPECT_EQ(scene.character->trackIndex, 1);
    EXPECT_NEAR(scene.character->transform()->position().x, 0.0f, 0.5f);
    // The sequence trigger stops the runner and plays the sequence.
    for (frames = 0; frames < 600 && director->state() != PlayState::Playing; ++frames)
        Frames(1);
    ASSERT_EQ(director->state(), PlayState::Playing);
    EXPECT_FALSE(CutScene()->move);
    // The stopping point is the reference for two checks: the runner stays within 0.5 of it for a
    // second of the sequence, and later gets more than 30 units past it.
    const float stoppedAt = Z();
    Frames(60);
    EXPECT_NEAR(Z(), stoppedAt, 0.5f);
    EXPECT_EQ(scene.game->characterState, CutScene());
    // The end marker at 2.9 s hands the run back to the running state.
    for (frames = 0; frames < 180 && scene.game->characterState == CutScene(); ++frames)
        Frames(1);
    // The 60 frames above and up to 180 here make four seconds, which leaves room beyond the 2.9 s
    // marker.
    EXPECT_EQ(scene.game->characterState, scene.running);
    EXPECT_FALSE(CutScene()->IsActive);
    Frames(30);
    EXPECT_GT(Z(), stoppedAt + 30.0f);
    EXPECT_TRUE(scene.game->IsInGame.Value());
}

TEST_F(CutSceneTest, ASequenceTriggerWithoutASequenceGivesTheRunBackAtOnce) {
    StartRun();
    GameObject* go = GameObject::Create("Sequence");
    // The box lies 60 units ahead and is 60 wide, enough to span the three lanes, so the runner
    // meets it in whichever lane he is.
    go->transform()->SetPosition(Vector3(0.0f, 0.0f, Z() + 60.0f));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(Vector3(60.0f, 40.0f, 4.0f));
    go->AddComponent<TimelineTrigger>();
    // Enters the scripted state directly, as there is no MiddleTrigger here. Only the
    // TimelineTrigger can end it, and it has no director to wait for.
    scene.game->ChangeState(CutScene());
    Frames(1);
    for (int i = 0; i < 120 && scene.game->characterState == CutScene(); ++i)
        Frames(1);
    EXPECT_EQ(scene.game->characterState, scene.running) << "the run froze in the scripted state";
    const float z = Z();
    Frames(30);
    EXPECT_GT(Z(), z + 30.0f);
}

TEST_F(CutSceneTest, MuteSilencesEverythingWithoutSoundElseTheOtherGendersVoice) {
    GameObject* go = GameObject::Create("Sequence");
    go->SetActive(false);
    auto* director = go->AddComponent<PlayableDirector>();
    // Keeps the director from starting when the object is switched on; only the mute flags matter
    // here.
    director->SetPlayOnAwake(false);
    auto asset = std::make_shared<TimelineAsset>(3.0);
    TimelineTrack* character = asset->AddTrack("Character", TrackType::Animation);
    TimelineTrack* girl = asset->AddTrack("Girl", TrackType::Audio);
    TimelineTrack* boy = asset->AddTrack("Boy", TrackType::Audio);
    director->SetPlayableAsset(asset);
    auto* trigger = go->AddComponent<TimelineTrigger>();
    trigger->playableDirector = director;
    go->SetActive(true);
    // A copy of the whole shared table, since the loop rewrites the current character's gender.
    // The loop uses only EXPECT checks, so a failed one still reaches the restore at the end.
    const auto saved = Characters::characterData;
    const auto type = Characters::CharacterType::frank;
    GameDataInfo::Instance().SetCurrentCharacter(static_cast<int>(type));
    struct Case {
        bool sound, isGirl, girlMuted, boyMuted;
    };
    // Each case starts from the previous one's flags: tracks are unmuted as well as muted.
    for (const Case& c : {Case{true, false, true, false}, Case{true, true, false, true},
                          Case{false, true, true, true}, Case{true, false, true, false}}) {
        // Marks the options as loaded so that the value set next is the one Mute goes by.
        Settings::_optionsLoaded = true;
        Settings::_optionSound = c.sound;
        // With sound on, the track of the other gender is muted: a girl mutes "Boy" and leaves
        // "Girl" on. With sound off both are muted, and the last case must bring "Boy" back. The
        // animation track stays on throughout.
        Characters::characterData[type].girl = c.isGirl;
        trigger->Mute();
        EXPECT_EQ(girl->muted(), c.girlMuted) << "sound " << c.sound << ", girl " << c.isGirl;
        EXPECT_EQ(boy->muted(), c.boyMuted) << "sound " << c.sound << ", girl " << c.isGirl;
        EXPECT_FALSE(character->muted());
    }
    Characters::characterData = saved;
}

}  // namespace
