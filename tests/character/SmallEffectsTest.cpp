/*
 * Checks two small scene scripts by building their objects in code, running a frame or two and
 * reading the result back. The cloud script scrolls a texture offset on its renderer's own
 * material, and the sync script copies one object's world x to another. Starting values are chosen
 * to differ from the expected ones wherever a script should overwrite a value or leave it alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "character/JetPackCloud.h"
#include "character/SyncPositionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct SmallEffectsTest : testsupport::EngineTest {};

TEST_F(SmallEffectsTest, TheJetpackCloudScrollsItsOwnMaterialModuloOneKeepingTheSign) {
    struct Case {
        float start, speed, dt, expected;
    };
    // Each step adds speed * dt to the start, here 0.3 + 0.5 * 0.2 = 0.4, which needs no wrap.
    const Case cases[] = {{0.3f, 0.5f, 0.2f, 0.4f},
                          {0.9f, 0.5f, 0.4f, 0.1f},      // 1.1 wraps to 0.1
                          {-0.9f, -0.5f, 0.4f, -0.1f}};  // -1.1 keeps its sign: -0.1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Material shared;
        GameObject* go = GameObject::Create("JetpackCloud");
        // The object stays inactive until the renderer and both fields are in place, because
        // activation already takes the material and applies the start offset, as the checks before
        // the first frame show.
        go->SetActive(false);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(&shared);
        auto* cloud = go->AddComponent<JetPackCloud>();
        cloud->scrollSpeed = c.speed;
        cloud->startOffset = c.start;
        go->SetActive(true);
        ASSERT_NE(cloud->material, nullptr);
        EXPECT_NE(cloud->material, &shared);  // the renderer's own copy: other clouds keep theirs
        EXPECT_FLOAT_EQ(cloud->material->GetTextureOffset("_MainTex").x, c.start);
        // A y of 0.7 is planted so that the later check for 0 proves that the script writes the
        // whole offset and not just x.
        cloud->material->SetTextureOffset("_MainTex", Vector2(c.start, 0.7f));
        Frames(1, c.dt);
        const Vector2 offset = cloud->material->GetTextureOffset("_MainTex");
        EXPECT_NEAR(offset.x, c.expected, 1e-5f);
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_EQ(shared.GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f));
        // The renderer points at a material that lives only for this pass of the loop, so the
        // object is destroyed first.
        Object::DestroyImmediate(go);
    }
}

TEST_F(SmallEffectsTest, SyncPositionKeepsTheTargetsWorldXOnTheSourceAndItsHeightAndDepth) {
    GameObject* source = GameObject::Create("Source");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    GameObject* target = GameObject::Create("Target", parent->transform());
    target->transform()->SetPosition(Vector3(0.0f, 3.0f, 40.0f));
    auto* sync = GameObject::Create("Sync")->AddComponent<SyncPositionHelper>();
    sync->fromObject = source;
    sync->toObject = target;
    for (const float x : {-20.0f, 20.0f}) {
        // The source's height and depth differ from the target's, so copying more than x would
        // show.
        source->transform()->SetPosition(Vector3(x, 9.0f, -7.0f));
        Frames(1);
        EXPECT_EQ(target->transform()->position(), Vector3(x, 3.0f, 40.0f));
        // With the parent at x 5, a world x of -20 is a local -25 and 20 is a local 15. Writing
        // the source's x as a local position would be off by 5.
        EXPECT_FLOAT_EQ(target->transform()->localPosition().x, x - 5.0f);  // world x, under a moved parent
    }
    EXPECT_FALSE(Logged("SyncPositionHelper"));
}

TEST_F(SmallEffectsTest, SyncPositionWithoutASourceOrATargetDisablesItselfAndMovesNothing) {
    for (const bool missingTarget : {true, false}) {
        SCOPED_TRACE(missingTarget);
        GameObject* source = GameObject::Create("Source");
        // The source is away from the origin, so a target that moved anyway would not still read
        // zero.
        source->transform()->SetPosition(Vector3(20.0f, 0.0f, 0.0f));
        GameObject* target = GameObject::Create("Target");
        auto* sync = GameObject::Create("Sync")->AddComponent<SyncPositionHelper>();
        sync->fromObject = missingTarget ? source : nullptr;
        sync->toObject = missingTarget ? nullptr : target;
        Frames(2);
        EXPECT_FALSE(sync->enabled());
        EXPECT_TRUE(Logged("SyncPositionHelper: Both from and to must be set. Disabling self"));
        EXPECT_EQ(target->transform()->position(), Vector3(0.0f, 0.0f, 0.0f));
        // The disabled helper is removed so that the second case starts with only its own.
        Object::DestroyImmediate(sync->gameObject());
    }
}

}  // namespace
