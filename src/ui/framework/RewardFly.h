#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class RD;

/// A pool of flying reward icons (coins or keys) that burst around a point and fly to a target. The
/// pool is made when the component is created, so a burst makes no objects.
class RewardFly : public engine::Behaviour {
public:
    enum class Type { Coin = 0, Key = 1, None = 2 };

    /// One icon; carries an RD.
    engine::GameObject* iconTemplate = nullptr;
    /// The pool's size.
    int count = 0;
    /// The burst's radius in world units.
    float range = 1.0f;
    /// The pool; the icons are this object's children.
    std::vector<RD*> objects;

    void Awake() override;

    /// Builds the pool.
    void WarmUp();
    /// Stops this component's routines, then a burst of the component's own range.
    void RandomShow(Type type, const engine::Vector3& center, const engine::Vector3& target);
    void RandomShow(Type type, const engine::Vector3& center, float burstRange,
                    const engine::Vector3& target);
    /// Sends every pooled icon from `center` through its own point within `burstRange` to `target`.
    void Show(Type type, const engine::Vector3& center, float burstRange, const engine::Vector3& target);
};

/// Names of the reward types.
template <>
struct engine::EnumTable<RewardFly::Type> {
    static constexpr std::pair<RewardFly::Type, const char*> entries[] = {
        {RewardFly::Type::Coin, "Coin"}, {RewardFly::Type::Key, "Key"}, {RewardFly::Type::None, "None"}};
};
