/*
 * Plays a clip while carrying the figure towards the point. OnStart sets the countdown and derives
 * a speed from the distance and MoveWindow, OnUpdate counts down and sets the frame's step, and
 * the point is left once the time is used up. OnEnd and OnImility both set the figure to the
 * node's transform, whatever distance is left.
 */
#include "ui/screens/waypoints/MoveAnimation.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<MoveAnimation>("MoveAnimation")
        .Custom("clip", [](MoveAnimation& p, const engine::SceneJson& v,
                           engine::LoadContext& ctx) { return PointFields::ReadClip(v, p.clip, ctx); })
        .Field("speed", &MoveAnimation::speed)
        .Field("animationDrive", &MoveAnimation::animationDrive)
        .Field("front", &MoveAnimation::front)
        .Field("frame", &MoveAnimation::frame)
        .Field("removeClipAtLast", &MoveAnimation::removeClipAtLast)
        .Field("CustomTime", &MoveAnimation::CustomTime)
        .Field("customTime", &MoveAnimation::customTime);
    return true;
}();

}  // namespace

// CustomTime is the switch and customTime the seconds; the names differ only in case. Without the
// switch the clip's length counts, or 0 with no clip.
float MoveAnimation::TotalTime() const {
    if (CustomTime) return customTime;
    return clip ? clip->length() : 0.0f;
}

float MoveAnimation::MoveWindow() const {
    // A clip without a usable rate counts as 30 frames a second. With front set, frame 15 at that
    // rate and a total of 2 s give 2 - 0.5 = 1.5 s.
    const float rate = clip && clip->frameRate() > 0.0f ? clip->frameRate() : 30.0f;
    const float f = frame / rate;
    return front ? TotalTime() - f : f;
}

void MoveAnimation::OnStart(PointsManager* manager) {
    time = lastTime = TotalTime();
    if (clip && manager->targetAnim != nullptr) {
        manager->targetAnim->SetSpeed(clip->name(), speed);
        manager->targetAnim->Play(clip->name());
    }
    moveTime = MoveWindow();
    const float distance = (manager->target->position() - manager->trans->position()).magnitude();
    // A window of no length has nothing to move in.
    moveSpeed = moveTime > 0.0f ? distance / moveTime : 0.0f;
}

bool MoveAnimation::OnUpdate(PointsManager* manager) {
    // Tested before the countdown, so the frame that crosses zero can still make its last bit of
    // movement and the next one leaves.
    if (time <= 0.0f) {
        manager->GoToNextPoint();
        return false;
    }
    lastTime = time;
    time -= engine::Time::deltaTime();
    if (animationDrive) return false;
    const float m = moveTime;
    float step = 0.0f;
    // The time runs down, so the window is the last m seconds: with m = 1.5, going from 1.51 to
    // 1.49 gives a step of 0.01, and a frame wholly before the window gives a negative one,
    // dropped below.
    if (front) {
        // The part of this frame inside the window [0, m].
        step = std::min(lastTime, m) - std::max(time, 0.0f);
    } else if (time > m) {
        step = engine::Time::deltaTime();
    }
    if (step <= 0.0f) return false;
    manager->velocity = manager->target->forward() * (moveSpeed * step);
    return true;
}

void MoveAnimation::OnEnd(PointsManager* manager) {
    manager->SetTransformTo(transform());
}

void MoveAnimation::OnImility(PointsManager* manager) {
    manager->SetTransformTo(transform());
}

void MoveAnimation::OnInit(PointsManager* manager) {
    if (manager->targetAnim != nullptr) manager->targetAnim->AddClip(clip);
    move = true;
}

void MoveAnimation::OnWholeEnd(PointsManager* manager) {
    if (removeClipAtLast && manager->targetAnim != nullptr) manager->targetAnim->RemoveClip(clip);
}
