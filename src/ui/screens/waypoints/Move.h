#pragma once

#include <memory>

#include "core/sound/AudioClipInfo.h"
#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Walks to the node at a fixed speed with a clip and a sound.
class Move : public Point {
public:
    std::shared_ptr<engine::AnimationClip> animClip;
    float animSpeed = 1.0f;
    float moveSpeed = 10.0f;
    bool removeClipAtLast = false;
    AudioClipInfo audioClip;
    /// Doubles the speed while set.
    bool onStop = false;

    void OnStart(PointsManager* manager) override;
    void OnEnd(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;
};
