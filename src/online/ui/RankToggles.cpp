/*
 * Connects three tab buttons to the leaderboard screen. Awake hooks each tab's button, and a press
 * first highlights the tab and then asks RankScreen to change the list. RankScreen calls Highlight
 * itself when it opens, since no tab was pressed then.
 */
#include "online/ui/RankToggles.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "online/ui/RankScreen.h"
#include "online/ui/TopRunToggle.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<RankToggles>("RankToggles")
        .Field("rankScreen", &RankToggles::rankScreen)
        .Field("globalToggle", &RankToggles::globalToggle)
        .Field("vipToggle", &RankToggles::vipToggle)
        .Field("friendToggle", &RankToggles::friendToggle);
    return true;
}();

// The handler is replaced under its key, so hooking twice still gives one call per press; a tab
// without a button is skipped.
template <class F>
void OnTap(TopRunToggle* tab, const void* key, F&& f) {
    if (tab == nullptr) return;
    if (auto* button = tab->gameObject()->GetComponent<engine::ui::Button>()) {
        button->onClick.Remove(key);
        button->onClick.Add(key, std::forward<F>(f));
    }
}

}  // namespace

void RankToggles::Awake() {
    OnTap(globalToggle, this, [this] { Global(); });
    OnTap(vipToggle, this, [this] { Vip(); });
    OnTap(friendToggle, this, [this] { Friend(); });
}

// Each tab compares the type with its own, so one turns on and the others off. It changes the look
// alone and does not call the screen, so RankScreen can use it without being called back.
void RankToggles::Highlight(int type) {
    if (globalToggle != nullptr) globalToggle->Toggle(type == RankScreen::kGlobal);
    if (vipToggle != nullptr) vipToggle->Toggle(type == RankScreen::kVip);
    if (friendToggle != nullptr) friendToggle->Toggle(type == RankScreen::kFriends);
}

void RankToggles::Global() {
    // ChangeState does not touch the tabs, so each handler has to make both calls.
    Highlight(RankScreen::kGlobal);
    if (rankScreen != nullptr) rankScreen->ChangeState(RankScreen::kGlobal);
}

void RankToggles::Vip() {
    Highlight(RankScreen::kVip);
    if (rankScreen != nullptr) rankScreen->ChangeState(RankScreen::kVip);
}

void RankToggles::Friend() {
    Highlight(RankScreen::kFriends);
    if (rankScreen != nullptr) rankScreen->ChangeState(RankScreen::kFriends);
}
