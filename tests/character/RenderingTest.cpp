/*
 * Checks how the runner looks and animates in a live test scene: clip tables, body and bone
 * binding, trail and exhaust effects, anchored helmets and mounts, and trial clips. The shared
 * fixture supplies the scene, while several tests build small object trees of their own to isolate
 * one rule. Where a result depends on time, the test advances frames between the trigger and the
 * check. Some inputs and results travel through shared state rather than arguments, namely the
 * CharacterRendering and GameDataInfo instances and the Characters tables, so these must be set
 * before the call that reads them.
 */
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
#include "character/Elephant.h"
#include "character/Helmet.h"
#include "character/HelmetRendering.h"
#include "character/ParticleFollow.h"
#include "character/RacePlayerRendering.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "shop/CustomizeControl.h"
#include "shop/Helmets.h"
#include "shop/TrialManager.h"
#include "support/RunnerScene.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

struct RenderingTest : testsupport::RunnerSceneTest {};

TEST_F(RenderingTest, TheRunnerTakesItsClipsFromTheAuthoredTable) {
    const RacePlayerRendering::Animations& a = scene.rendering->animations;
    // Whole lists are compared, so order and letter case count: "Jump_5_1" with a capital J is
    // part of the expected data.
    EXPECT_EQ(a.JUMP, (Names{"jump", "jump2", "jump_salto", "Jump_5_1"}));
    EXPECT_EQ(a.ROLL, Names{"roll"});
    EXPECT_EQ(a.RUN, Names{"run"});
    EXPECT_EQ(a.FIREHYDRANT, Names{"fireHydrant"});
    // A table built by default, apart from the scene's, shows that the hydrant clip comes from
    // authored data and not from the type itself.
    const RacePlayerRendering::Animations defaults;
    EXPECT_TRUE(defaults.FIREHYDRANT.empty());
    EXPECT_EQ(defaults.FireHydrant(), "");  // an empty row is never drawn from
    // This must be a fatal check, because the next line dereferences the state.
    ASSERT_NE(scene.animation->GetState("roll"), nullptr);
    EXPECT_FLOAT_EQ(scene.animation->GetState("roll")->length(), 0.8f);
    // Registering the same clips again adds none twice.
    const size_t added = scene.rendering->addedAnimClipsNames.size();
    // The returned names are those of the clips asked for, not of the clips newly added: "roll"
    // comes back even though the registered list does not grow.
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
    // Takes no name: the body to show comes from the stored player info, here giving "Body_slick".
    model->ChangeCharacterOfPlayByPlayerInfo();
    ASSERT_NE(model->currentRender, nullptr);
    EXPECT_EQ(model->currentRender->name(), "Body_slick");
    EXPECT_TRUE(model->currentRender->activeSelf());
    // The blob shadow shows exactly while the runner is grounded.
    StartRun();
    Frames(10);
    EXPECT_TRUE(model->meshBlobShadow->activeSelf());
    // The shadow was on after ten frames of running. Two frames after the jump it must be off, so
    // its state follows the runner without a direct call from the test.
    scene.character->Jump();
    Frames(2);
    EXPECT_FALSE(model->meshBlobShadow->activeSelf());
    // These tables belong to Characters and not to the scene, so they are emptied by hand to keep
    // them from outlasting this test.
    Characters::characterData.clear();
    Characters::characterOrder.clear();
}

TEST_F(RenderingTest, HoverJumpsArePairedAndMismatchesWarned) {
    // The pick is random, so either matching pair is accepted. A crossed pair such as "a" with "B"
    // fails, which means one index has to serve both lists.
    const auto same = RacePlayerRendering::Animations::GetRandomHoverJumps({"a", "b"}, {"A", "B"});
    EXPECT_TRUE((same == std::pair<std::string, std::string>{"a", "A"} ||
                 same == std::pair<std::string, std::string>{"b", "B"}));
    EXPECT_FALSE(Logged("helmetHangtime.Length"));
    // With three jumps and one hangtime, 0 is the only index valid in both lists. The result is
    // therefore certain in spite of the random pick, and can be compared exactly.
    const auto odd = RacePlayerRendering::Animations::GetRandomHoverJumps({"a", "b", "c"}, {"A"});
    EXPECT_EQ(odd, (std::pair<std::string, std::string>{"a", "A"}));
    EXPECT_TRUE(Logged("helmetJump.Length (3) != (1) helmetHangtime.Length"));
}

