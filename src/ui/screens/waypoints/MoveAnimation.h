#pragma once

#include <memory>

#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Moves to the node within a window of a clip's time (after its first frames with `front`, else
/// before its last ones), or lets the clip move the model itself.
class MoveAnimation : public Point {
public:
    std::shared_ptr<engine::AnimationClip> clip;
    float speed = 1.0f;
    /// The clip moves the model by itself: the walker is not moved.
    bool animationDrive = false;
    /// The window lies after the first `frame` frames (else it ends `frame` frames before the end).
    bool front = false;
    /// Frames of the clip outside the window.
    float frame = 0.0f;
    bool removeClipAtLast = false;
    /// Speed that covers the distance to the node within the window.
    float moveSpeed = 0.0f;
    /// The window's length in seconds.
    float moveTime = 0.0f;
    /// Seconds left, and their value the frame before.
    float time = 0.0f;
    /// Use `customTime` in place of the clip's length.
    bool CustomTime = false;
    float customTime = 0.0f;
    float lastTime = 0.0f;

    void OnStart(PointsManager* manager) override;
    void OnEnd(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnImility(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;
    /// The node's whole time: `customTime` with `CustomTime`, else the clip's length.
    float TotalTime() const;
    /// The move window's length for that time.
    float MoveWindow() const;
};
