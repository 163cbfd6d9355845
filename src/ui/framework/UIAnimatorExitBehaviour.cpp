/*
 * Passes the end of an animator state on to a callback, and registers the factory that builds the
 * behaviour by name; the JSON settings are ignored.
 */
#include "ui/framework/UIAnimatorExitBehaviour.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace {
const bool registered = [] {
    engine::AnimatorController::RegisterBehaviour("UIAnimatorExitBehaviour",
                                                  [](const nlohmann::ordered_json&) {
                                                      return std::unique_ptr<engine::StateMachineBehaviour>(
                                                          std::make_unique<UIAnimatorExitBehaviour>());
                                                  });
    return true;
}();
}  // namespace

void UIAnimatorExitBehaviour::OnStateExit(engine::Animator* /*animator*/,
                                          const engine::AnimatorStateInfo& /*stateInfo*/,
                                          int /*layerIndex*/) {
    if (!onStateExit) return;
    // Running a local copy keeps the callable alive even if onStateExit is reassigned or destroyed
    // during the call.
    const std::function<void()> call = onStateExit;  // the call may hide the screen and reset the animator
    call();
}
