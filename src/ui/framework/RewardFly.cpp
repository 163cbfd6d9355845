/*
 * Keeps a pool of RD icons and sends them all out in a burst. Awake builds the pool once through
 * WarmUp, and both RandomShow forms end in Show, which restarts each icon with a random stop
 * point. From then on each RD flies by its own Update.
 */
#include "ui/framework/RewardFly.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/RD.h"
#include "ui/widgets/UIPosScalesAndNGUIAtlas.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<RewardFly>("RewardFly")
        .Field("iconTemplate", &RewardFly::iconTemplate)
        .Field("count", &RewardFly::count)
        .Field("range", &RewardFly::range);
    return true;
}();
}  // namespace

void RewardFly::Awake() {
    WarmUp();
}

void RewardFly::WarmUp() {
    objects.clear();
    if (iconTemplate == nullptr) {
        if (count > 0) Debug::LogError("RewardFly '" + name() + "' has no icon template");
        return;
    }
    // The cast keeps the comparison signed; a negative count would otherwise turn into a huge
    // unsigned number instead of giving an empty pool.
    while (static_cast<int>(objects.size()) < count) {
        GameObject* copy = Object::Instantiate(iconTemplate, transform(), false);
        copy->transform()->SetLocalScale(Vector3::one());
        RD* rd = copy->GetComponent<RD>();
        // All copies share one template, so the first without an RD ends the build.
        if (rd == nullptr) {
            Debug::LogError("RewardFly '" + name() + "': the icon template has no RD");
            Object::Destroy(copy);
            return;
        }
        rd->Init();
        objects.push_back(rd);
    }
}

void RewardFly::RandomShow(Type type, const Vector3& center, const Vector3& target) {
    // Flights are not routines, so icons in the air go on until Show restarts them.
    StopAllRoutines();
    Show(type, center, range, target);
}

void RewardFly::RandomShow(Type type, const Vector3& center, float burstRange, const Vector3& target) {
    Show(type, center, burstRange, target);
}

void RewardFly::Show(Type type, const Vector3& center, float burstRange, const Vector3& target) {
    if (type != Type::Coin && type != Type::Key) return;
    const UIPosScalesAndNGUIAtlas* table = UIPosScalesAndNGUIAtlas::Instance();
    const std::string spriteName = table == nullptr ? (type == Type::Coin ? "coin" : "gem")
                                                    : (type == Type::Coin ? table->coin : table->key);
    for (RD* rd : objects) {
        if (rd == nullptr) continue;
        // With a burstRange of 2, an icon stops at most 2 units from the centre.
        const Vector3 stay = center + Random::insideUnitSphere() * burstRange;
        rd->Refresh(spriteName, center, stay, target);
    }
}
