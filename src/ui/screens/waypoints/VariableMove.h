#pragma once

#include <memory>

#include "core/sound/AudioClipInfo.h"
#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Walks to the node speeding up from `initialSpeed` toward `maxSpeed`, the clip's speed following.
class VariableMove : public Point {
public:
    std::shared_ptr<engine::AnimationClip> animClip;
    float animSpeed = 1.0f;
    AudioClipInfo audioClip;
    float initialSpeed = 10.0f;
    /// Units per second per second.
    float acc = 0.0f;
    float maxSpeed = 10.0f;
    bool removeClipAtLast = false;
    /// The speed now.
    float speed = 0.0f;

    void OnStart(PointsManager* manager) override;
    void OnEnd(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;
};
