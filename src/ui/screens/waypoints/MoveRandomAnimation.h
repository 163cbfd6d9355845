#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Plays one of its clips, which moves the model: the walker follows the model's reference bone and
/// turns toward the node, then goes on when the clip ends.
class MoveRandomAnimation : public Point {
public:
    std::vector<std::shared_ptr<engine::AnimationClip>> clipNames;
    bool removeClipAtLast = false;
    /// The walker's position when the node started.
    engine::Vector3 initPos;
    /// The clip playing.
    std::string clip;
    /// Seconds left.
    float time = 0.0f;

    void OnStart(PointsManager* manager) override;
    void OnEnd(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;
};
