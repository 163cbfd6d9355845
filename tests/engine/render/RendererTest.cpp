/*
 * Tests how renderers learn whether a camera sees them, how their world bounds are formed, and how
 * materials are shared, copied and given values. The fixture puts a coin 50 units in front of the
 * main camera with a VisibilityLog beside its renderer. A visibility test changes the scene, runs
 * frames so that the cameras are tested again, then reads the callbacks through Heard. The bounds
 * and material tests run no frames; in the last one, shader globals stand in for values a material
 * has not set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Writes down the visibility callbacks its object hears.
class VisibilityLog : public Behaviour {
public:
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

struct RendererTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        coin = GameObject::Create("coin");
        coin->transform()->SetPosition(Vector3(0, 0, 50));
        renderer = coin->AddComponent<MeshRenderer>();
        log = coin->AddComponent<VisibilityLog>();
    }
    // Takes the log by swapping it out, so a check sees just the calls since the previous one, in
    // order.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        out.swap(log->calls);
        return out;
    }
    using Calls = std::vector<std::string>;
    Camera* camera = nullptr;
    GameObject* coin = nullptr;
    Renderer* renderer = nullptr;
    VisibilityLog* log = nullptr;
};

TEST_F(RendererTest, VisibilityFollowsTheCameraFrustumFrameByFrame) {
    EXPECT_FALSE(renderer->isVisible());
    Frames(1);
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(Heard(), Calls{"visible"});
    Frames(3);
    EXPECT_EQ(Heard(), Calls{});

    struct Step {
        Vector3 position;
        bool visible;
    };
    // At z = 50 half the view is about 16.25 wide, so a centre at 16.5 is already outside and that
    // step passes only if the box is tested instead of the centre.
    const Step steps[] = {
        {{0, 0, -5}, false},     // behind the camera
        {{0, 0, 999}, true},     // just inside the far plane
        {{0, 0, 1001}, false},   // beyond it
        {{20, 0, 50}, false},    // off to the side (the portrait view is 32.5 wide there)
        {{16.5f, 0, 50}, true},  // its box still reaches into the view
        {{0, 0, 50}, true},
    };
    // The coin is in view after the opening frames. From there a callback is expected only on a
    // change, so the steps give invisible, visible, invisible, nothing, visible, nothing.
    bool was = true;
    for (const Step& s : steps) {
        coin->transform()->SetPosition(s.position);
        Frames(1);
        EXPECT_EQ(renderer->isVisible(), s.visible) << s.position.x << " " << s.position.z;
        EXPECT_EQ(Heard(), s.visible == was ? Calls{} : Calls{s.visible ? "visible" : "invisible"});
        was = s.visible;
    }

    // Turning the camera away works as well as moving the object.
    camera->transform()->SetEulerAngles(Vector3(0, 180, 0));
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"invisible"});
}

TEST_F(RendererTest, CullingMaskLayerDistancesAndOtherCamerasDecide) {
    coin->SetLayer(9);
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"visible"});
    // Clears bit 9, the coin's layer, and leaves the other 31 set; -1 later sets all of them
    // again.
    camera->SetCullingMask(~(1 << 9));
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"invisible"});
    camera->SetCullingMask(-1);
    std::array<float, 32> distances{};
    distances[9] = 40.0f;
    camera->SetLayerCullDistances(distances);
    // The coin is 50 away and its layer is cut at 40, so it stays hidden though the mask lets it
    // through. Nothing is called here; the next call heard is the one after it moves to 30.
    Frames(1);
    EXPECT_FALSE(renderer->isVisible());
    coin->transform()->SetPosition(Vector3(0, 0, 30));
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"visible"});

    // Any enabled camera will do; with none left, nothing is seen.
    camera->SetCullingMask(0);
    GameObject* other = GameObject::Create("side camera");
    other->transform()->SetPosition(Vector3(0, 0, 100));
    other->transform()->SetEulerAngles(Vector3(0, 180, 0));
    other->AddComponent<Camera>();
    // The main camera drops the coin in the same frame as the second one, 70 units off and facing
    // back, picks it up. Visibility is judged over both cameras together, so no invisible and
    // visible pair is heard.
    Frames(1);
    EXPECT_EQ(Heard(), Calls{});
    other->SetActive(false);
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"invisible"});
}

TEST_F(RendererTest, DisablingTheRendererOrItsObjectHidesItAtOnce) {
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"visible"});
    // Hiding takes effect inside the call, callback included; showing again waits for the next
    // frame.
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(Heard(), Calls{"invisible"});
    Frames(2);
    EXPECT_EQ(Heard(), Calls{});
    renderer->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"visible"});
    coin->SetActive(false);
    EXPECT_EQ(Heard(), Calls{"invisible"});
    coin->SetActive(true);
    Frames(1);
    EXPECT_EQ(Heard(), Calls{"visible"});
}

// Hides itself, and destroys another object, from its visibility callback.
class Vanisher : public Behaviour {
public:
    GameObject* victim = nullptr;
    void OnBecameVisible() override {
        // Called while a frame settles visibility, so b disappears and a is deactivated in the
        // middle of that work. The frame must cope with both and still leave the coin visible.
        if (victim != nullptr) Object::DestroyImmediate(victim);
        gameObject()->SetActive(false);
    }
};

TEST_F(RendererTest, CallbacksMayDeactivateOrDestroyRenderers) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition(Vector3(0, 0, 20));
    a->AddComponent<Renderer>();
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition(Vector3(0, 0, 20));
    b->AddComponent<Renderer>();
    a->AddComponent<Vanisher>()->victim = b;
    Frames(2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(renderer->isVisible());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    coin->transform()->SetLocalScale(Vector3(2, 4, 6));
    coin->transform()->SetEulerAngles(Vector3(0, 90, 0));
    renderer->SetLocalBounds(Bounds(Vector3(0, 1, 0), Vector3(1, 1, 1)));
    const Bounds b = renderer->bounds();
    // The local centre (0, 1, 0) is scaled by 4 in y. The scaled sizes 2, 4 and 6 become 6, 4 and
    // 2, as the quarter turn swaps x and z.
    EXPECT_NEAR(b.center.y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.center.z, 50.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 6.0f, 1e-4f);  // the local z extent, turned onto x
    EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);
}

TEST_F(RendererTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    Texture2D tex(4, 4);
    Material shared(Shader::Find("Tubrail/Diffuse"));
    shared.SetName("Coin");
    shared.SetColor(Color(1, 0, 0, 1));
    shared.SetFloat("_Glow", 0.5f);
    shared.SetMainTexture(&tex);
    renderer->SetSharedMaterial(&shared);
    Renderer* second = GameObject::Create("coin2")->AddComponent<Renderer>();
    second->SetSharedMaterial(&shared);

    // The first material() call clones the shared material and puts the clone in its place; later
    // calls return that same clone. Changes to it stay with this renderer, while changes to shared
    // still reach second.
    Material* own = renderer->material();
    EXPECT_NE(own, &shared);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(own->name(), "Coin (Instance)");
    EXPECT_EQ(own->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(own->mainTexture(), &tex);
    own->SetFloat("_Glow", 2.0f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_Glow"), 0.5f);
    EXPECT_FLOAT_EQ(second->sharedMaterial()->GetFloat("_Glow"), 0.5f);
    shared.SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(second->sharedMaterial()->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(own->color(), Color(1, 0, 0, 1));

    // A copied renderer gets its own copy of the original's own material.
    Renderer* copy = Object::Instantiate(renderer);
    EXPECT_NE(copy->sharedMaterial(), own);
    EXPECT_FLOAT_EQ(copy->sharedMaterial()->GetFloat("_Glow"), 2.0f);
    // The copy's material has to outlive the original: its glow is still 2 once the coin is gone.
    Object::DestroyImmediate(coin);
    EXPECT_FLOAT_EQ(copy->sharedMaterial()->GetFloat("_Glow"), 2.0f);

    Renderer* bare = GameObject::Create("bare")->AddComponent<Renderer>();
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    EXPECT_NE(bare->material(), nullptr);
    EXPECT_EQ(bare->materials().size(), 1u);
}

TEST_F(RendererTest, MaterialValuesFallBackToShaderGlobals) {
    Material m;
    const int fog = Shader::PropertyToID("_FogColor");
    EXPECT_EQ(fog, Shader::PropertyToID("_FogColor"));
    Shader::SetGlobalColor(fog, Color(0.5f, 0.5f, 0.5f, 1));
    Shader::SetGlobalFloat("_Curve", 3.0f);
    EXPECT_EQ(m.GetColor(fog), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Curve"), 3.0f);
    // HasProperty asks about the material's own values; a global does not count.
    EXPECT_FALSE(m.HasProperty(fog));
    m.SetColor(fog, Color(1, 1, 1, 1));
    m.SetInt("_Stencil", 3);
    m.SetVector("_Bend", Vector4(1, 2, 3, 4));
    m.SetTextureOffset("_MainTex", Vector2(0.25f, 0.5f));
    EXPECT_EQ(m.GetColor(fog), Color(1, 1, 1, 1));
    EXPECT_EQ(m.GetInt("_Stencil"), 3);
    EXPECT_EQ(m.GetVector("_Bend"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
    // NaN is not stored, so the read still falls through to the global 3.
    m.SetFloat("_Curve", std::nanf(""));
    EXPECT_FLOAT_EQ(m.GetFloat("_Curve"), 3.0f);

    Material copy(m);
    m.SetInt("_Stencil", 7);
    EXPECT_EQ(copy.GetInt("_Stencil"), 3);
    // The copy holds its own 3 until it is told here to take m's properties, and it keeps a
    // separate instance ID.
    copy.CopyPropertiesFromMaterial(m);
    EXPECT_EQ(copy.GetInt("_Stencil"), 7);
    EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
}

}  // namespace
