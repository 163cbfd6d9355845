/*
 * Holds the figure at a point with an idle clip for a random time between minInterval and
 * maxInterval. OnInit adds the clip to the animation, OnStart plays it by name, OnUpdate counts
 * down and moves on, and OnWholeEnd can take the clip out again.
 */
#include "ui/screens/waypoints/Idel.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<Idel>("Idel")
        .Custom("idelClip",
                [](Idel& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadClip(v, p.idelClip, ctx);
                })
        .Field("minInterval", &Idel::minInterval)
        .Field("maxInterval", &Idel::maxInterval)
        .Field("removeClipAtLast", &Idel::removeClipAtLast);
    return true;
}();

}  // namespace

void Idel::OnStart(PointsManager* manager) {
    time = PointsManager::FiguresRandom().Range(minInterval, maxInterval);
    // Without a clip or an animation only the playing is skipped; the wait still runs and the path
    // goes on.
    if (idelClip && manager->targetAnim != nullptr) manager->targetAnim->Play(idelClip->name());
}

bool Idel::OnUpdate(PointsManager* manager) {
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) manager->GoToNextPoint();
    return false;
}

void Idel::OnInit(PointsManager* manager) {
    if (manager->targetAnim != nullptr) manager->targetAnim->AddClip(idelClip);
}

void Idel::OnWholeEnd(PointsManager* manager) {
    if (removeClipAtLast && manager->targetAnim != nullptr) manager->targetAnim->RemoveClip(idelClip);
}
