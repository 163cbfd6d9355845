#include "track/objects/ObjectLine.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "core/util/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/objects/CoinPlacer.h"
#include "track/objects/LineManager.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<ObjectLine>("ObjectLine")
        .Field("poolName", &ObjectLine::poolName)
        .Field("length", &ObjectLine::length)
        .Field("spacing", &ObjectLine::spacing)
        .Field("topLevelHight", &ObjectLine::topLevelHight);
    return true;
}();

}  // namespace

LineManager& LineManager::Instance() {
    static LineManager instance = [] {
        // Lines join as their pieces are laid, in the middle of a run: room for a long track's worth.
        LineManager m;
        m.topLevelPlaced.reserve(256);
        return m;
    }();
    return instance;
}

void LineManager::AddLine(ObjectLine* line) {
    if (std::find(topLevelPlaced.begin(), topLevelPlaced.end(), line) == topLevelPlaced.end())
        topLevelPlaced.push_back(line);
}

void LineManager::RemoveLine(ObjectLine* line) {
    std::erase(topLevelPlaced, line);
}

void LineManager::ToggleLines(bool active) {
    for (ObjectLine* line : topLevelPlaced)
        line->ToggleCoinVisibility(active);
}

void LineManager::ClearTopLevelLines() {
    for (ObjectLine* line : topLevelPlaced)
        line->RemoveCoins();
    Reset();
}

void ObjectLine::Awake() {
    pool = CoinPlacer::FindPool(poolName);
    if (pool == nullptr) return;
    lineManager = &LineManager::Instance();
    Subscribe();
    // Room for the line's coins while the scene loads rather than at its first lay in a run.
    ReserveRoom();
}

void ObjectLine::ReserveRoom() {
    if (spacing <= 0.0f || length <= 0.0f) return;
    const int coins = static_cast<int>(std::ceil(std::min(length / spacing, 1024.0f)));
    activeobjs.reserve(static_cast<size_t>(coins));
    transform()->ReserveChildren(coins);
}

bool ObjectLine::IsElevated() const {
    return transform()->position().y > topLevelHight;
}

void ObjectLine::OnActivate() {
    if (pool == nullptr) return;
    // A non-positive spacing would never reach the end; the content test refuses such lines.
    if (spacing <= 0.0f) {
        Debug::LogWarning(Utils::GetLongName(transform()) +
                          ": a coin line needs a spacing above 0; it lays no coins");
        return;
    }
    const Vector3 start = transform()->position();
    const Vector3 forward = transform()->forward();
    // Room for the whole line up front (already made at creation unless the fields changed since):
    // its lists would otherwise grow coin by coin in the middle of a run.
    ReserveRoom();
    for (float d = 0.0f; d < length; d += spacing) {
        SpawnObject* coin = pool->Get();
        if (coin == nullptr) break;
        coin->transform()->SetParent(transform());
        coin->transform()->SetPositionAndRotation(start + forward * d, Quaternion::identity());
        coin->Activate();
        activeobjs.push_back(coin);
    }
    if (!IsElevated()) return;
    if (lineManager != nullptr) lineManager->AddLine(this);
    const Character* runner = Character::Instance();
    const Game* game = Game::Instance();
    const bool runnerLow = runner != nullptr && runner->transform()->position().y < topLevelHight;
    if (runnerLow || (game != nullptr && game->IsInFlypackMode())) ToggleCoinVisibility(false);
}

int ObjectLine::ObjectCount() const {
    if (spacing <= 0.0f) return 0;
    // The same steps as the lay, so that rounding agrees.
    int count = 0;
    for (float d = 0.0f; d < length; d += spacing)
        ++count;
    return count;
}

void ObjectLine::OnDeactivate() {
    RemoveCoins();
    // Not asked by height: a restart or a city change parks the piece far below before it is
    // deactivated, and a line still registered would be shown and cleared by later jumps.
    if (lineManager != nullptr) lineManager->RemoveLine(this);
}

void ObjectLine::OnDestroy() {
    if (lineManager != nullptr) lineManager->RemoveLine(this);
    BaseO::OnDestroy();
}

void ObjectLine::RemoveCoins() {
    if (pool != nullptr) pool->Put(activeobjs);
    activeobjs.clear();
}

void ObjectLine::ToggleCoinVisibility(bool active) {
    for (SpawnObject* coin : activeobjs) {
        if (active) {
            coin->Activate();
        } else {
            coin->Deactivate();
        }
    }
}
