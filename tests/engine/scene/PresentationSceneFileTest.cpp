/*
 * Loads whole scenes from JSON and checks that camera, physics, animation, audio, timeline,
 * particle and renderer components arrive with the values written there. SetUp writes the scene
 * and the resource files it refers to before a test asks SceneManager for it by name. Some
 * expected values stand in the scene text itself, others, such as clip lists and lengths, in the
 * files it points to. The second test loads references that lead nowhere and expects the
 * components without their assets.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/EngineTest.h"
#include "support/ResourceFolder.h"

using namespace engine;

namespace {

// The names in here must match the resources written in SetUp: Runner/run is the clip run of
// Animation/Runner.json, footsteps comes from Audio/clips.json, and the controller and timeline
// are paths without .json. Text inside the raw string is data, so notes cannot go in it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 30, -40]},
   "components": [{"Camera": {"fieldOfView": 66, "farClipPlane": 600, "clearFlags": "SolidColor",
                              "backgroundColor": [0, 0, 0, 1], "depth": 1}}]},
  {"name": "Runner", "transform": {"position": [0, 5, 0]},
   "components": [{"CharacterController": {"center": [0, 5, 0], "radius": 2, "height": 10, "stepOffset": 1}},
                  {"Animation": {"clipSet": "Runner", "clip": "Runner/run", "wrapMode": "Loop"}},
                  {"AudioSource": {"clip": "footsteps", "loop": true, "volume": 0.5, "rolloffMode": 1}},
                  {"Animator": {"controller": "Animators/Runner", "speed": 2}},
                  {"PlayableDirector": {"playableAsset": "Timelines/Intro", "playOnAwake": false}}],
   "children": [{"name": "Body", "components": [{"CapsuleCollider": {"radius": 2, "height": 10, "direction": 1,
                                                                     "isTrigger": true}}]},
                {"name": "Dust", "components": [{"ParticleSystem": {"duration": 2, "loop": false, "startLifetime": 0.5,
                                                                    "rateOverTime": 30, "playOnAwake": false}}]}]},
  {"name": "Coin", "transform": {"position": [0, 5, 60]},
   "components": [{"BoxCollider": {"size": [2, 2, 2], "isTrigger": true}},
                  {"MeshRenderer": {"boundsSize": [2, 2, 2]}}]}
]})";

struct PresentationSceneFileTest : testsupport::EngineTest {
    testsupport::ResourceFolder resources;
    void SetUp() override {
        EngineTest::SetUp();
        resources.Write("Animation/Runner.json",
                        R"({"clips": [{"name": "run", "length": 0.8, "wrapMode": "Loop"},
                                                              {"name": "roll", "length": 0.9}]})");
        resources.Write("Audio/clips.json", R"({"clips": [{"name": "footsteps", "length": 0.6}]})");
        resources.Write("Animators/Runner.json",
                        R"({"defaultState": "run", "states": [{"name": "run", "length": 1}]})");
        resources.Write("Timelines/Intro.json", R"({"duration": 3, "tracks": []})");
        // LoadScene finds this as Run: the folder and the extension are left out of the name.
        resources.Write("Scenes/Run.json", kScene);
    }
};

TEST_F(PresentationSceneFileTest, PhysicsAnimationAudioAndRenderingComeFromSceneFiles) {
    // Checked before loading, so a type left out of the registry is reported by name instead of
    // showing up later as a missing component.
    for (const char* name :
         {"BoxCollider", "SphereCollider", "CapsuleCollider", "CharacterController", "Rigidbody", "Animation",
          "Animator", "PlayableDirector", "AudioSource", "AudioListener", "AudioLowPassFilter", "Camera",
          "Renderer", "MeshRenderer", "ParticleSystem"})
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;

    ASSERT_NE(SceneManager::LoadScene("Run"), nullptr);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 66.0f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 600.0f);
    EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(cam->depth(), 1.0f);

    GameObject* runner = GameObject::Find("Runner");
    ASSERT_NE(runner, nullptr);
    auto* cc = runner->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(cc->radius(), 2.0f);
    EXPECT_FLOAT_EQ(cc->height(), 10.0f);
    auto* body = runner->transform()->Find("Body")->gameObject()->GetComponent<CapsuleCollider>();
    EXPECT_TRUE(body->isTrigger());
    EXPECT_FLOAT_EQ(body->height(), 10.0f);
    auto* anim = runner->GetComponent<Animation>();
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_TRUE(anim->IsPlaying("run"));  // plays its clip automatically
    // The scene does not mention roll; it is there because clipSet brings in the file's whole
    // list, hence two clips.
    EXPECT_FLOAT_EQ(anim->GetClip("roll")->length(), 0.9f);
    auto* audio = runner->GetComponent<AudioSource>();
    EXPECT_TRUE(audio->isPlaying());
    // The scene gives this mode as the number 1, while clearFlags is given by name; both forms
    // have to be read.
    EXPECT_EQ(audio->rolloffMode(), AudioRolloffMode::Linear);
    // A count of 1 rules out a second start during loading.
    EXPECT_EQ(AudioDevice::StartCount("footsteps"), 1);
    EXPECT_FLOAT_EQ(runner->GetComponent<Animator>()->speed(), 2.0f);
    // The 3 s come from Timelines/Intro.json, so the asset is loaded even with playOnAwake off.
    EXPECT_DOUBLE_EQ(runner->GetComponent<PlayableDirector>()->duration(), 3.0);
    auto* dust = runner->transform()->Find("Dust")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_FALSE(dust->isPlaying());
    EXPECT_FLOAT_EQ(dust->main().duration, 2.0f);
    EXPECT_FLOAT_EQ(dust->emission().rateOverTimeMultiplier(), 30.0f);

    GameObject* coin = GameObject::Find("Coin");
    EXPECT_TRUE(coin->GetComponent<BoxCollider>()->isTrigger());
    // Visibility needs a frame. The camera sits at (0, 30, -40) with no rotation given, so the
    // coin is 100 ahead and 25 below; with a 66 degree field of view half the height there is 100
    // * tan(33), about 65.
    Frames(1);
    EXPECT_TRUE(coin->GetComponent<Renderer>()->isVisible());
}

TEST_F(PresentationSceneFileTest, UnknownClipsAndControllersAreReportedAndSkipped) {
    resources.Write("Scenes/Bad.json", R"({"objects": [{"name": "x", "components": [
        {"Animation": {"clip": "Runner/fly", "clipSet": "Nowhere"}},
        {"AudioSource": {"clip": "silence"}},
        {"Animator": {"controller": "Animators/None"}}]}]})");
    ASSERT_NE(SceneManager::LoadScene("Bad"), nullptr);
    GameObject* x = GameObject::Find("x");
    ASSERT_NE(x, nullptr);
    // The components exist although their assets do not: the references stay null and the scene
    // still loads.
    EXPECT_EQ(x->GetComponent<Animation>()->clip(), nullptr);
    EXPECT_EQ(x->GetComponent<AudioSource>()->clip(), nullptr);
    EXPECT_EQ(x->GetComponent<Animator>()->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(Logged("Runner/fly"));
    EXPECT_TRUE(Logged("silence"));
    // Runs the components with null clips and a null controller, which their updates have to cope
    // with.
    Frames(2);
}

}  // namespace
