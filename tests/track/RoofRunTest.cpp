/*
 * Runs the real character over three roof pieces and checks that the bound pad carries it onto the
 * roof and that it stays there. For each piece the test starts a run, sets the piece ahead of the
 * runner, clears its obstacles and arms the pad. It then steps frames through the bounce, the
 * landing and a stretch along the roof. The wait loops have a frame limit, so a runner that gets
 * stuck ends in a failed check and not in an endless test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/Character.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/TemplateCache.h"
#include "run/Game.h"
#include "support/RunnerScene.h"
#include "track/objects/BoundJumpPickup.h"

using namespace engine;

namespace {

// Each roof piece of the content laid at z kPieceZ in the runner's way, its obstacles and coins out of
// the way: the runner runs over the bound pad in the middle lane.
class RoofRunTest : public testsupport::RunnerSceneTest {
protected:
    // A distance ahead of the runner, added to its current z: with the runner at z 10, the piece
    // starts at 410.
    static constexpr float kPieceZ = 400.0f;

    float Y() const { return scene.character->transform()->position().y; }
    float Z() const { return scene.character->transform()->position().z; }
};

TEST_F(RoofRunTest, TheBoundPadOfARoofPieceLandsTheRunnerOnTheRoofWhereItRunsOn) {
    GameDataInfo::Instance().SetTutorialCompleted(true);
    for (const char* name : {"City/City_S0_Roofs0", "City/City_S0_Roofs1", "Mine/Mine_S1_Roofs0"}) {
        SCOPED_TRACE(name);
        StartRun();
        GameObject* piece = Object::Instantiate(TemplateCache::Load(std::string("Prefabs/Track/") + name));
        ASSERT_NE(piece, nullptr);
        const float base = Z() + kPieceZ;
        piece->transform()->SetPosition(Vector3(0.0f, 0.0f, base));
        // The children are gathered first and destroyed afterwards, because DestroyImmediate would
        // change the list of children while it is being walked.
        std::vector<GameObject*> obstacles;
        for (Transform* child : piece->transform()->children())
            if (child->gameObject()->layer() == 14 || child->name().rfind("CoinLine", 0) == 0)
                obstacles.push_back(child->gameObject());
        for (GameObject* o : obstacles)
            Object::DestroyImmediate(o);
        piece->SetActive(true);
        BoundJumpPickup* pad = piece->GetComponentInChildren<BoundJumpPickup>(true);
        ASSERT_NE(pad, nullptr);
        // The piece was not laid by the track, so the pad is armed by hand once the piece is
        // active.
        pad->OnActivate();
        Transform* roof = nullptr;
        for (Transform* child : piece->transform()->children())
            if (roof == nullptr && child->name() == "Roof") roof = child;
        ASSERT_NE(roof, nullptr);
        const float roofY = roof->position().y, roofStart = roof->position().z;
        // The roof's own z is taken as its near edge and the collider's length is added: a start
        // of 450 and a size of 100 give an end of 550.
        const float roofEnd = roofStart + roof->GetComponent<BoxCollider>()->size().z;
        Game* game = scene.game;
        bool bounced = false;
        // At most 1200 frames. The bounce is remembered as it happens, so it still counts if the
        // mode has ended by the time the runner reaches the roof.
        for (int i = 0; i < 60 * 20 && Z() < roofStart; ++i) {
            Frames(1);
            bounced = bounced || game->IsInBoundJumpMode();
        }
        ASSERT_TRUE(bounced) << "the pad never started a bound jump";
        // Over the roof's near edge in the air, then down on it and running along it.
        EXPECT_GT(Y(), roofY);
        for (int i = 0; i < 60 * 5 && game->IsInBoundJumpMode(); ++i)
            Frames(1);
        ASSERT_TRUE(game->IsInRunningMode());
        EXPECT_LT(Z(), roofEnd) << "the arc ended past the roof";
        // The end of the bound jump need not be the moment of landing, so up to 60 more frames are
        // allowed for touching down.
        for (int i = 0; i < 60 && !scene.character->IsGrounded.Value(); ++i)
            Frames(1);
        EXPECT_TRUE(scene.character->IsGrounded.Value());
        EXPECT_NEAR(Y(), roofY, 1.0f) << "not on the roof at z " << Z() - base;
        EXPECT_GT(Z(), roofStart);
        const float landedZ = Z();
        // Another 40 units along the roof show that the runner is carried by it and did not just
        // touch it in passing.
        for (int i = 0; i < 60 * 5 && Z() < landedZ + 40.0f; ++i)
            Frames(1);
        EXPECT_NEAR(Y(), roofY, 1.0f) << "off the roof at z " << Z() - base;
        EXPECT_TRUE(game->IsInGame.Value() && !game->IsDead());
        // The run is closed and the piece removed before the next name. The two frames let that
        // take effect, so the next StartRun does not meet the old piece.
        game->StartTopMenu();
        Object::Destroy(piece);
        Frames(2);
    }
}

}  // namespace
