#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "character/AddChar.h"
#include "character/Character.h"
#include "character/CharacterCustomization.h"
#include "character/CharacterModel.h"
#include "character/CharacterRendering.h"
#include "character/CharacterRenderingEffects.h"
#include "character/HelmetRendering.h"
#include "character/RacePlayerRendering.h"
#include "core/catalogue/Characters.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "support/RunnerScene.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

struct RenderingTest : testsupport::RunnerSceneTest {};

TEST_F(RenderingTest, TheRunnerTakesItsClipsFromTheAuthoredTable) {
    const RacePlayerRendering::Animations& a = scene.rendering->animations;
    EXPECT_EQ(a.JUMP, (Names{"jump", "jump2", "jump_salto"}));
    EXPECT_EQ(a.ROLL, Names{"roll"});
    EXPECT_EQ(a.RUN, Names{"run"});
    EXPECT_TRUE(a.FIREHYDRANT.empty());
    EXPECT_EQ(a.FireHydrant(), "");  // an empty row is never drawn from
    ASSERT_NE(scene.animation->GetState("roll"), nullptr);
    EXPECT_FLOAT_EQ(scene.animation->GetState("roll")->length(), 0.8f);
    // Registering the same clips again adds none twice.
    const size_t added = scene.rendering->addedAnimClipsNames.size();
    EXPECT_EQ(scene.rendering->InitializeClips(scene.rendering->defaultAnimations.roll), Names{"roll"});
    EXPECT_EQ(scene.rendering->addedAnimClipsNames.size(), added);
}

TEST_F(RenderingTest, TheModelTemplateBindsItsBonesAndShowsTheProfileCharacter) {
    CharacterModel* model = scene.model;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform()->parent(), scene.character->transform());
    ASSERT_NE(model->GetHelmetRoot(), nullptr);
    EXPECT_EQ(model->GetHelmetRoot()->name(), "HelmetAnchor");
    EXPECT_EQ(model->BoneHead()->gameObject()->name(), "Bip001 Head");
    EXPECT_EQ(scene.character->focus, model->focus);
    ASSERT_TRUE(Characters::LoadFile());
    model->ChangeCharacterOfPlayByPlayerInfo();
    ASSERT_NE(model->currentRender, nullptr);
    EXPECT_EQ(model->currentRender->name(), "Body_slick");
    EXPECT_TRUE(model->currentRender->activeSelf());
    // The blob shadow shows exactly while the runner is grounded.
    StartRun();
    Frames(10);
    EXPECT_TRUE(model->meshBlobShadow->activeSelf());
    scene.character->Jump();
    Frames(2);
    EXPECT_FALSE(model->meshBlobShadow->activeSelf());
    Characters::characterData.clear();
    Characters::characterOrder.clear();
}

TEST_F(RenderingTest, HoverJumpsArePairedAndMismatchesWarned) {
    const auto same = RacePlayerRendering::Animations::GetRandomHoverJumps({"a", "b"}, {"A", "B"});
    EXPECT_TRUE((same == std::pair<std::string, std::string>{"a", "A"} ||
                 same == std::pair<std::string, std::string>{"b", "B"}));
    EXPECT_FALSE(Logged("helmetHangtime.Length"));
    const auto odd = RacePlayerRendering::Animations::GetRandomHoverJumps({"a", "b", "c"}, {"A"});
    EXPECT_EQ(odd, (std::pair<std::string, std::string>{"a", "A"}));
    EXPECT_TRUE(Logged("helmetJump.Length (3) != (1) helmetHangtime.Length"));
}

TEST_F(RenderingTest, AGroundedLaneChangeDodgesThenRunsOn) {
    StartRun();
    Frames(10);
    scene.rendering->OnChangeTrack(BasePlayer::OnChangeTrackDirection::Right);
    Frames(1);
    EXPECT_TRUE(scene.animation->IsPlaying("dodgeRight"));
    Frames(40);
    EXPECT_TRUE(scene.animation->IsPlaying("run"));
}

