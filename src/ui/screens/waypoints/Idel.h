#pragma once

#include <memory>

#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Plays an idle clip for a random time, then goes on.
class Idel : public Point {
public:
    std::shared_ptr<engine::AnimationClip> idelClip;
    float minInterval = 0.0f;
    float maxInterval = 0.0f;
    /// Remove the clip from the animation when the whole path ends.
    bool removeClipAtLast = false;
    /// Seconds left.
    float time = 0.0f;

    void OnStart(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;
};
