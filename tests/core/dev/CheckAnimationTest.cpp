/*
 * Drives the animation panel through simulated DevGui input and checks which clip plays as frames
 * pass, in builds with the developer tools.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

#if TUBRAIL_DEV_TOOLS
#include <memory>

#include "core/dev/CheckAnimation.h"
#include "core/dev/DevGui.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;
using CheckAnimationTest = testsupport::EngineTest;

TEST_F(CheckAnimationTest, ThePanelPlaysTheNamedClipsInTurnOnceOrRoundAndRound) {
    GameObject* model = GameObject::Create("Model");
    Animation* animation = model->AddComponent<Animation>();
    // Each clip lasts 0.5 s and plays once, so a full round of three takes 1.5 s.
    for (const char* name : {"wave", "jump", "spin"})
        animation->AddClip(std::make_shared<AnimationClip>(name, 0.5f, 30.0f, WrapMode::Once), name);
    CheckAnimation* panel = model->AddComponent<CheckAnimation>();
    Frames(1);
    ASSERT_NE(DevGui::Find("AnimationName_1 : ", DevGui::Kind::TextField), nullptr);
    EXPECT_EQ(DevGui::Find("AnimationName_1 : ")->text, "name2");
    ASSERT_NE(DevGui::Find("Number:", DevGui::Kind::Slider), nullptr);

    DevGui::Slide("Number:", 3.0f);
    DevGui::Type("AnimationName_0 : ", "wave");
    DevGui::Type("AnimationName_1 : ", "jump");
    Frames(1);
    // The third name field is filled in after a frame has run with the slider at 3, since the
    // panel draws its fields during a frame.
    DevGui::Type("AnimationName_2 : ", "spin");
    DevGui::Press("Play");
    Frames(1);
    EXPECT_EQ(DevGui::Find("AnimationName_2 : ")->text, "spin");
    EXPECT_TRUE(animation->IsPlaying("wave"));
    // 35 frames are about 0.58 s, just past the end of the first clip.
    Frames(35, 1.0f / 60.0f);
    EXPECT_TRUE(animation->IsPlaying("jump"));
    // 95 frames in total are about 1.58 s, past the whole round.
    Frames(60, 1.0f / 60.0f);
    EXPECT_EQ(panel->playing, -1) << "\"Onlyone\" ends after the last clip";

    DevGui::Choose("Mode", 1);  // "Recycle"
    DevGui::Press("Play");
    // 100 frames are about 1.67 s, so the second round has begun with index 0.
    Frames(100, 1.0f / 60.0f);
    EXPECT_EQ(panel->playing, 0) << "round again";
}

}  // namespace
#endif
