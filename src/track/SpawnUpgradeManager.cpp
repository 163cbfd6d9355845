/*
 * Chooses what shows at each power-up point, with z as the measure of progress. The constructor
 * fills the kinds from the catalogue and hooks PerformSelection into SpawnUpgrade; Restart sets
 * the distance gates and must come before a run's first selection. A selection refreshes the
 * changeable weights, then takes one of two paths: past spawnZ a weighted draw or a forced chest,
 * otherwise possibly a jigsaw block. Each path moves its gates further along z, which is what
 * spaces the objects out.
 */
#include "track/SpawnUpgradeManager.h"

#include <limits>
#include <string>

#include "character/Flypack.h"
#include "character/Helmet.h"
#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "meta/UIGuildNotify.h"
#include "run/Game.h"
#include "track/SpawnUpgrade.h"
#include "track/TrackController.h"
#include "track/Upgrades.h"

using engine::GameObject;

namespace {

constexpr const char* kJigsawPopup = "JigsawPopup";

// Without a game the length is 0, and the distances scaled by it become 0 too.
float MetreLength() {
    const Game* game = Game::Instance();
    return game != nullptr ? game->distancePerMeter : 0.0f;
}

bool IsJigsawPopup(const GameObject* obj) {
    return obj != nullptr && obj->name() == kJigsawPopup;
}

void Decide(SpawnUpgrade* spawn, std::vector<GameObject*>& objects) {
    SpawnUpgradeManager::Instance().PerformSelection(spawn, objects);
}

// A kind the catalogue lacks never spawns: weight 0 and no distance.
void FromCatalogue(SpawnUpgradeManager::PickupType& kind, PropType key, float m,
                   GameObject* (*extract)(const SpawnUpgrade&)) {
    // Key and extractor are set before the lookup because PerformSelection calls the extractor of
    // every kind, including one the catalogue lacks.
    kind.key = static_cast<int>(key);
    kind.ExtractGameObject = extract;
    const Upgrade* entry = Upgrades::Find(kind.key);
    if (entry == nullptr) {
        engine::Debug::LogWarning("The upgrade catalogue has no entry " + std::to_string(kind.key) +
                                  "; that power-up never spawns");
        return;
    }
    kind.spawnDistanceMin = m * static_cast<float>(entry->minMeters);
    kind.spawnProbability = entry->spawnProbability;
}

bool FlypackActive() {
    const Flypack* flypack = Flypack::Instance();
    return flypack != nullptr && flypack->isActive;
}

bool GuideOnceStartedOrDone() {
    const UIGuildNotify* guide = UIGuildNotify::Instance();
    if (guide == nullptr) return false;
    return guide->IsStart(UIGuildNotify::Type::Once, 1) || guide->IsFinished(UIGuildNotify::Type::Once, 1);
}

}  // namespace

SpawnUpgradeManager& SpawnUpgradeManager::Instance() {
    static SpawnUpgradeManager instance;
    return instance;
}

SpawnUpgradeManager::SpawnUpgradeManager() {
    const float m = MetreLength();
    FromCatalogue(jigsawMultiplier, PropType::blocks, m,
                  [](const SpawnUpgrade& s) { return s.jigsaBlockwPickup; });
    FromCatalogue(doubleScoreMultiplier, PropType::doubleMultiplier, m,
                  [](const SpawnUpgrade& s) { return s.doubleScoreMultiplier; });
    FromCatalogue(flypackPickup, PropType::flypack, m, [](const SpawnUpgrade& s) { return s.flypackPickup; });
    FromCatalogue(doubleCoins, PropType::doubleCoins, m, [](const SpawnUpgrade& s) { return s.doubleCoins; });
    FromCatalogue(magnetBooster, PropType::coinmagnet, m,
                  [](const SpawnUpgrade& s) { return s.magnetBooster; });
    FromCatalogue(mysteryBox, PropType::sliverChest, m, [](const SpawnUpgrade& s) { return s.mysteryBox; });
    FromCatalogue(gem, PropType::gem, m, [](const SpawnUpgrade& s) { return s.gem; });
    // The order matters: it lays out the running totals of the weights and decides which neighbour
    // replaces a flypack in Draw.
    pickups = {&jigsawMultiplier, &mysteryBox, &flypackPickup, &doubleScoreMultiplier, &doubleCoins,
               &magnetBooster,    &gem};
    // The checks overwrite the live weights with 0, so the catalogue values are kept here to
    // restore them.
    sliverDefaultRate = mysteryBox.spawnProbability;
    flypackSpawnProbability = flypackPickup.spawnProbability;
    jigsawSpawnProbability = jigsawMultiplier.spawnProbability;
    magentSpawnProbability = magnetBooster.spawnProbability;
    candidates.reserve(pickups.size());
    cumulative.reserve(pickups.size());
    SpawnUpgrade::performSelection = &Decide;
}

