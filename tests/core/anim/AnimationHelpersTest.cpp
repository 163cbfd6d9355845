/*
 * Checks three helpers that tie particle effects and animations together: one switches a group's
 * emission rates and restores them, one fires an effect from a clip event, and one fills a clip
 * with events and cleans up afterwards. The first two live on game objects, and the clip event
 * test lets the engine's frames drive its helper. The third is a plain local object, so the test
 * calls its steps itself in the order start, prepare, play and finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/anim/AddAnimationEvent.h"
#include "core/anim/AvatarAnimationHelp.h"
#include "core/anim/ParticlesHelper.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/WrapMode.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class AnimationHelpersTest : public testsupport::EngineTest {};

TEST_F(AnimationHelpersTest, ParticleGroupRestoresRecordedConstantRates) {
    GameObject* root = GameObject::Create("Effects");
    std::vector<ParticleSystem*> systems;
    for (float rate : {5.0f, 12.0f}) {
        auto* ps = GameObject::Create("ps", root->transform())->AddComponent<ParticleSystem>();
        // The multiplier of 2 is unlike a plain constant's rate, so the test can tell whether
        // switching to a curve keeps it.
        MinMaxCurve constant(rate);
        constant.curveMultiplier = 2.0f;
        ps->emission().rateOverTime = constant;
        systems.push_back(ps);
    }
    // The helper comes after its children because it already holds both systems when AddComponent
    // returns; systems created later would not be in that list.
    auto* helper = root->AddComponent<ParticlesHelper>();
    ASSERT_EQ(helper->particles.size(), 2u);
    helper->Play();
    EXPECT_TRUE(systems[0]->isEmitting() && systems[1]->isEmitting());

    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    helper->SetEmission(curve);
    for (auto* ps : systems) {
        EXPECT_EQ(ps->emission().rateOverTime.mode, ParticleSystemCurveMode::Curve);
        EXPECT_FLOAT_EQ(ps->emission().rateOverTime.curveMultiplier, 2.0f);
    }
    // Only the first system is passed, yet both must get back their own recorded rates, 5 and 12,
    // in constant mode.
    helper->MoveTowards(systems[0]);
    EXPECT_FLOAT_EQ(systems[0]->emission().rateOverTime.constant, 5.0f);
    EXPECT_FLOAT_EQ(systems[1]->emission().rateOverTime.constant, 12.0f);
    EXPECT_EQ(systems[1]->emission().rateOverTime.mode, ParticleSystemCurveMode::Constant);
    helper->Stop();
    EXPECT_FALSE(systems[0]->isEmitting() || systems[1]->isEmitting());
}

TEST_F(AnimationHelpersTest, ClipEventPlaysABurstEachTimeTheClipPassesIt) {
    GameObject* go = GameObject::Create("Avatar");
    // The clip, the effect and the event settings are filled in while the object is inactive, so
    // nothing starts with half of them missing.
    go->SetActive(false);
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(std::make_shared<AnimationClip>("wave", 1.0f, 30.0f, WrapMode::Loop), "wave");
    auto* effect = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Later checks compare against this count, so only plays caused by the clip event are
    // measured.
    const int played = effect->playCount();  // it may play on awake
    auto* adder = go->AddComponent<AddAnimationEvent>();
    adder->texiaoEffect = effect;
    adder->effectPlayTime = 0.5f;
    adder->aniationName = "wave";
    go->SetActive(true);
    Frames(1);  // Start adds the event
    ASSERT_EQ(animation->GetClip("wave")->events().size(), 1u);
    animation->Play("wave");
    Frames(40, 0.02f);  // 0.8 s: passed 0.5 once
    EXPECT_EQ(effect->playCount() - played, 1);
    EXPECT_FALSE(effect->isEmitting());  // a burst: emission ends at once
    // The clip loops every second, so its event at 0.5 comes round again at 1.5. Ninety frames of
    // 0.02 s reach 1.8 s, before a third pass at 2.5.
    Frames(50, 0.02f);                   // 1.8 s: passed it again within the 2 s of the first burst
    EXPECT_EQ(effect->playCount() - played, 2);
}

TEST_F(AnimationHelpersTest, AvatarHelpSchedulesItsEventsByFrame) {
    struct Case {
        bool withParticles;
        bool withOther;
        std::vector<std::pair<std::string, float>> events;
    };
    const std::vector<Case> cases = {
        {false, false, {}},
        {true, false, {{"PlayParticleSystem", 1.0f}}},                          // frame 30 of a 30 fps clip
        {true, true, {{"PlayAnimation", 0.0f}, {"PlayParticleSystem", 1.0f}}},  // clips keep events by time
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<AnimationClip>("jump", 2.0f, 30.0f);
        // An event already on the clip must be gone after preparation. The first case expects an
        // empty list, which shows that old events are cleared even when there is nothing to add.
        AnimationEvent stale;
        stale.functionName = "Old";
        clip->AddEvent(stale);
        AvatarAnimationHelp help;
        help.animationClip = clip;
        help.atFramesForParticleSystem = 30;
        if (c.withParticles) help.particleSystem = GameObject::Create("ps")->AddComponent<ParticleSystem>();
        GameObject* otherObject = nullptr;
        if (c.withOther) {
            otherObject = GameObject::Create("@Ninja_idle2_daoju");
            help.otherAnimation = otherObject->AddComponent<Animation>();
            help.otherClip = std::make_shared<AnimationClip>("sword", 1.0f);
        }
        help.OnStart();
        help.Prepare();
        // The sizes must match before the loop, which indexes the clip's events by the expected
        // count.
        ASSERT_EQ(clip->events().size(), c.events.size());
        for (size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(clip->events()[i].functionName, c.events[i].first);
            EXPECT_FLOAT_EQ(clip->events()[i].time, c.events[i].second);
            // Each event carries the name of the clip it sits on as a string. Any other type in
            // the argument would make std::get throw.
            EXPECT_EQ(std::get<std::string>(clip->events()[i].argument), "jump");
        }
        // Both handlers are called in every case, including those with no particle system or other
        // animation set, so they must accept missing targets.
        help.PlayParticle();
        help.PlayAnimation();
        if (c.withParticles) {
            EXPECT_TRUE(help.particleSystem->isEmitting());
        }
        if (c.withOther) {
            EXPECT_TRUE(otherObject->activeSelf());
            EXPECT_TRUE(help.otherAnimation->IsPlaying("sword"));
        }
        // Finish switches off the objects themselves and not just their playback, so both are
        // checked through activeSelf.
        help.Finish();
        if (c.withParticles) {
            EXPECT_FALSE(help.particleSystem->gameObject()->activeSelf());
        }
        if (c.withOther) {
            EXPECT_FALSE(otherObject->activeSelf());  // only this object's name is hidden at the end
        }
    }
}

}  // namespace