TEST_F(RenderingTest, HelmetClipSetsFillTheRunnerTableOnce) {
    CharacterRendering* player = CharacterRendering::Instance();
    ASSERT_NE(player, nullptr);
    auto* avatar = GameObject::Create("Avatar")->AddComponent<Animation>();
    auto clip = [](const char* name) { return std::make_shared<AnimationClip>(name, 0.5f); };
    HelmetRendering::AbilityAnimationList defaults;
    defaults.runAnimations = {{clip("run_board"), nullptr}};
    defaults.jumpAnimations = {{clip("jump_board"), nullptr}};
    defaults.hangtimeAnimations = {{clip("hang_board"), nullptr}};
    const auto hover = clip("jump_hover");
    auto* helmet = GameObject::Create("Helmet")->AddComponent<HelmetRendering>();
    helmet->jumpAnimations = {{hover, nullptr}};
    helmet->hangtimeAnimations = {{clip("hang_hover"), nullptr}};
    HelmetRendering::ClipList added;
    helmet->Initialize(avatar, nullptr, defaults, added);
    EXPECT_EQ(player->animations.RUN, Names{"run_board"});  // an empty set takes the default list's
    EXPECT_EQ(player->animations.JUMP, Names{"jump_hover"});
    EXPECT_EQ(player->animations.HANGTIME, Names{"hang_hover"});
    EXPECT_NE(avatar->GetState("jump_hover"), nullptr);
    // A second helmet with the same clip registers it no more.
    auto* other = GameObject::Create("Other")->AddComponent<HelmetRendering>();
    other->jumpAnimations = {{hover, nullptr}, {clip("jump_spin"), nullptr}};
    other->hangtimeAnimations = {{clip("hang_hover"), nullptr}};
    const size_t before = added.size();
    other->Initialize(avatar, nullptr, defaults, added);
    EXPECT_TRUE(Logged("Lists of helmet jumps and helmet hangtime animations does not have the same length"));
    EXPECT_EQ(player->animations.JUMP, (Names{"jump_hover", "jump_spin"}));
    EXPECT_EQ(std::count(added.begin(), added.end(), hover), 1);
    EXPECT_GT(added.size(), before);
}

TEST_F(RenderingTest, CustomisingShowsOneBodyAndAnUnknownNameHidesAll) {
    GameObject* root = GameObject::Create("Custom");
    auto* custom = root->AddComponent<CharacterCustomization>();
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    custom->Customs = {{"girl", a}, {"boy", b}};
    auto* model = root->AddComponent<CharacterModel>();
    model->ChangeCharacterModel("boy", 2, false);
    EXPECT_EQ(model->currentRender, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(custom->Customs[1].themeIndex, 2);
    model->ChangeCharacterModel("nobody", 0, false);
    EXPECT_EQ(model->currentRender, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(RenderingTest, BonesAreFoundDepthFirstInChildOrder) {
    GameObject* root = GameObject::Create("Bip001");
    GameObject* spine = GameObject::Create("Spine", root->transform());
    GameObject* deep = GameObject::Create("Hand", GameObject::Create("Arm", spine->transform())->transform());
    GameObject* later = GameObject::Create("Hand", root->transform());
    EXPECT_EQ(AddChar::FindNameInChild("Hand", root->transform()), deep->transform());
    EXPECT_EQ(AddChar::FindNameInChild("Bip001", root->transform()), root->transform());
    EXPECT_EQ(AddChar::FindNameInChild("Tail", root->transform()), nullptr);
    (void)later;
}

TEST_F(RenderingTest, SprintAndHelmetTrailsSwitchTogether) {
    GameObject* holder = GameObject::Create("Effects");
    auto* fx = holder->AddComponent<CharacterRenderingEffects>();
    fx->speedup = GameObject::Create("Speedup");
    fx->sprint = GameObject::Create("Sprint");
    fx->helmetSpeedup = GameObject::Create("HelmetSpeedup");
    fx->Initialize(scene.model, false);
    EXPECT_FALSE(fx->speedup->activeSelf());
    fx->SetSpeedupActive(true);
    fx->SetSprintActive(true);
    EXPECT_FALSE(fx->speedup->activeSelf());
    EXPECT_TRUE(fx->sprint->activeSelf());
    fx->SetSprintActive(false);
    fx->SetHelmetSpeedupActive(true);
    EXPECT_TRUE(fx->helmetSpeedup->activeSelf());
    EXPECT_TRUE(fx->sprint->activeSelf());
    fx->Restart();
    EXPECT_FALSE(fx->helmetSpeedup->activeSelf());
    EXPECT_FALSE(fx->sprint->activeSelf());
}

}  // namespace
