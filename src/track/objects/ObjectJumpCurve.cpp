/*
 * Samples a parabola as long and as high as the runner's jump and sets pooled coins on it.
 * OnActivate takes the coins and listens for speed changes, PositionCoins moves the same coins
 * onto the new arc, and OnDeactivate stops listening and returns them. Without a pool the object
 * never subscribes and lays nothing.
 */
#include "track/objects/ObjectJumpCurve.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "core/util/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/Speed.h"
#include "track/objects/CoinPlacer.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

// Above any run's speed, a speed helmet's boost included.
constexpr float kFastestSpeed = 400.0f;

const bool registered = [] {
    ComponentRegistry::Register<ObjectJumpCurve>("ObjectJumpCurve")
        .Field("poolName", &ObjectJumpCurve::poolName)
        .Field("curveOffset", &ObjectJumpCurve::curveOffset)
        .Field("coinSpacing", &ObjectJumpCurve::coinSpacing)
        .Field("beginRatio", &ObjectJumpCurve::beginRatio)
        .Field("endRatio", &ObjectJumpCurve::endRatio);
    return true;
}();

}  // namespace

float ObjectJumpCurve::InvertedSpeed(float z) {
    // The slope is the derivative of the parabola 4z(1 - z), whose height is divided by the length
    // of its tangent. At z = 0.5 the result is 1; at 0.25 it is 0.75 / sqrt(5), about 0.34.
    const float slope = 4.0f - 8.0f * z;
    return 4.0f * z * (1.0f - z) / std::sqrt(slope * slope + 1.0f);
}

float ObjectJumpCurve::JumpHeight() {
    const Character* runner = Character::Instance();
    return runner != nullptr ? runner->jumpHeightNormal : 20.0f;
}

float ObjectJumpCurve::LevelSpeed() {
    const Game* game = Game::Instance();
    return game != nullptr ? game->CurrentLevelSpeed() : 0.0f;
}

float ObjectJumpCurve::JumpLength(float speed) {
    const Character* runner = Character::Instance();
    if (runner != nullptr) return runner->JumpLength(speed, JumpHeight());
    const float gravity = 200.0f;
    // Take-off speed is sqrt(2 * height * gravity) and the flight lasts twice that over gravity.
    // At height 20 and speed 100 this gives about 89 units.
    return 2.0f * speed * std::sqrt(2.0f * JumpHeight() * gravity) / gravity;
}

void ObjectJumpCurve::Awake() {
    if (pool == nullptr) pool = CoinPlacer::FindPool(poolName);
    if (pool == nullptr) return;
    Subscribe();
    ReserveCoins();
}

void ObjectJumpCurve::ReserveCoins() {
    // Room for the arc's coins at the fastest run while the scene loads, not at its first lay in a run.
    if (coinSpacing <= 0.0f) return;
    const float longest = JumpLength(kFastestSpeed) * std::max(0.0f, endRatio - beginRatio);
    // Capped before the cast, so a tiny spacing cannot overflow the int. An arc of 90 with spacing
    // 15 reserves 6 + 1 places, the extra one covering rounding.
    const int coins = static_cast<int>(std::ceil(std::min(longest / coinSpacing, 256.0f))) + 1;
    objs.reserve(static_cast<size_t>(coins));
    transform()->ReserveChildren(coins);
}

Vector3 ObjectJumpCurve::CalcJumpCurve(float ratio) const {
    return CalcJumpCurve(ratio, LevelSpeed());
}

Vector3 ObjectJumpCurve::CalcJumpCurve(float ratio, float speed) const {
    const Transform* t = transform();
    const float length = JumpLength(speed);
    // curveOffset is a fraction of the jump length: at 0.5 the peak, at ratio 0.5, stands right
    // above the object. The height is 0 at ratios 0 and 1.
    return t->position() + t->forward() * (length * (ratio - curveOffset)) +
           t->up() * (JumpHeight() * 4.0f * ratio * (1.0f - ratio));
}

void ObjectJumpCurve::OnActivate() {
    if (pool == nullptr) return;
    if (activation == 1)
        Debug::LogError("CoinJumpCurve has been activate twice. " + Utils::GetLongName(transform()));
    ++activation;
    const float length = JumpLength(LevelSpeed());
    // A non-positive spacing would never reach the end; the content test refuses such arcs.
    if (coinSpacing <= 0.0f)
        Debug::LogWarning(Utils::GetLongName(transform()) +
                          ": a coin arc needs a spacing above 0; it lays no coins");
    if (coinSpacing > 0.0f && length > 0.0f) {
        // The end itself is left out: a length of 90 with spacing 15 lays six coins, at 0 to 75.
        // An empty pool just cuts the arc short.
        for (float d = length * beginRatio; d < length * endRatio; d += coinSpacing) {
            SpawnObject* coin = pool->Get();
            if (coin == nullptr) break;
            coin->transform()->SetParent(transform());
            coin->transform()->SetPositionAndRotation(CalcJumpCurve(d / length), Quaternion::identity());
            coin->Activate();
            objs.push_back(coin);
        }
    }
    const Character* runner = Character::Instance();
    if (runner != nullptr && runner->speed != nullptr) {
        runner->speed->OnSpeedChanged.Remove(this, &ObjectJumpCurve::PositionCoins);
        runner->speed->OnSpeedChanged.Add(this, &ObjectJumpCurve::PositionCoins);
        // Remembered so that the handler is later removed from this same Speed, even if the runner
        // has another by then.
        subscribed = runner->speed;
    }
}

void ObjectJumpCurve::PositionCoins(float forSpeed) {
    const size_t n = objs.size();
    for (size_t i = 0; i < n; ++i) {
        // A single coin sits at the arc's start.
        const float ratio = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        objs[i]->transform()->SetPosition(CalcJumpCurve(ratio, forSpeed));
    }
}

void ObjectJumpCurve::OnDeactivate() {
    // Unbound before the coins go back, so a speed change cannot move coins this arc has given up.
    if (Speed* s = subscribed.Get()) s->OnSpeedChanged.Remove(this, &ObjectJumpCurve::PositionCoins);
    subscribed = nullptr;
    if (pool == nullptr) return;
    --activation;
    pool->Put(objs);
    objs.clear();
}

void ObjectJumpCurve::OnDestroy() {
    if (Speed* s = subscribed.Get()) s->OnSpeedChanged.Remove(this, &ObjectJumpCurve::PositionCoins);
    BaseO::OnDestroy();
}
