/*
 * Fires a hook once per visit to an animator state: entering the state arms it, and the first
 * update at or past the threshold calls the hook and disarms it. The factory registered here at
 * static initialisation builds the behaviour by name from its JSON settings.
 */
#include "ui/framework/UIAnimatorEnterBehaviour.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace {
const bool registered = [] {
    engine::AnimatorController::RegisterBehaviour(
        "UIAnimatorEnterBehaviour", [](const nlohmann::ordered_json& s) {
            auto b = std::make_unique<UIAnimatorEnterBehaviour>();
            // A missing or non-numeric value leaves the default of 0.6 in place.
            if (auto it = s.find("normalizedTime"); it != s.end() && it->is_number())
                b->normalizedTime = it->get<float>();
            return std::unique_ptr<engine::StateMachineBehaviour>(std::move(b));
        });
    return true;
}();
}  // namespace

void UIAnimatorEnterBehaviour::OnStateEnter(engine::Animator* /*animator*/,
                                            const engine::AnimatorStateInfo& /*stateInfo*/,
                                            int /*layerIndex*/) {
    // Re-armed on every entry: a cached screen shown again starts its children again.
    update = false;
}

void UIAnimatorEnterBehaviour::OnStateUpdate(engine::Animator* /*animator*/,
                                             const engine::AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    // With a threshold of 0.6, an update at 0.59 returns, one at 0.62 fires, and later ones stop
    // at the flag.
    if (update || stateInfo.normalizedTime < normalizedTime) return;
    update = true;
    if (onStateUpdate) onStateUpdate();
}
