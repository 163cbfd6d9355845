// Checks the authored runner clip table and model template against what the runner relies on, so a
// bad edit of the data fails the build rather than a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterCustomization.h"
#include "character/CharacterModel.h"
#include "character/RacePlayerRendering.h"
#include "core/catalogue/Characters.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TemplateCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct RunnerContentTest : testsupport::EngineTest {};

// A default-constructed Animations supplies the names, and Find looks each one up under "Runner",
// so the defaults in code and the clip table must change together. The rows are listed by hand: a
// new row in Animations is not covered until its address is added here. The vector holds pointers
// into d, so d has to stay alive for the whole test.
TEST_F(RunnerContentTest, TheClipTableHoldsEveryDefaultClipName) {
    const RacePlayerRendering::Animations d;
    const std::vector<const std::vector<std::string>*> rows = {&d.RUN,
                                                               &d.BACKRUN,
                                                               &d.LAND,
                                                               &d.LANDCAR,
                                                               &d.JUMP,
                                                               &d.HANGTIME,
                                                               &d.ROLL,
                                                               &d.DODGE_LEFT,
                                                               &d.DODGE_RIGHT,
                                                               &d.HIT_MID,
                                                               &d.HIT_UPPER,
                                                               &d.HIT_LOWER,
                                                               &d.HIT_MOVING,
                                                               &d.FALLWATER,
                                                               &d.STUMBLE_MIX,
                                                               &d.STUMBLE,
                                                               &d.STUMBLE_LEFT_SIDE,
                                                               &d.STUMBLE_RIGHT_SIDE,
                                                               &d.STUMBLE_LEFT_CORNER,
                                                               &d.STUMBLE_RIGHT_CORNER};
    for (const auto* row : rows)
        for (const std::string& name : *row) {
            const auto clip = AnimationClipLibrary::Find("Runner", name);
            // A missing clip ends the test here, because the next line dereferences it. A row with
            // no names passes without a lookup.
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length(), 0.0f) << name;  // a roll lasts as long as its clip
        }
}

TEST_F(RunnerContentTest, TheModelTemplateBindsEveryAnchorAndHasABodyPerCharacter) {
    GameObject* tpl = TemplateCache::Load("Prefabs/Characters/RunnerModel");
    ASSERT_NE(tpl, nullptr);
    EXPECT_FALSE(Logged("RunnerModel"));
    const CharacterModel* m = tpl->GetComponent<CharacterModel>();
    ASSERT_NE(m, nullptr);
    // Transforms and GameObjects need separate loops because their pointer types differ. EXPECT
    // lets the loop go on after a null, but the failure does not tell which anchor it was; compare
    // the list with the template to find it.
    for (Transform* t :
         {m->meshHelmet, m->meshElephant, m->spineTransform, m->shoulderTransform, m->flypackThrusterTail,
          m->stumbleTrans, m->Bip, m->headJoint, m->rightHand, m->focus})
        EXPECT_NE(t, nullptr);
    for (GameObject* g : {m->meshCoinMagnet, m->meshFlypack, m->meshFlypackPropellerL,
                          m->meshFlypackPropellerR, m->meshBlobShadow})
        EXPECT_NE(g, nullptr);
    const CharacterCustomization* c = tpl->GetComponent<CharacterCustomization>();
    ASSERT_NE(c, nullptr);
    // LoadFile fills the static tables that the loop below walks, so it has to succeed before the
    // bodies can be compared.
    ASSERT_TRUE(Characters::LoadFile());
    for (const auto& [type, model] : Characters::characterData) {
        bool found = false;
        // One control must have both the model's name and the body flag. A control with the right
        // name but no body does not count, and further controls after a match cannot undo it.
        for (const auto& control : c->Customs)
            found = found || (control.name == model.modelName && control.body);
        EXPECT_TRUE(found) << model.modelName;
    }
    // The character tables are static and outlive this fixture, so they are emptied to keep later
    // tests in the same process from seeing this data.
    Characters::characterData.clear();
    Characters::characterOrder.clear();
}

}  // namespace
