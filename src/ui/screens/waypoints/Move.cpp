/*
 * Walks the figure along the target's forward direction and leaves the arrival to the manager.
 * OnInit adds the clip, OnStart plays it with the sound, OnUpdate sets the step for the frame, and
 * both OnEnd and OnImility stop the sound.
 */
#include "ui/screens/waypoints/Move.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<Move>("Move")
        .Custom("animClip",
                [](Move& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadClip(v, p.animClip, ctx);
                })
        .Field("animSpeed", &Move::animSpeed)
        .Field("moveSpeed", &Move::moveSpeed)
        .Field("removeClipAtLast", &Move::removeClipAtLast)
        .Custom("audioClip",
                [](Move& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadSound(v, p.audioClip, ctx);
                })
        .Field("onStop", &Move::onStop);
    return true;
}();

}  // namespace

void Move::OnStart(PointsManager* manager) {
    if (animClip && manager->targetAnim != nullptr) {
        manager->targetAnim->SetSpeed(animClip->name(), animSpeed);
        manager->targetAnim->Play(animClip->name());
    }
    manager->PlaySound(audioClip, false);
}

void Move::OnEnd(PointsManager* manager) {
    manager->StopSound();
}

bool Move::OnUpdate(PointsManager* manager) {
    const float speed = onStop ? moveSpeed * 2.0f : moveSpeed;
    // velocity is the distance for this frame, not per second: at moveSpeed 10 and a 0.02 s frame
    // its length is 0.2, or 0.4 with onStop.
    manager->velocity = manager->target->forward() * (speed * engine::Time::deltaTime());
    // This point never calls GoToNextPoint itself, so without the flag nothing here would signal
    // the end of the walk.
    manager->arrivalCheck = true;
    return true;
}

void Move::OnImility(PointsManager* manager) {
    // Sets the figure to the node's transform at once, in place of the walk.
    manager->SetTransformTo(transform());
    manager->StopSound();
}

void Move::OnInit(PointsManager* manager) {
    if (manager->targetAnim != nullptr) manager->targetAnim->AddClip(animClip);
    move = true;
}

void Move::OnWholeEnd(PointsManager* manager) {
    if (removeClipAtLast && manager->targetAnim != nullptr) manager->targetAnim->RemoveClip(animClip);
}
