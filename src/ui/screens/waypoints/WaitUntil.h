/*
 * A path node whose clip is added at init, played at start and optionally removed at the whole
 * end.
 */
#pragma once

#include <memory>

#include "ui/screens/waypoints/Point.h"

namespace engine {
class AnimationClip;
}

/// Starts a clip and goes on at once.
class WaitUntil : public Point {
public:
    // May be empty; OnStart then plays nothing.
    std::shared_ptr<engine::AnimationClip> idelClip;
    bool removeClipAtLast = false;

    void OnStart(PointsManager* manager) override;
    bool OnUpdate(PointsManager* manager) override;
    void OnInit(PointsManager* manager) override;
    void OnWholeEnd(PointsManager* manager) override;
};
