#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Plays random idle clips one after another, never the same twice in a row (with two or more); it
/// never goes on by itself, only a break or a stop leaves it.
class IdelLoopRandomAnimation : public Point {
public:
    std::vector<std::shared_ptr<engine::AnimationClip>> randomClip;
    /// The clips' names, filled when the node is created.
    std::vector<std::string> randomClipName;
    /// The clip playing now.
    std::string clip;
    bool removeClipAtLast = false;
    /// Seconds left of the clip playing.
    float time = 0.0f;

    void Awake() override;
    void OnStart(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;

private:
    void PlayRandom(PointsManager* manager);
    // Set when none of the clips is loaded: the node then plays nothing until it starts again.
    bool nothingToPlay_ = false;
};
