/*
 * Plays an optional clip when the node starts and sends the manager to the next point on the first
 * update. OnInit adds the clip to the walker's animator beforehand, because OnStart plays it by
 * name alone. OnWholeEnd removes it again if removeClipAtLast is set.
 */
#include "ui/screens/waypoints/WaitUntil.h"

#include "engine/anim/AnimationClip.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<WaitUntil>("WaitUntil")
        .Custom("idelClip",
                [](WaitUntil& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadClip(v, p.idelClip, ctx);
                })
        .Field("removeClipAtLast", &WaitUntil::removeClipAtLast);
    return true;
}();

}  // namespace

void WaitUntil::OnStart(PointsManager* manager) {
    if (idelClip && manager->targetAnim != nullptr) manager->targetAnim->Play(idelClip->name());
}

bool WaitUntil::OnUpdate(PointsManager* manager) {
    // No condition is tested here, so the node never holds the walker for the clip's length.
    manager->GoToNextPoint();
    return false;
}

void WaitUntil::OnInit(PointsManager* manager) {
    if (manager->targetAnim != nullptr) manager->targetAnim->AddClip(idelClip);
}

void WaitUntil::OnWholeEnd(PointsManager* manager) {
    if (removeClipAtLast && manager->targetAnim != nullptr) manager->targetAnim->RemoveClip(idelClip);
}
