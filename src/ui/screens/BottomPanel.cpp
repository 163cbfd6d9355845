/*
 * Turns a menu screen's name into a tab number and passes it to the bar in the scene. The bar is
 * looked up on each call and skipped when there is none.
 */
#include "ui/screens/BottomPanel.h"

#include <array>
#include <string_view>

#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/BottomManager.h"

namespace {

// The index is the tab id that BottomManager::To expects, so "FrontUI" must stay at 2, the main
// tab.
constexpr std::array<std::string_view, 5> kTabScreens{"ChestScreen", "CharacterScreen", "FrontUI",
                                                      "DecorateScreen", "HelmScreen"};

const bool registered = [] {
    engine::ComponentRegistry::Register<BottomPanel>("BottomPanel").RequireTransform("RectTransform");
    return true;
}();

}  // namespace

void BottomPanel::OnButtonClick(const std::string& screenName) {
    for (size_t id = 0; id < kTabScreens.size(); ++id) {
        if (kTabScreens[id] != screenName) continue;
        // Recorded even when no bar exists to move.
        currentItem = screenName;
        if (BottomManager* bar = BottomManager::Instance()) bar->To(static_cast<int>(id));
        return;
    }
}

void BottomPanel::Init() {
    UIBaseScreen::Init();
    if (BottomManager* bar = BottomManager::Instance()) bar->Init();
}

engine::Routine BottomPanel::AfterShow() {
    co_await engine::NextFrame();
    if (BottomManager* bar = BottomManager::Instance()) bar->RefreshGuild();
}
