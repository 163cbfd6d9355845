/*
 * Plays one random clip after another, with no call that leaves the point. Awake gathers the clip
 * names, OnInit adds the clips to the animation, and PlayRandom draws by name whenever the current
 * clip's time runs out in OnUpdate. When nothing can play, nothingToPlay_ stops further draws
 * until OnStart clears it.
 */
#include "ui/screens/waypoints/IdelLoopRandomAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/screens/waypoints/PointAnimationCtrl.h"
#include "ui/screens/waypoints/PointFields.h"
#include "ui/screens/waypoints/PointsManager.h"

namespace {

const bool registered = [] {
    PointFields::RegisterPoint<IdelLoopRandomAnimation>("IdelLoopRandomAnimation")
        .Custom("randomClip",
                [](IdelLoopRandomAnimation& p, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    return PointFields::ReadClips(v, p.randomClip, ctx);
                })
        .Field("removeClipAtLast", &IdelLoopRandomAnimation::removeClipAtLast);
    return true;
}();

}  // namespace

void IdelLoopRandomAnimation::Awake() {
    randomClipName.clear();
    // A null clip leaves an empty name, which PlayRandom passes over.
    for (const auto& c : randomClip)
        randomClipName.push_back(c ? c->name() : std::string());
}

void IdelLoopRandomAnimation::OnStart(PointsManager* manager) {
    nothingToPlay_ = false;
    // `clip` is kept from an earlier stay, so the first draw here avoids that clip too.
    PlayRandom(manager);
}

bool IdelLoopRandomAnimation::OnUpdate(PointsManager* manager) {
    if (nothingToPlay_) return false;
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) PlayRandom(manager);
    return false;
}

void IdelLoopRandomAnimation::PlayRandom(PointsManager* manager) {
    const int n = static_cast<int>(randomClipName.size());
    PointAnimationCtrl* anim = manager->targetAnim;
    if (n == 0 || anim == nullptr) {
        nothingToPlay_ = true;
        return;
    }
    int index = PointsManager::FiguresRandom().Range(0, n);
    // Drawing the current clip moves on to its neighbour: of 3 clips, drawing 1 while 1 is current
    // starts at 2, and the search below then runs 2, 0, 1.
    if (n > 1 && randomClipName[static_cast<size_t>(index)] == clip) index = (index + 1) % n;
    // Each clip is tried once from the draw on: a node whose clips are all missing must not draw forever.
    for (int tried = 0; tried < n; ++tried) {
        const int i = (index + tried) % n;
        const std::string& name = randomClipName[static_cast<size_t>(i)];
        // Needed even after the shift above, as the search wraps round to the current clip. With a
        // single clip the test is off, so that one may repeat.
        if (n > 1 && name == clip) continue;
        if (name.empty() || !anim->Has(name)) continue;
        clip = name;
        anim->Play(name);
        engine::AnimationState* state = anim->Item(name);
        // Without a state the time is 0, so the next update draws again.
        time = state != nullptr ? state->length() : 0.0f;
        return;
    }
    if (!clip.empty() && anim->Has(clip)) {
        // Only the clip playing now is loaded: it plays again.
        anim->Play(clip);
        engine::AnimationState* state = anim->Item(clip);
        time = state != nullptr ? state->length() : 0.0f;
        return;
    }
    engine::Debug::LogWarning("No clip of the random idle on '" + gameObject()->name() +
                              "' is in the figure's animation; it plays nothing");
    // Keeps the warning from being logged on every update.
    nothingToPlay_ = true;
}

void IdelLoopRandomAnimation::OnInit(PointsManager* manager) {
    if (!manager->HasAnimation()) return;
    for (const auto& c : randomClip)
        manager->targetAnim->AddClip(c);
}

void IdelLoopRandomAnimation::OnWholeEnd(PointsManager* manager) {
    if (!removeClipAtLast || manager->targetAnim == nullptr) return;
    for (const auto& c : randomClip)
        manager->targetAnim->RemoveClip(c);
}
