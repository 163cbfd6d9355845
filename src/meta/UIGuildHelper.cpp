#include "meta/UIGuildHelper.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIGuildHelper>("UIGuildHelper").RequireTransform("RectTransform");
    return true;
}();
}  // namespace

bool UIGuildHelper::CheckGuilding(int newGuild, int newIndex) {
    if (isUsing) return true;
    guild = newGuild;
    index = newIndex;
    return false;
}

void UIGuildHelper::Show() {
    isUsing = true;
    UIBaseScreen::Show();
    // The hole over the target, the finger and the speech of the step come with UIGuildBG.
}

void UIGuildHelper::Hide() {
    isUsing = false;
    UIBaseScreen::Hide();
}
