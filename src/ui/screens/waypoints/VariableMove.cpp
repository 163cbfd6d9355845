/*
 * A path node that drives the walker forward at a changing speed. OnInit gives the clip to the
 * walker's animator, OnStart resets the speed and starts clip and sound, and each OnUpdate leaves
 * a velocity and an arrival request on the manager. OnWholeEnd takes the clip back if
 * removeClipAtLast is set.
 */
#include "ui/screens/waypoints/VariableMove.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<VariableMove>("VariableMove")
        .Custom("animClip",
                [](VariableMove& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadClip(v, p.animClip, ctx);
                })
        .Field("animSpeed", &VariableMove::animSpeed)
        .Custom("audioClip",
                [](VariableMove& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadSound(v, p.audioClip, ctx);
                })
        .Field("initialSpeed", &VariableMove::initialSpeed)
        .Field("acc", &VariableMove::acc)
        .Field("maxSpeed", &VariableMove::maxSpeed)
        .Field("removeClipAtLast", &VariableMove::removeClipAtLast);
    return true;
}();

}  // namespace

void VariableMove::OnStart(PointsManager* manager) {
    // The speed is a member and keeps its last value, so a node entered again must start over
    // here.
    speed = initialSpeed;
    if (animClip && manager->targetAnim != nullptr) {
        manager->targetAnim->SetSpeed(animClip->name(), animSpeed);
        manager->targetAnim->Play(animClip->name());
    }
    manager->PlaySound(audioClip, true);
}

void VariableMove::OnEnd(PointsManager* manager) {
    // Its sound loops: it stops with the node, as a plain move's does.
    manager->StopSound();
}

bool VariableMove::OnUpdate(PointsManager* manager) {
    const float dt = engine::Time::deltaTime();
    speed += acc * dt;
    // Distances from initialSpeed are compared, so the limit also holds when slowing down: from 10
    // to 4, a speed of 3.9 is 6.1 away against 6 allowed and becomes 4.
    if (std::fabs(speed - initialSpeed) > std::fabs(maxSpeed - initialSpeed)) speed = maxSpeed;
    // The clip keeps pace with the walk: speed 15 over an initial 10 with animSpeed 1 gives 1.5.
    // An initialSpeed of zero cannot be divided by, so the clip keeps the speed set in OnStart.
    if (animClip && manager->targetAnim != nullptr && initialSpeed != 0.0f)
        manager->targetAnim->SetSpeed(animClip->name(), speed * animSpeed / initialSpeed);
    // This is the step for the current frame, not a rate: dt is already multiplied in.
    manager->velocity = manager->target->forward() * (speed * dt);
    manager->arrivalCheck = true;
    return true;
}

void VariableMove::OnImility(PointsManager* manager) {
    manager->SetTransformTo(transform());
    manager->StopSound();
}

void VariableMove::OnInit(PointsManager* manager) {
    if (manager->targetAnim != nullptr) manager->targetAnim->AddClip(animClip);
    move = true;
}

void VariableMove::OnWholeEnd(PointsManager* manager) {
    if (removeClipAtLast && manager->targetAnim != nullptr) manager->targetAnim->RemoveClip(animClip);
}
