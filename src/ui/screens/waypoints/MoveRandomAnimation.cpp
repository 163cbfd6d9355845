/*
 * Plays one clip drawn at random from the node's list and lets the motion of the model's reference
 * bone carry the walker. OnStart records where the walker stands and how long the clip lasts;
 * OnUpdate copies the bone's offset onto the walker until that time runs out. The bone is put back
 * to zero when the node ends or is skipped.
 */
#include "ui/screens/waypoints/MoveRandomAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<MoveRandomAnimation>("MoveRandomAnimation")
        .Custom("clipNames",
                [](MoveRandomAnimation& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadClips(v, p.clipNames, ctx);
                })
        .Field("removeClipAtLast", &MoveRandomAnimation::removeClipAtLast);
    return true;
}();

void ResetBone(PointsManager* manager) {
    if (engine::Transform* bone = manager->Refrence()) bone->SetLocalPosition(engine::Vector3::zero());
}

}  // namespace

// With an empty list or a null entry drawn, `time` stays 0, so the first OnUpdate already goes on
// to the next node.
void MoveRandomAnimation::OnStart(PointsManager* manager) {
    initPos = manager->trans->position();
    time = 0.0f;
    clip.clear();
    if (clipNames.empty()) return;
    const auto& chosen = clipNames[static_cast<size_t>(
        PointsManager::FiguresRandom().Range(0, static_cast<int>(clipNames.size())))];
    if (!chosen) return;
    clip = chosen->name();
    time = chosen->length();
    if (manager->targetAnim != nullptr) manager->targetAnim->CrossFade(clip, 0.2f);
}

bool MoveRandomAnimation::OnUpdate(PointsManager* manager) {
    if (engine::Transform* bone = manager->Refrence()) {
        // The offset is added to the fixed start, not to the last position: start (5, 0, 0) and
        // bone (0, 0, 2) give (5, 0, 2).
        manager->trans->SetPosition(initPos + bone->localPosition());
        bone->SetRotation(manager->trans->rotation());
    }
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) {
        manager->GoToNextPoint();
        return false;
    }
    // True with `velocity` left at zero makes PointsManager::Update turn the walker toward this
    // node's rotation.
    return true;
}

void MoveRandomAnimation::OnEnd(PointsManager* manager) {
    ResetBone(manager);
}

void MoveRandomAnimation::OnImility(PointsManager* manager) {
    ResetBone(manager);
}

void MoveRandomAnimation::OnInit(PointsManager* manager) {
    if (manager->targetAnim != nullptr)
        for (const auto& c : clipNames)
            manager->targetAnim->AddClip(c);
    // Keeps SetPointStart from jumping the walker to the node before OnStart records `initPos`.
    move = true;
}

void MoveRandomAnimation::OnWholeEnd(PointsManager* manager) {
    if (!removeClipAtLast || manager->targetAnim == nullptr) return;
    for (const auto& c : clipNames)
        manager->targetAnim->RemoveClip(c);
}