TEST_F(RenderingTest, AGroundedLaneChangeDodgesThenRunsOn) {
    StartRun();
    Frames(10);
    // The rendering handler is called directly, so only the animation response is under test, not
    // steering input.
    scene.rendering->OnChangeTrack(BasePlayer::OnChangeTrackDirection::Right);
    Frames(1);
    EXPECT_TRUE(scene.animation->IsPlaying("dodgeRight"));
    // Long enough for the dodge to finish; the run clip has to resume with no further call.
    Frames(40);
    EXPECT_TRUE(scene.animation->IsPlaying("run"));
}

TEST_F(RenderingTest, HelmetClipSetsFillTheRunnerTableOnce) {
    CharacterRendering* player = CharacterRendering::Instance();
    ASSERT_NE(player, nullptr);
    auto* avatar = GameObject::Create("Avatar")->AddComponent<Animation>();
    auto clip = [](const char* name) { return std::make_shared<AnimationClip>(name, 0.5f); };
    // The fallback sets, used for whichever lists a helmet leaves empty. The second half of each
    // entry stays null throughout this test.
    HelmetRendering::AbilityAnimationList defaults;
    defaults.runAnimations = {{clip("run_board"), nullptr}};
    defaults.jumpAnimations = {{clip("jump_board"), nullptr}};
    defaults.hangtimeAnimations = {{clip("hang_board"), nullptr}};
    // Kept in a variable so that both helmets share this one clip object, which the count at the
    // end relies on.
    const auto hover = clip("jump_hover");
    auto* helmet = GameObject::Create("Helmet")->AddComponent<HelmetRendering>();
    helmet->jumpAnimations = {{hover, nullptr}};
    helmet->hangtimeAnimations = {{clip("hang_hover"), nullptr}};
    HelmetRendering::ClipList added;
    // The runner's table is not among the arguments; the effect is read back from the shared
    // CharacterRendering instance. The helmet has no run clips, so RUN falls back to "run_board",
    // while its own jump and hangtime clips replace the defaults instead of joining them.
    helmet->Initialize(avatar, nullptr, defaults, added);
    EXPECT_EQ(player->animations.RUN, Names{"run_board"});  // an empty set takes the default list's
    EXPECT_EQ(player->animations.JUMP, Names{"jump_hover"});
    EXPECT_EQ(player->animations.HANGTIME, Names{"hang_hover"});
    EXPECT_NE(avatar->GetState("jump_hover"), nullptr);
    // A second helmet with the same clip registers it no more.
    auto* other = GameObject::Create("Other")->AddComponent<HelmetRendering>();
    // Two jumps against one hangtime trigger the length warning, yet initialization still
    // completes and both jumps reach the table.
    other->jumpAnimations = {{hover, nullptr}, {clip("jump_spin"), nullptr}};
    other->hangtimeAnimations = {{clip("hang_hover"), nullptr}};
    const size_t before = added.size();
    other->Initialize(avatar, nullptr, defaults, added);
    EXPECT_TRUE(Logged("Lists of helmet jumps and helmet hangtime animations does not have the same length"));
    // The row is rebuilt for each helmet, not appended to: "jump_hover" from the first helmet
    // would otherwise appear twice.
    EXPECT_EQ(player->animations.JUMP, (Names{"jump_hover", "jump_spin"}));
    // Shared pointers compare by identity, so this counts the clip object itself and not clips
    // with an equal name.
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
    // "boy" is entry 1, so the theme number 2 is stored in that entry, and the other body is
    // hidden.
    model->ChangeCharacterModel("boy", 2, false);
    EXPECT_EQ(model->currentRender, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(custom->Customs[1].themeIndex, 2);
    model->ChangeCharacterModel("nobody", 0, false);
    // An unknown name leaves currentRender on the last body that matched, although that body is
    // now hidden. A non-null currentRender therefore does not prove that something is visible.
    EXPECT_EQ(model->currentRender, b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(RenderingTest, BonesAreFoundDepthFirstInChildOrder) {
    GameObject* root = GameObject::Create("Bip001");
    GameObject* spine = GameObject::Create("Spine", root->transform());
    // The inner call creates "Arm" under "Spine", which puts this hand three levels below the
    // root.
    GameObject* deep = GameObject::Create("Hand", GameObject::Create("Arm", spine->transform())->transform());
    // A shallower bone of the same name, placed after "Spine". A level-by-level search would
    // return this one, so the test tells the two search orders apart.
    GameObject* later = GameObject::Create("Hand", root->transform());
    EXPECT_EQ(AddChar::FindNameInChild("Hand", root->transform()), deep->transform());
    // The search includes the starting transform itself, not just its descendants.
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
    // Sprint takes over from the speedup trail: the speedup requested just before ends up hidden.
    fx->SetSprintActive(true);
    EXPECT_FALSE(fx->speedup->activeSelf());
    EXPECT_TRUE(fx->sprint->activeSelf());
    fx->SetSprintActive(false);
    // Sprint was switched off on the line above, so its being active afterwards can only come from
    // the helmet trail turning it on too.
    fx->SetHelmetSpeedupActive(true);
    EXPECT_TRUE(fx->helmetSpeedup->activeSelf());
    EXPECT_TRUE(fx->sprint->activeSelf());
    // One call clears both trails, with no need to switch each off first.
    fx->Restart();
    EXPECT_FALSE(fx->helmetSpeedup->activeSelf());
    EXPECT_FALSE(fx->sprint->activeSelf());
}

TEST_F(RenderingTest, ThePlayersEffectsPlayTheirParticlesAndTheExhaustsSinkAway) {
    CharacterRenderingEffects* fx = CharacterRendering::Instance()->characterRenderingEffects;
    ASSERT_NE(fx, nullptr);
    // Fatal on a mismatch, since element 0 is used below.
    ASSERT_EQ(fx->speedupParticles.size(), 1u);
    EXPECT_EQ(fx->speedup->transform()->parent(), scene.model->Bip);  // placed on the hip bone
    fx->SetSpeedupActive(true);
    EXPECT_TRUE(fx->speedup->activeSelf());
    EXPECT_TRUE(fx->speedupParticles[0]->isPlaying());
    fx->SetSpeedupActive(false);
    EXPECT_FALSE(fx->speedupParticles[0]->isPlaying());
    EXPECT_FALSE(fx->speedup->activeSelf());

    // The left exhaust's follower keeps to the thruster's height and depth, its side smoothed.
    ASSERT_NE(fx->flypackThrusterL, nullptr);
    EXPECT_EQ(fx->flypackThrusterL->Target, scene.model->flypackThrusterTail);
    fx->SetRightAndLeftParticlesActive(true);
    EXPECT_TRUE(fx->flypackL->activeSelf());
    EXPECT_TRUE(fx->flypackR->activeSelf());
    // The follower's position is read only after a frame has run. Just height and depth are
    // compared, because the sideways position lags behind the target.
    Frames(1);
    const Vector3 tail = scene.model->flypackThrusterTail->position();
    const Vector3 follower = fx->flypackThrusterL->transform()->position();
    EXPECT_FLOAT_EQ(follower.y, tail.y);
    EXPECT_FLOAT_EQ(follower.z, tail.z);
    // The height before the switch-off, kept as the baseline for the sinking check.
    const Vector3 left = fx->flypackL->transform()->position();
    // Switching off is not immediate for every part: the follower object disappears at once, but
    // the left exhaust stays active while it sinks and is hidden only some frames later.
    fx->SetRightAndLeftParticlesActive(false);
    EXPECT_FALSE(fx->flypackThrusterL->gameObject()->activeSelf());
    EXPECT_TRUE(fx->flypackL->activeSelf());
    Frames(12);
    EXPECT_FALSE(fx->flypackL->activeSelf());
    EXPECT_TRUE(fx->flypackR->activeSelf());  // the right one stays as it is
    EXPECT_LT(fx->flypackL->transform()->position().y, left.y);
    EXPECT_FALSE(fx->flypackThrusterL->enabled());
}

TEST_F(RenderingTest, TheHelmetAndTheMountArePlacedOnTheirAnchors) {
    GameObject* helmetTemplate = GameObject::Create("HelmNormal");
    // The template is inactive, so the active helmet checked below shows that the new object is
    // switched on explicitly.
    helmetTemplate->SetActive(false);
    scene.helmet->helmetThatMatchHelmType[Helmets::HelmType::normal] = helmetTemplate;
    // AddHelmetModel takes no argument; the helmet type chosen here decides which template it
    // uses.
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::normal);
    GameObject* helm = scene.model->AddHelmetModel();
    ASSERT_NE(helm, nullptr);
    EXPECT_NE(helm, helmetTemplate);
    EXPECT_TRUE(helm->activeSelf());
    EXPECT_EQ(helm->transform()->parent(), scene.model->helmetRoot);
    EXPECT_EQ(scene.model->currentHelmet, helm);
    EXPECT_EQ(helm->transform()->localPosition(), Vector3::zero());
    // With no helmet chosen the result is null, so callers must check it before use.
    GameDataInfo::Instance().SetCurrentHelmet(Helmets::HelmType::notset);
    EXPECT_EQ(scene.model->AddHelmetModel(), nullptr);

    GameObject* mountTemplate = GameObject::Create("Elephant");
    mountTemplate->SetActive(false);
    scene.elephant->eleGameObject = mountTemplate;
    GameObject* mount = scene.model->AddElephantModel();
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->transform()->parent(), scene.model->meshElephant);
    EXPECT_EQ(scene.model->currentElephant, mount);
}

TEST_F(RenderingTest, AForcedCustomisationPutsTheOutfitsMaterialsBack) {
    CharacterModel* model = scene.model;
    CharacterCustomization* custom = model->characterCustomization;
    GameObject* body = GameObject::Create("Body_test", model->transform());
    auto* renderer = body->AddComponent<MeshRenderer>();
    auto* outfit = body->AddComponent<CustomizeControl>();
    outfit->body = renderer;
    auto material = std::make_unique<Material>();
    // The outfit holds a plain pointer, so the unique_ptr above has to keep the material alive
    // through both changes.
    outfit->mats = {material.get()};
    custom->Customs.push_back({"char_test", body, nullptr, 0});
    // Both calls use the same name and theme, and differ only in the last argument. With false the
    // renderer is left without a material; with true it receives the outfit's one.
    model->ChangeCharacterModel("char_test", 1, false);
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    model->ChangeCharacterModel("char_test", 1, true);
    EXPECT_EQ(renderer->sharedMaterial(), material.get());
    EXPECT_EQ(model->currentRender, body);
}

TEST_F(RenderingTest, ACharacterTrialPlaysItsIdleThenItsAlert) {
    auto* trials = GameObject::Create("Trials")->AddComponent<TrialManager>();
    TrialInfo trial;
    trial.idel = std::make_shared<AnimationClip>("trial_idle", 0.5f);
    trial.alert = std::make_shared<AnimationClip>("trial_alert", 0.5f);
    // StartTryAnimation is given no clips, so the trial has to be in place before it is called.
    trials->currentTrialInfo = trial;
    ASSERT_TRUE(Characters::LoadFile());
    scene.model->ChangeCharacterOfPlayByPlayerInfo();
    scene.model->StartTryAnimation();
    Animation* animation = scene.model->GetAnimation();
    EXPECT_TRUE(animation->IsPlaying("trial_idle"));
    // The idle lasts 0.5 seconds; these frames must carry playback past its end, where the alert
    // takes over by itself.
    Frames(40);
    EXPECT_TRUE(animation->IsPlaying("trial_alert"));
    scene.model->StopTryAnimations();
    // Asked without a clip name, this covers the whole component, so neither trial clip may still
    // be running.
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(RenderingTest, SkinnedMeshesAreReboundToTheSkeletonByBoneName) {
    GameObject* skeleton = GameObject::Create("Skeleton");
    GameObject* pelvis = GameObject::Create("Bip001 Pelvis", skeleton->transform());
    GameObject* hand = GameObject::Create("Hand", pelvis->transform());
    GameObject* oldRig = GameObject::Create("OldRig");
    GameObject* oldHand = GameObject::Create("Hand", oldRig->transform());
    GameObject* oldTail = GameObject::Create("Tail", oldRig->transform());
    auto* skin = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    // Both bones belong to the old rig. "Hand" has a namesake in the new skeleton and "Tail" has
    // none, which covers a match and a miss in one pass.
    skin->bones = {oldHand->transform(), oldTail->transform()};
    auto* tool = GameObject::Create("AddChar")->AddComponent<AddChar>();
    tool->parent = skeleton->transform();
    tool->childSkins = {skin};
    tool->ResetBonesForAllchild();
    // An unmatched bone becomes null in its slot and is not removed. Skin weights refer to bones
    // by index, so dropping an entry would shift the ones after it.
    ASSERT_EQ(skin->bones.size(), 2u);
    EXPECT_EQ(skin->bones[0], hand->transform());
    EXPECT_EQ(skin->bones[1], nullptr);  // no bone of that name in the skeleton
    // The test never assigns a root bone; the rebinding itself sets it to the skeleton's pelvis.
    EXPECT_EQ(skin->rootBone, pelvis->transform());
}

}  // namespace
