/*
 * Plays a run with one collect campaign active and follows a single item from the track to the
 * in-run counter. The campaign and the relay on the runner are set up before the run starts, then
 * the item is placed ahead and frames are stepped until it is picked up. The manager's count moves
 * at the pickup while the counter's label waits for the flight to end, so the order of the checks
 * matters.
 */
#include <gtest/gtest.h>

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/UIGuildNotify.h"
#include "run/GameStats.h"
#include "shop/CollectUpgradeManager.h"
#include "support/RunnerScene.h"
#include "track/objects/CollectPickup.h"
#include "ui/framework/CollectFlyHelper.h"
#include "ui/screens/IngameScreen.h"

using namespace engine;

namespace {

// Hands what the runner's controller meets to the runner's pickup call, as its collision handling does.
class PickupRelay : public Behaviour {
public:
    Character* runner = nullptr;
    void OnTriggerEnter(Collider* other) override {
        // A collider without an IPickup gives null and is passed over; runner is used unchecked,
        // so it must be set before the first trigger.
        if (IPickup* pickup = other->GetComponent<IPickup>()) runner->NotifyPickup(pickup);
    }
};

class CollectRunTest : public testsupport::RunnerSceneTest {};

TEST_F(CollectRunTest, ACollectiblePickedUpInARunFliesToTheCounter) {
    GameObject::Create("Guide")->AddComponent<UIGuildNotify>();
    scene.camera->_camera->gameObject()->SetTag("MainCamera");
    GameDataInfo::Instance().SetTutorialCompleted(true);
    CollectUpgradeManager::Pack pack;
    pack.title = "Collect_Activite_Music";
    pack.startPackTime = DateTime(2000, 1, 1);
    pack.endPackTime = DateTime(2200, 1, 1);
    // Replaces the whole list, so this is the only campaign, and its window from 2000 to 2200
    // takes in a present-day clock.
    CollectUpgradeManager::Instance().packs = {pack};
    scene.character->gameObject()->AddComponent<PickupRelay>()->runner = scene.character;

    StartRun();
    CollectFlyHelper* counter =
        IngameScreen::instance != nullptr ? IngameScreen::instance->collectFlyHelper : nullptr;
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->collectObj->activeInHierarchy()) << "the campaign's counter shows for the run";
    EXPECT_EQ(counter->collectIcon->spriteName(), "small_collect_icon02");

    // The item stands ahead in the runner's lane.
    const Vector3 at = scene.character->transform()->position();
    GameObject* item = GameObject::Create("Headset");
    // Raised by 4, half the box's height of 8, a box centred on the item reaches from the runner's
    // own height to 8 above it.
    item->transform()->SetPosition(Vector3(at.x, at.y + 4.0f, at.z + 120.0f));
    auto* box = item->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(Vector3(6.0f, 8.0f, 6.0f));
    auto* pickup = item->AddComponent<CollectPickup>();
    pickup->title = pack.title;
    pickup->canPickup = true;

    int frames = 0;
    for (; frames < 60 * 20 && GameStats::Instance().collectPickups() == 0; ++frames)
        Frames(1);
    ASSERT_EQ(GameStats::Instance().collectPickups(), 1) << "after " << frames << " frames";
    EXPECT_EQ(CollectUpgradeManager::Instance().Item(pack.title), 1) << "the campaign counts the item";
    ASSERT_TRUE(CollectUpgradeManager::Instance().rolePack.has_value()) << "the run's campaign";
    EXPECT_EQ(CollectUpgradeManager::Instance().rolePack->title, pack.title);
    // The manager already counts 1 here, yet the label still reads 0: it changes when the flight
    // ends, not at the pickup.
    EXPECT_EQ(counter->collectLabel->text(), "0");
    Frames(1);
    const Vector3 start = CollectUpgradeManager::Instance().flyStart;
    EXPECT_NE(start, Vector3::zero()) << "the flight starts where the item was seen";
    EXPECT_TRUE(counter->followPs->isPlaying());
    // Ends early with the flight; a flight that never ends fails the next check after 120 frames.
    for (frames = 0; frames < 120 && counter->hasPlayAction; ++frames)
        Frames(1);
    EXPECT_FALSE(counter->hasPlayAction);
    EXPECT_EQ(counter->collectLabel->text(), "1");
    EXPECT_EQ(counter->followPs->transform()->localPosition(), counter->end->localPosition());
}

}  // namespace
