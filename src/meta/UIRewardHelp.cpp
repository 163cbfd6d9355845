#include "meta/UIRewardHelp.h"

#include <string>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<UIRewardHelp>("UIRewardHelp")
        .RequireTransform("RectTransform")
        .Field("Icon", &UIRewardHelp::Icon)
        .Field("Number", &UIRewardHelp::Number);
    return true;
}();

}  // namespace

void UIRewardHelp::RefreshUI(const Reward& shown) {
    reward = shown;
    hasReward = true;
    // comes with RewardTemplate: the kind's icon sprite and the amount's colour from the templates.
    if (Number != nullptr) Number->SetText("x " + std::to_string(shown.number));
}