void SpawnUpgradeManager::Restart() {
    // Drawn from the game's own stream: runs differ from session to session, and a session started
    // with the same seed draws the same power-ups.
    randomGen = RandomSource(engine::Random::Stream().NextUInt());
    const float m = MetreLength();
    // With a metre length of 1 the first power-up may appear beyond z 250, and the next one more
    // than 300 further on.
    spawnSpacing = 300.0f * m;
    spawnZ = 250.0f * m;
    spawnBlockZ = 10.0f * m;
    const Upgrade* blocks = Upgrades::Find(static_cast<int>(PropType::blocks));
    spawnBlockSpacing = blocks != nullptr ? m * static_cast<float>(blocks->minMeters) : 0.0f;
    // The lowest float lets every kind pass its own distance test from the first point on.
    for (PickupType* kind : pickups)
        kind->spawnZ = std::numeric_limits<float>::lowest();
}

void SpawnUpgradeManager::SetNextSpawnPositionZ(float z) {
    spawnZ = z + spawnSpacing;
}

void SpawnUpgradeManager::CheckSliverChestSpawnRate() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    // A weight of 0 keeps the kind in the candidate list but gives the draw no share to land on.
    const bool allowed = profile.tutorialCompleted() &&
                         profile.numberOfRuns() != profile.SliverChestContainerCount() &&
                         profile.GetUpgradeAmount(PropType::sliverChest) < 1000000;
    mysteryBox.spawnProbability = allowed ? sliverDefaultRate : 0;
}

void SpawnUpgradeManager::CheckFlypackSpawnRate() {
    const TrackController* track = TrackController::Instance();
    flypackPickup.spawnProbability = track != nullptr && track->AllowFlypack() ? flypackSpawnProbability : 0;
}

void SpawnUpgradeManager::CheckJigsawSpawnRate() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    jigsawMultiplier.spawnProbability =
        profile.numberOfRuns() > 0 && profile.CanPickJigsawBlock() ? jigsawSpawnProbability : 0;
}

void SpawnUpgradeManager::CheckCoinMagentSpawnRate() {
    const Helmet* helmet = Helmet::Instance();
    const bool magnetHelmet = Helmet::IsActive() && helmet != nullptr && helmet->IsMagent;
    magnetBooster.spawnProbability = magnetHelmet ? 0 : magentSpawnProbability;
}

