#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

/// Pulls its object towards a target position with a frame-rate independent spring, then reports.
class SpringPosition : public engine::Behaviour {
public:
    engine::Vector3 target;
    float strength = 10.0f;
    /// Move the world position (else the rectangle's anchored 3D position).
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    /// Look up the scroll view among the parents at start.
    bool updateScrollView = false;
    /// Called on arrival.
    std::function<void()> onFinished;
    /// An optional message sent on arrival.
    engine::GameObject* eventReceiver = nullptr;
    std::string callWhenFinished;
    /// Arrival distance (squared), set from the first frame's distance.
    float mThreshold = 0.0f;

    /// The spring reporting its arrival, or null.
    static inline SpringPosition* current = nullptr;

    void Start() override;
    void Update() override;

    /// Takes or adds the object's spring, aims it at `pos` and enables it; callers set onFinished.
    static SpringPosition* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);

private:
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& p);
    engine::ui::ScrollRect* mSv = nullptr;
};