SpawnUpgradeManager::PickupType* SpawnUpgradeManager::Draw(const SpawnUpgrade& spawn, float z) {
    candidates.clear();
    cumulative.clear();
    int total = 0;
    for (PickupType* kind : pickups) {
        // Jigsaw popups follow their own schedule in PerformSelection. The distance test is
        // strict, so a kind at exactly its spawnZ still waits. A kind with no object on this point
        // stays a candidate, and drawing it leaves the point empty.
        if (IsJigsawPopup(kind->ExtractGameObject(spawn)) || !(kind->spawnZ < z)) continue;
        total += kind->spawnProbability;
        candidates.push_back(kind);
        cumulative.push_back(total);
    }
    if (candidates.empty()) return nullptr;
    // The draw has total + 1 outcomes and the last one chooses nothing: an empty spot now and then
    // between power-ups, kept as the game has always played.
    const int r = randomGen.Next(total + 1);
    size_t chosen = candidates.size();
    // The first running total above r wins. Weights 10, 0 and 5 give totals 10, 10 and 15: r from
    // 0 to 9 picks the first, 10 to 14 the third, and 15 none.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (cumulative[i] > r) {
            chosen = i;
            break;
        }
    }
    if (chosen == candidates.size()) return nullptr;
    GameObject* obj = candidates[chosen]->ExtractGameObject(spawn);
    if (obj != nullptr && obj->name() == "flypack pickup" && FlypackActive()) {
        // With no neighbour the point stays empty rather than showing a second flypack.
        if (candidates.size() == 1) return nullptr;
        // Takes the candidate before the flypack, or the one after it when the flypack is first;
        // the size test above guarantees that one exists.
        chosen = chosen == 0 ? 1 : chosen - 1;
    }
    return candidates[chosen];
}

void SpawnUpgradeManager::PerformSelection(SpawnUpgrade* spawn, std::vector<GameObject*>& objectsToVisit) {
    if (spawn == nullptr) return;
    // The weights depend on profile, track and helmet state, so they are renewed before each
    // decision rather than once a run.
    CheckSliverChestSpawnRate();
    CheckFlypackSpawnRate();
    CheckJigsawSpawnRate();
    CheckCoinMagentSpawnRate();

    const float z = spawn->transform()->position().z;
    const GameDataInfo& profile = GameDataInfo::Instance();
    PickupType* chosen = nullptr;
    if (z > spawnZ) {
        // Each power-up slot also pushes the jigsaw gate 200 further, which delays the next block.
        spawnBlockZ += 200.0f;
        // With 3 runs and 2 chest containers the chest is forced, unless the guide has started or
        // finished; with 3 and 3 the draw decides.
        if (profile.SliverChestContainerCount() >= profile.numberOfRuns() || GuideOnceStartedOrDone()) {
            chosen = Draw(*spawn, z);
            if (chosen != nullptr) chosen->spawnZ = z + chosen->spawnDistanceMin;
            // Moves on even when the draw chose nothing, so an empty result uses up the slot.
            spawnZ = z + spawnSpacing;
        } else {
            chosen = &mysteryBox;
            mysteryBox.spawnZ = z + spawnSpacing;
            spawnZ = z + spawnSpacing;
        }
    } else {
        const Game* game = Game::Instance();
        const float firstBlock = game != nullptr ? game->distanceFirstBlock : 0.0f;
        if (profile.CanPickJigsawBlock() && z > firstBlock && z > spawnBlockZ) {
            for (PickupType* kind : pickups)
                if (IsJigsawPopup(kind->ExtractGameObject(*spawn))) chosen = kind;
            if (chosen == nullptr) {
                engine::Debug::LogWarning(spawn->name() +
                                          " has no \"JigsawPopup\" object; no jigsaw block there");
            } else {
                // Moved only when a block was found; after the warning the gate stays, so the next
                // point can try again.
                spawnBlockZ = z + spawnBlockSpacing;
                if (GameObject* block = chosen->ExtractGameObject(*spawn)) objectsToVisit.push_back(block);
            }
        }
    }
    if (chosen == &flypackPickup) {
        if (TrackController* track = TrackController::Instance()) track->SetLastFlypackSpawnZ(z);
    }
    // Runs after both paths: with nothing chosen, every power-up object of the point goes off. The
    // chosen one is not switched on here.
    for (PickupType* kind : pickups) {
        GameObject* obj = kind->ExtractGameObject(*spawn);
        if (obj == nullptr) continue;
        if (kind == chosen) {
            objectsToVisit.push_back(obj);
        } else {
            obj->SetActive(false);
        }
    }
}
