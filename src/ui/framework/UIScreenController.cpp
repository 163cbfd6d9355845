/*
 * Runs the flow of the 2D screens and popups: screens live on a stack of names, popups in a queue
 * whose front is the current one, and both are instantiated from templates on demand and cached by
 * name. Opening a new screen first hides the old top, and the stack changes in that screen's
 * Closed callback. A popup leaves the queue before it hides, and PopupClosed then returns focus or
 * brings up the next one. _popupActive stays set from showing to that callback and makes
 * QueuePopup only add to the line.
 */
#include "ui/framework/UIScreenController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "character/CharacterModel.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "decoration/DialogueDatas.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "meta/CelebrationReward.h"
#include "meta/CelebrationRewardManager.h"
#include "meta/TasksManager.h"
#include "meta/UIGuildHelper.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/LoadScene.h"
#include "run/RaceManager.h"
#include "sdk/AdStrategy.h"
#include "shop/InAppManager.h"
#include "shop/TrialManager.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UIModelController.h"
#include "ui/screens/BottomPanel.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/widgets/UICameraScreenClipping.h"

engine::Event<> UIScreenController::OnApplicationResumed;
engine::Event<const std::string&> UIScreenController::OnNavigateToScreen;

namespace {

// Shared by Instance and Awake: whichever runs first fills it, and later controllers do not
// replace it while it is set.
engine::Ref<UIScreenController> registered;

constexpr const char* kPopupFolder = "Prefabs/UGUI/Popups/";
constexpr const char* kScreenFolder = "Prefabs/UGUI/Screens/";

// The highest (or lowest) sorting order among the canvases under a popup, inactive ones included.
int SortingBound(const UIBaseScreen* screen, bool highest, bool& any) {
    int bound = 0;
    any = false;
    for (const engine::ui::Canvas* canvas :
         screen->gameObject()->GetComponentsInChildren<engine::ui::Canvas>(true)) {
        const int order = canvas->sortingOrder();
        // The first canvas is taken whatever its value, so the starting 0 does not compete: orders
        // 5 and 9 give a lowest of 5. With no canvas the result is 0 and any stays false, which
        // callers must check.
        if (!any || (highest ? order > bound : order < bound)) bound = order;
        any = true;
    }
    return bound;
}

}  // namespace

UIScreenController* UIScreenController::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<UIScreenController>(true);
    return registered.Get();
}

bool UIScreenController::isInstanced() {
    return Instance() != nullptr;
}

void UIScreenController::Awake() {
    if (!registered) registered = this;
    _gameIsFocused = true;
    for (size_t i = 0; i < _screenNamesWithTopBottom.size() && i < _topBottomDepth.size(); ++i)
        _screenNamesWithTopBottomDepth[_screenNamesWithTopBottom[i]] = _topBottomDepth[i];
    // Too few depths end the set-up here: no event is subscribed, _subscribed is not set, and
    // mainCamera and bannerHeight are not worked out. OnDestroy relies on that flag to remove only
    // what was added.
    if (_topBottomDepth.size() < _screenNamesWithTopBottom.size()) return;
    Game::OnGameStarted.Add(this, &UIScreenController::OnGameStarted);
    if (Game* game = Game::Instance())
        game->OnStageMenuSequence.Add(this, &UIScreenController::OnStageMenuSequence);
    _subscribed = true;
    if (!mainCamera) mainCamera = engine::Camera::main();
    curDeviceType = DeviceType::Android;
    // A missing canvas or a scale factor of 0 or less counts as 1, which keeps the division below
    // valid. At 320 dpi and a factor of 2 the height is 320 / 160 * 65 / 2 = 65.
    const float scale =
        screenCanvas != nullptr && screenCanvas->scaleFactor() > 0.0f ? screenCanvas->scaleFactor() : 1.0f;
    bannerHeight = engine::ui::UIScreen::dpi() / 160.0f * 65.0f / scale;
}

void UIScreenController::OnDestroy() {
    if (!_subscribed) return;
    Game::OnGameStarted.Remove(this, &UIScreenController::OnGameStarted);
    if (Game* game = Game::Instance())
        game->OnStageMenuSequence.Remove(this, &UIScreenController::OnStageMenuSequence);
}

void UIScreenController::Start() {
    if (LoadMenuOnStart) StartRoutine(StartUpScreen());
    GameDataInfo::Instance().BragCompleted();
}

void UIScreenController::OnGameStarted() {
    if (Camera3D != nullptr) Camera3D->SetActive(false);
}

void UIScreenController::OnStageMenuSequence() {
    if (Camera3D != nullptr) Camera3D->SetActive(true);
}

engine::Routine UIScreenController::StartUpScreen() {
    while (!LoadScene::finished)
        co_await engine::NextFrame();
    // The cover screen, when the game has one, makes the story-or-menu choice on its tap.
    if (engine::Resources::Exists(std::string(kScreenFolder) + "CoverUI")) {
        _ActivateScreen("CoverUI");
    } else if (!GameDataInfo::Instance().dialogueCompleted() &&
               engine::Resources::Exists(std::string(kScreenFolder) + "StoryPanel")) {
        // A new player's story panel comes with the dialogue; until its screen exists the front screen shows.
        Dialogue::DialogueDatas::Instance().Load();
        _ActivateScreen("StoryPanel");
    } else {
        _ActivateScreen("FrontUI");
    }
    co_await engine::NextFrame();
}

void UIScreenController::ShowMainMenu() {
    StartRoutine(StartUpScreen());
}

// ---------------------------------------------------------------------------------------------------
// Loading

UIBaseScreen* UIScreenController::_LoadScreenToCache(const std::string& screenName, bool isPopup) {
    // The cache is not consulted here, so a second load of the same name replaces the cached
    // entry; _ActivateScreen and _ActivateNextPopup look in the cache first.
    const std::string folder = isPopup ? kPopupFolder : kScreenFolder;
    engine::GameObject* tpl = nullptr;
    // A template with the suffix wins over the plain one. The plain path is tried when the suffix
    // is empty, the variant does not exist or its load gives null.
    const std::string variant = folder + screenName + uiPrefabNameSuffix;
    if (!uiPrefabNameSuffix.empty() && engine::Resources::Exists(variant))
        tpl = engine::Resources::LoadTemplate(variant);
    if (tpl == nullptr && (!isPopup || engine::Resources::Exists(folder + screenName)))
        tpl = engine::Resources::LoadTemplate(folder + screenName);
    if (tpl == nullptr) {
        // A popup is an offer on top of a screen, and some are queued by rules before their content
        // exists: the queue skips it and the player loses nothing. A missing screen is broken content.
        if (isPopup)
            engine::Debug::Log("No popup template \"" + folder + screenName + "\"; it is skipped");
        else
            engine::Debug::LogError("No screen template \"" + folder + screenName + "\"; it is not opened");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(tpl, isPopup ? popupAnchor : screenAnchor);
    go->SetName(screenName);
    auto* screen = go->GetComponent<UIBaseScreen>();
    if (screen == nullptr) {
        engine::Debug::LogError("Screen template \"" + folder + screenName + "\" has no screen component");
        engine::Object::Destroy(go);
        return nullptr;
    }
    screen->screenName = screenName;
    // The entry goes into the cache before Init, so code that Init reaches can already find the
    // screen by name.
    _cachedScreens[screenName] = screen;
    screen->Init();
    // Created hidden: only Show makes it visible.
    if (!screen->isActive()) go->SetActive(false);
    return screen;
}

UIBaseScreen* UIScreenController::_LoadPanel(const std::string& name, engine::Transform* anchor) {
    // Panels are made once: later calls return the cached one, whatever anchor they pass. They use
    // the screen folder without the suffix variant, and loading one does not touch the screen
    // stack.
    if (UIBaseScreen* cached = GetScreenFromCache(name)) return cached;
    engine::GameObject* tpl = engine::Resources::LoadTemplate(std::string(kScreenFolder) + name);
    if (tpl == nullptr) {
        engine::Debug::LogError("No panel template \"" + std::string(kScreenFolder) + name + "\"");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(tpl, anchor);
    go->SetName(name);
    auto* panel = go->GetComponent<UIBaseScreen>();
    if (panel == nullptr) {
        engine::Debug::LogError("Panel template \"" + name + "\" has no screen component");
        engine::Object::Destroy(go);
        return nullptr;
    }
    panel->screenName = name;
    _cachedScreens[name] = panel;
    panel->Init();
    if (!panel->isActive()) go->SetActive(false);
    return panel;
}

UIBaseScreen* UIScreenController::GetScreenFromCache(const std::string& screenName) const {
    auto it = _cachedScreens.find(screenName);
    // Null stands for a name that was never loaded or was taken out of the cache, so callers need
    // just one check.
    return it == _cachedScreens.end() ? nullptr : it->second.Get();
}

UIBaseScreen* UIScreenController::Preloading(const std::string& screenName, bool isPopup) {
    UIBaseScreen* screen = _LoadScreenToCache(screenName, isPopup);
    if (screen != nullptr) screen->Hide();
    return screen;
}

// ---------------------------------------------------------------------------------------------------
// Screens

std::string UIScreenController::GetTopScreenName() const {
    return _screenStack.empty() ? std::string() : _screenStack.back();
}

void UIScreenController::PushScreen(const std::string& screenOverride) {
    if (screenOverride.empty() || screenOverride == GetTopScreenName()) return;
    if (screenOverride == "FrontUI") {
        const std::string top = GetTopScreenName();
        // Leaving a game-over screen also needs the run reset, which the routine does over the
        // next frames; FrontUI itself is opened below without waiting for it.
        if (top == "EndlessGameoverUI" || top == "MatchGameoverUI") StartRoutine(GoToMainMenuFromGame_C());
    }
    if (screenOverride == "PauseUI") {
        Game* game = Game::Instance();
        if (game == nullptr || game->IsDead()) return;
    }
    _ActivateScreen(screenOverride);
}

UIBaseScreen* UIScreenController::_ActivateScreen(const std::string& screenName) {
    // Three cases follow. A name not on the stack is added above the old top; the name already on
    // top is just shown again; a name further down is taken out with what lies above it and put
    // back as the top.
    bool newToStack = true;
    bool replacesTop = false;
    if (GetScreenFromCache(screenName) != nullptr && !_screenStack.empty()) {
        auto found = std::find(_screenStack.rbegin(), _screenStack.rend(), screenName);
        if (found != _screenStack.rend()) {
            // Turns the distance from the back into an index from the front: in a stack of 3, a
            // distance of 1 gives 3 - 1 - 1 = 1. Searching from the back finds the latest entry if
            // a name occurs twice.
            const auto i =
                static_cast<std::ptrdiff_t>(_screenStack.size()) - 1 - (found - _screenStack.rbegin());
            const auto top = static_cast<std::ptrdiff_t>(_screenStack.size()) - 1;
            if (i < top) {
                // Going back to a stacked screen drops it and everything above it but the top, which
                // leaves once it has hidden: returning from the pause screen must not grow the stack.
                _screenStack.erase(_screenStack.begin() + i, _screenStack.begin() + top);
                // With FrontUI, IngameUI, PauseUI and a return to IngameUI, the erase leaves
                // FrontUI, PauseUI; the step below then pops PauseUI and pushes IngameUI, giving
                // FrontUI, IngameUI.
                replacesTop = true;
            }
            newToStack = false;
        }
    }
    UIBaseScreen* screen = GetScreenFromCache(screenName);
    if (screen == nullptr) screen = _LoadScreenToCache(screenName, false);
    if (screen == nullptr) return nullptr;

    if (!newToStack && !replacesTop) {
        _ShowScreen(screenName, screen);
    } else if (!_screenStack.empty()) {
        const std::string oldTop = _screenStack.back();
        // The step may run later, after the old top has hidden, so it holds a Ref and tests it
        // again rather than keep the raw pointer.
        engine::Ref<UIBaseScreen> shown = screen;
        auto step = [this, screenName, shown, oldTop, replacesTop] {
            // The top is popped only if it is still the one being left; another change of the
            // stack in the meantime must not lose an entry.
            if (replacesTop && !_screenStack.empty() && _screenStack.back() == oldTop)
                _screenStack.pop_back();
            _screenStack.push_back(screenName);
            if (UIBaseScreen* s = shown.Get()) _ShowScreen(screenName, s);
        };
        if (UIBaseScreen* topScreen = GetScreenFromCache(oldTop)) {
            // Closed must be set before TryHide, so that the callback is in place when the hide
            // ends. Until it runs, GetTopScreenName still gives the old screen.
            topScreen->Closed = step;
            topScreen->TryHide();
        } else {
            step();
        }
    } else {
        _screenStack.push_back(screenName);
        _ShowScreen(screenName, screen);
    }
    if (screenName == "EndlessGameoverUI") RunGameOverChain(screen);
    return screen;
}

void UIScreenController::RunGameOverChain(UIBaseScreen* screen) {
    auto* gameOver = dynamic_cast<GameOverScreen*>(screen);
    if (gameOver == nullptr) return;
    // SetupAfterChest has to come after the popups. With a high score only, _RemovePopup calls it
    // when HighScorePopup goes; with blocks, when JigsawPopup goes, high score or not; with
    // neither it is called here at once.
    gameOver->SetupBeforeChest();
    const bool highScore = CelebrationRewardManager::highestScoreReward != nullptr;
    if (highScore) QueuePopup("HighScorePopup");
    if (GameStats::Instance().GetBlockStatusNum() >= 1) {
        QueuePopup("JigsawPopup");
    } else if (!highScore) {
        gameOver->SetupAfterChest();
    }
}

void UIScreenController::SetupAfterChestOnTop() {
    if (auto* gameOver = dynamic_cast<GameOverScreen*>(GetScreenFromCache("EndlessGameoverUI")))
        gameOver->SetupAfterChest();
}

void UIScreenController::_ShowScreen(const std::string& screenName, UIBaseScreen* screen) {
    // The list names the exceptions: a screen that is not in it gets the background.
    const bool background =
        std::find(_screenNamesWithoutBackground.begin(), _screenNamesWithoutBackground.end(), screenName) ==
        _screenNamesWithoutBackground.end();
    _SetBackground(background);
    _SetTopBottom(screenName);
    screen->Show();
    OnChangedScreen.Invoke(screenName);
    OnNavigateToScreen.Invoke(screenName);
    ScreenDidChange(screenName);
}

void UIScreenController::ScreenDidChange(const std::string& screenName) {
    // Every screen but IngameUI hides the message label. The save that follows makes each screen
    // change a point where changed profile data is stored.
    if (screenName != "IngameUI" && messageHelper != nullptr) messageHelper->DisableShowLabel();
    GameDataInfo::Instance().SaveIfDirty();
}

void UIScreenController::_SetBackground(bool state) {
    if (state) {
        if (UIBaseScreen* panel = _LoadPanel("NotebookPanel", backgroundAnchor)) panel->Show();
    } else if (UIBaseScreen* panel = GetScreenFromCache("NotebookPanel")) {
        panel->Hide();
    }
}

void UIScreenController::_SetTopBottom(const std::string& item) {
    const bool withBars = std::find(_screenNamesWithTopBottom.begin(), _screenNamesWithTopBottom.end(),
                                    item) != _screenNamesWithTopBottom.end();
    if (withBars) {
        UIBaseScreen* top = _LoadPanel("TopPanel", topBottomAnchor);
        if (top != nullptr) top->Show();
        UIBaseScreen* bottom = _LoadPanel("BottomPanel", topBottomAnchor);
        if (bottom != nullptr) bottom->Show();
        // The bars share one canvas, whose order is set per screen. A screen without a depth
        // leaves the order that the previous one set.
        auto depth = _screenNamesWithTopBottomDepth.find(item);
        if (depth != _screenNamesWithTopBottomDepth.end() && topBottomCanvas != nullptr)
            topBottomCanvas->SetSortingOrder(depth->second);
        if (auto* panel = dynamic_cast<BottomPanel*>(bottom)) panel->OnButtonClick(item);
        return;
    }
    for (const char* name : {"TopPanel", "BottomPanel"})
        if (UIBaseScreen* bar = GetScreenFromCache(name)) bar->Hide();
}

void UIScreenController::BackToPrevious() {
    if (_screenStack.size() < 2) {
        engine::Debug::LogError("Tried to remove the only screen in the stack. You dun goofed.");
        return;
    }
    const std::string old = _screenStack.back();
    _screenStack.pop_back();
    if (UIBaseScreen* screen = GetScreenFromCache(old)) screen->TryHide();
    const std::string top = _screenStack.back();
    // The lower screen is shown without waiting for the old one to hide, and neither
    // OnChangedScreen nor OnNavigateToScreen is raised here, unlike in _ShowScreen.
    if (UIBaseScreen* screen = GetScreenFromCache(top)) screen->Show();
    const bool background =
        std::find(_screenNamesWithoutBackground.begin(), _screenNamesWithoutBackground.end(), top) ==
        _screenNamesWithoutBackground.end();
    _SetBackground(background);
    _SetTopBottom(top);
    ScreenDidChange(top);
}

void UIScreenController::SwitchScreen(const std::string& screenName) {
    if (_screenStack.empty()) {
        // Nothing to switch from: open it as the first screen.
        _ActivateScreen(screenName);
        return;
    }
    // The old name is popped before the new one opens, so BackToPrevious cannot return to it: with
    // A, B on the stack, switching to C ends as A, C.
    const std::string old = _screenStack.back();
    _screenStack.pop_back();
    if (UIBaseScreen* screen = GetScreenFromCache(old)) screen->TryHide();
    _ActivateScreen(screenName);
}

void UIScreenController::GoToMainMenuFromGame() {
    StartRoutine(GoToMainMenuFromGame_C());
}

engine::Routine UIScreenController::GoToMainMenuFromGame_C() {
    if (Game* game = Game::Instance()) {
        // The run's state is cleared first: the trial ends, the test is reset and inRun goes false
        // before the menu starts. Pause is released last, on either way out.
        if (TrialManager* trials = TrialManager::Instance()) trials->End();
        game->ResetTest();
        TasksManager::Instance().inRun = false;
        // A race under way is cancelled by its manager, which returns to the top menu itself.
        RaceManager* race =
            game->IsInGame.Value() && game->IsInRaceGame() ? RaceManager::Instance() : nullptr;
        // Either the race manager or StartTopMenu leads to the menu, not both. StartTopMenu also
        // serves when a race is on but no manager exists.
        if (race != nullptr)
            race->HandleCancelRace();
        else
            game->StartTopMenu();
        game->TriggerPause(false);
    }
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    _ActivateScreen("FrontUI");
}

void UIScreenController::EndlessGameOverTriggered() {
    EndlessManager* endless = EndlessManager::Instance();
    if (endless != nullptr) endless->UM_OnSingleRunDuration();
    // At 1 the tutorial run's duration is reported and the value moves to 2, so the next run's end
    // does not report it again.
    if (PlayerPrefsDict::GetInt("UMOnTutorialSingleRun", 0) == 1) {
        if (endless != nullptr) endless->UM_OnTutorialSingleRunDuration();
        PlayerPrefsDict::SetInt("UMOnTutorialSingleRun", 2);
    }
    EndlessGameOver();
}

void UIScreenController::EndlessGameOver() {
    // A repeated trigger must not count the run twice, so nothing happens when the result screen
    // is already on top.
    if (GetTopScreenName() == "EndlessGameoverUI") return;
    GameDataInfo::Instance().RunCompleted();
    TasksManager::Instance().inRun = false;
    _ActivateScreen("EndlessGameoverUI");
}

void UIScreenController::RaceGameOverTriggered() {
    if (GetTopScreenName() == "MatchGameoverUI") return;
    TasksManager::Instance().inRun = false;
    _ActivateScreen("MatchGameoverUI");
}

void UIScreenController::SetGuild(bool state, int guild, int index) {
    if (state) {
        UIBaseScreen* panel = _LoadPanel("GuildPanel", overlayAnchor);
        if (panel == nullptr) return;
        // An overlay busy with a step keeps it.
        auto* helper = panel->gameObject()->GetComponent<UIGuildHelper>();
        if (helper == nullptr || !helper->CheckGuilding(guild, index)) panel->Show();
    } else if (UIBaseScreen* panel = GetScreenFromCache("GuildPanel")) {
        panel->Hide();
    }
}

void UIScreenController::SetMaskPanelState(bool isShow) {
    if (isShow) {
        if (UIBaseScreen* panel = GetScreenFromCache("MaskPanel")) {
            panel->Show();
        } else {
            _LoadPanel("MaskPanel", overlayAnchor);
        }
    } else if (UIBaseScreen* panel = GetScreenFromCache("MaskPanel")) {
        panel->Hide();
    }
}

// ---------------------------------------------------------------------------------------------------
// Popups

void UIScreenController::PushPopup(const std::string& name) {
    const std::string old = GetCurrentPopupName();
    if (old == name) return;
    // Measured before the new popup comes up. It stays -1 when there is no current popup or it has
    // no canvas, and then the sorting orders are left alone.
    int maxOld = -1;
    if (!old.empty()) {
        if (UIBaseScreen* oldScreen = GetScreenFromCache(old)) {
            bool any = false;
            const int bound = SortingBound(oldScreen, true, any);
            if (any) maxOld = bound;
        }
    }
    // The new popup goes to the front while the old one stays behind it in the queue, still open,
    // and becomes current again when the new one closes.
    _popupQueue.insert(_popupQueue.begin(), name);
    if (_popupQueue.size() == 1) {
        if (UIBaseScreen* top = GetScreenFromCache(GetTopScreenName())) top->LooseFocus();
    }
    _ActivateNextPopup(old);
    UIBaseScreen* pushed = GetScreenFromCache(name);
    if (pushed == nullptr || maxOld < 0) return;
    bool any = false;
    const int minNew = SortingBound(pushed, false, any);
    if (!any) return;
    // Lifts the whole popup so its lowest canvas is one above the old one's highest, keeping the
    // spacing within it: 12 against 5 gives 12 - 5 + 1 = 8, and 5 becomes 13.
    const int delta = maxOld - minNew + 1;
    if (delta < 0) return;
    for (engine::ui::Canvas* canvas : pushed->gameObject()->GetComponentsInChildren<engine::ui::Canvas>(true))
        canvas->SetSortingOrder(canvas->sortingOrder() + delta);
}

void UIScreenController::QueuePopup(const std::string& popupName) {
    QueuePopup(popupName, static_cast<int>(_popupQueue.size()));
}

void UIScreenController::QueuePopup(const std::string& popupName, int index) {
    if (messageHelper != nullptr) messageHelper->DisableShowLabel();
    if (index >= 0 && index < static_cast<int>(_popupQueue.size())) {
        _popupQueue.insert(_popupQueue.begin() + index, popupName);
    } else {
        _popupQueue.push_back(popupName);
    }
    // While a popup is up, the new one only waits; PopupClosed brings it up later.
    if (_popupActive) return;
    if (_popupQueue.size() == 1) {
        // The covered screen gives up focus when the first popup enters an empty queue;
        // PopupClosed returns it when the queue is empty again.
        if (UIBaseScreen* top = GetScreenFromCache(GetTopScreenName())) top->LooseFocus();
    }
    _ActivateNextPopup("");
}

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& popupName) {
    if (_popupQueue.empty()) {
        QueuePopup(popupName);
    } else {
        QueuePopup(popupName, 1);
    }
}

void UIScreenController::_ActivateNextPopup(const std::string& oldPopupName) {
    // Raised on each call, even when the queue is empty or the popup turns out to have no
    // template.
    OnPopupShown.Invoke();
    if (_popupQueue.empty()) {
        ActivateAnchors(true);
        return;
    }
    // Several popups can be open at once after PushPopup, and just the front one may have focus.
    for (size_t i = 0; i < _popupQueue.size(); ++i) {
        UIBaseScreen* screen = GetScreenFromCache(_popupQueue[i]);
        if (screen == nullptr || !screen->isActive()) continue;
        if (i == 0) {
            screen->GainFocus();
        } else {
            screen->LooseFocus();
        }
    }
    // The character and game-over anchors are hidden and the models' idling is stopped while a
    // popup is current; the call above with true brings them back once the queue is empty.
    ActivateAnchors(false);
    const std::string head = _popupQueue.front();
    UIBaseScreen* screen = GetScreenFromCache(head);
    if (screen == nullptr) screen = _LoadScreenToCache(head, true);
    if (screen == nullptr) {
        // A popup without a template can never show or close: it leaves the queue so that the ones
        // behind it, and the covered screen's input, are not held up.
        _popupQueue.erase(_popupQueue.begin());
        if (_popupQueue.empty()) {
            if (UIBaseScreen* top = GetScreenFromCache(GetTopScreenName())) top->GainFocus();
        }
        // Each skipped popup shortens the queue by one, so the recursion ends.
        _ActivateNextPopup(oldPopupName);
        return;
    }
    if (head == "HighScorePopup" && GetTopScreenName() == "EndlessGameoverUI")
        CelebrationRewardManager::canShowMultipleQueuedCelebrations = true;
    // A popup that is back at the front after the one above it closed is still open and is not
    // shown again. As last sibling, a fresh one draws over the others.
    if (!screen->isActive()) {
        screen->transform()->SetAsLastSibling();
        if (!oldPopupName.empty()) screen->parentScreen = oldPopupName;
        screen->Show();
    }
    _popupActive = true;
    _shownPopup = head;
    OnChangedScreen.Invoke(head);
}

void UIScreenController::ClosePopup(const std::string& /*screenName*/) {
    // The argument is ignored: the empty name makes _RemovePopup take the front popup.
    _RemovePopup("");
}

void UIScreenController::CloseActivePopup(const std::string& popup) {
    if (IsPopupAlreadyQueued(popup)) _RemovePopup(popup);
}

void UIScreenController::CloseAllPopups() {
    // A copy is walked because _RemovePopup edits the queue. The check skips names that left it
    // meanwhile, and popups queued during the loop are not in the copy.
    const std::vector<std::string> queued = _popupQueue;
    for (const std::string& name : queued) {
        if (IsPopupAlreadyQueued(name)) _RemovePopup(name);
    }
}

void UIScreenController::_RemovePopup(const std::string& screenName) {
    if (_popupQueue.empty()) return;
    std::string name = screenName;
    if (name.empty()) {
        name = _popupQueue.front();
        // The popup leaves the queue before it hides, so GetCurrentPopupName already names the
        // next one while _popupActive is still true.
        _popupQueue.erase(_popupQueue.begin());
        if (name.empty()) return;
    } else {
        auto it = std::find(_popupQueue.begin(), _popupQueue.end(), name);
        if (it == _popupQueue.end()) return;
        _popupQueue.erase(it);
    }
    UIBaseScreen* popup = GetScreenFromCache(name);
    if (popup == nullptr || !popup->isActive()) {
        // The showing popup that hid itself has nothing left to hide, but its close is reported, so
        // the input it held and the popups behind it are let go. A queued popup that never showed
        // only leaves the queue.
        if (_popupActive && name == _shownPopup) PopupClosed(name);
        return;
    }
    // Set before TryHide so a hide that ends at once is reported too. The name is captured by
    // value, as the cache entry may be gone by then.
    popup->Closed = [this, name] { PopupClosed(name); };
    popup->parentScreen.clear();
    // Such a popup is dropped from the cache first, so the next opening loads a fresh copy rather
    // than finding one on its way out.
    if (popup->destroyWhenHide) _cachedScreens.erase(name);
    popup->TryHide();
    if (name == "HighScorePopup" && GetTopScreenName() == "EndlessGameoverUI" &&
        GameStats::Instance().GetBlockStatusNum() <= 0)
        SetupAfterChestOnTop();
    if (name == "JigsawPopup" && GetTopScreenName() == "EndlessGameoverUI") SetupAfterChestOnTop();
}

void UIScreenController::PopupClosed(const std::string& screenName) {
    if (screenName == "CoinsUI_shop") {
        const GameDataInfo& profile = GameDataInfo::Instance();
        // The offer follows the shop only for a player who is not new, with showOnceCount 0, an
        // even openAppCountPerDay and a gift available. While _popupActive is still set,
        // QueuePopup just appends it.
        if (!profile.isNewPlayer() && InAppManager::instance()->showOnceCount == 0 &&
            profile.openAppCountPerDay() % 2 == 0 && InAppManager::CheckOnceGiftExist()) {
            if (AdStrategy* ads = AdStrategy::Instance()) ads->autoShowPopup = true;
            QueuePopup("DiscountPopup");
        }
    }
    // Listeners run while _popupActive is still set, so a popup they queue waits in line and is
    // picked up by _ActivateNextPopup below.
    OnPopupClosed.Invoke(screenName);
    _popupActive = false;
    if (_shownPopup == screenName) _shownPopup.clear();
    if (_popupQueue.empty()) {
        const std::string top = GetTopScreenName();
        if (UIBaseScreen* screen = GetScreenFromCache(top)) screen->GainFocus();
        OnChangedScreen.Invoke(top);
    }
    // The rest is set aside before the next popup is chosen, so none of them opens;
    // RequeueDelayedPopups puts them back.
    if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
    _ActivateNextPopup("");
    // Checked again after the activation, as popups without a template may have emptied the queue.
    // ignoreLastPopupClosed swallows one notification and resets itself; with no listeners it
    // stays set.
    if (_popupQueue.empty() && OnLastPopupClosed.HasListeners()) {
        if (ignoreLastPopupClosed) {
            ignoreLastPopupClosed = false;
        } else {
            OnLastPopupClosed.Invoke();
        }
    }
}

bool UIScreenController::IsPopupQueueEmpty() const {
    return _popupQueue.empty();
}

bool UIScreenController::isShowingPopup() const {
    // The second test covers the last popup while it hides: it has left the queue but Closed has
    // not run yet.
    return !_popupQueue.empty() || _popupActive;
}

std::string UIScreenController::GetCurrentPopupName() const {
    return _popupQueue.empty() ? std::string() : _popupQueue.front();
}

bool UIScreenController::IsPopupAlreadyQueued(const std::string& popupName) const {
    return std::find(_popupQueue.begin(), _popupQueue.end(), popupName) != _popupQueue.end();
}

void UIScreenController::SaveAndDelayPopups() {
    // The request is used up by one call. Popups go behind those already delayed, so their order
    // is kept.
    doSaveAndDelayRemainingPopups = false;
    _delayedPopups.insert(_delayedPopups.end(), _popupQueue.begin(), _popupQueue.end());
    _popupQueue.clear();
}

void UIScreenController::RequeueDelayedPopups() {
    // The list is taken out and cleared before the loop, so popups delayed again while it runs
    // land in the emptied list and are kept.
    const std::vector<std::string> delayed = std::move(_delayedPopups);
    _delayedPopups.clear();
    for (const std::string& name : delayed)
        QueuePopup(name);
}

void UIScreenController::ActivateAnchors(bool active) {
    _anchorsActive = active;
    UIModelController* models = UIModelController::Instance();
    if (models != nullptr) {
        if (models->CharacterAnchor != nullptr) models->CharacterAnchor->gameObject()->SetActive(active);
        if (models->GameOverAnchor != nullptr) models->GameOverAnchor->gameObject()->SetActive(active);
    }
    if (MenuElements3D == nullptr) return;
    // The race result screen is the exception: idling is not restarted there, as
    // ActivateRaceGameoverModels plays the clips for its models.
    const bool raceGameOver = active && GetTopScreenName() == "MatchGameoverUI";
    bool anyModel = false;
    for (CharacterModel* model : MenuElements3D->GetComponentsInChildren<CharacterModel>(true)) {
        anyModel = true;
        if (!active) {
            model->StopIdleAnimations();
        } else if (!raceGameOver) {
            model->StartIdleAnimations();
        }
    }
    // The race game-over models play their own clips on every cached model at once.
    if (raceGameOver && anyModel && models != nullptr) models->ActivateRaceGameoverModels();
}

void UIScreenController::QueueChest(bool queue) {
    // One CelebrationPopup at the front is enough: the unlock methods below add their reward to
    // the manager before they get here.
    if (GetCurrentPopupName() == "CelebrationPopup") return;
    if (queue || _popupQueue.empty()) {
        QueuePopup("CelebrationPopup");
    } else {
        PushPopup("CelebrationPopup");
    }
}

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex,
                                                         bool popup, bool queueChest) {
    AddUnlockForCharacterToReward(ctype, themeIndex);
    if (popup) QueueChest(queueChest);
}

void UIScreenController::ShowUnlockAnimationForHelmet(Helmets::HelmType helmType,
                                                      Helmet::HelmAbility helmPower) {
    AddUnlockForHelmetToReward(helmType, helmPower);
    QueueChest(false);
}

void UIScreenController::AddUnlockForCharacterToReward(Characters::CharacterType characterType, int themeId) {
    auto reward = std::make_shared<CelebrationReward>();
    reward->CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward->rewardType = CelebrationRewardType::character;
    reward->characterType = characterType;
    reward->characterThemeIndex = themeId;
    CelebrationRewardManager::AddRewardToUnlock(reward, true);
}

void UIScreenController::AddUnlockForHelmetToReward(Helmets::HelmType helmType, Helmet::HelmAbility ability) {
    auto reward = std::make_shared<CelebrationReward>();
    reward->CelebrationRewardOrigin = CelebrationRewardOrigin::HelmetUnlock;
    reward->rewardType = CelebrationRewardType::helmet;
    reward->helmType = helmType;
    reward->helmPower = ability;
    CelebrationRewardManager::AddRewardToUnlock(reward, true);
}

// ---------------------------------------------------------------------------------------------------
// Focus

void UIScreenController::OnApplicationFocus(bool focus) {
    _gameIsFocused = focus;
    // While isGetBtnPressed is set, a focus change only updates _gameIsFocused: nothing is saved
    // or stopped, and no resume is noted.
    if (isGetBtnPressed) return;
    if (!focus) {
        GameDataInfo::Instance().SaveIfDirty();
        Game* game = Game::Instance();
        // Only a live IngameUI run has its time stopped here; LateUpdate asks for PauseUI on
        // return for both IngameUI and MatchIngameUI.
        if (GetTopScreenName() == "IngameUI" && game != nullptr && !game->IsDead()) {
            engine::Debug::Log("TestPause__UIScreenController _ OnApplicationFocus");
            engine::Time::SetTimeScale(0.0f);
        }
    } else {
        _isApplicationResuming = true;
    }
}

void UIScreenController::LateUpdate() {
    if (!_isApplicationResuming) return;
    _isApplicationResuming = false;
    const std::string top = GetTopScreenName();
    if (top == "IngameUI" || top == "MatchIngameUI") {
        Game* game = Game::Instance();
        const bool over = game != nullptr && game->IsDead() && !game->IsInGame.Value();
        if (!over) PushScreen("PauseUI");
    }
    OnApplicationResumed.Invoke();
}

// ---------------------------------------------------------------------------------------------------
// Helpers

float UIScreenController::PixelSizeAdjustment() const {
    if (screenCanvasScaler == nullptr ||
        screenCanvasScaler->uiScaleMode() != engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize ||
        screenCanvasScaler->screenMatchMode() !=
            engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight)
        return 1.0f;
    const engine::Vector2 reference = screenCanvasScaler->referenceResolution();
    const float match = screenCanvasScaler->matchWidthOrHeight();
    // Only pure width or pure height matching has a simple ratio: 1080 pixels over a reference of
    // 540 give 2. A mixed match or a zero reference falls through to 1.
    if (match == 0.0f && reference.x > 0.0f)
        return static_cast<float>(engine::ui::UIScreen::width()) / reference.x;
    if (match == 1.0f && reference.y > 0.0f)
        return static_cast<float>(engine::ui::UIScreen::height()) / reference.y;
    return 1.0f;
}

float UIScreenController::CalculateCameraFieldOfView(int pixelWidth, int pixelHeight,
                                                     float designedScreenWidth, float distanceToUI) {
    // 0 marks input that gives no angle; the check also keeps the divisions below from dividing by
    // zero.
    if (pixelWidth <= 0 || pixelHeight <= 0 || distanceToUI == 0.0f) return 0.0f;
    const float a = std::atan(0.5f * designedScreenWidth / distanceToUI);
    // A floating-point ratio: whole-number division gives 0 on a portrait screen.
    const float r = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    return 2.0f * std::atan(std::tan(0.5f * a) / r) * engine::Mathf::Rad2Deg;
}

float UIScreenController::CalculateCameraFieldOfView(const engine::Camera* camera, float designedScreenWidth,
                                                     float distanceToUI) {
    if (camera == nullptr) return 0.0f;
    return CalculateCameraFieldOfView(camera->pixelWidth(), camera->pixelHeight(), designedScreenWidth,
                                      distanceToUI);
}

void UIScreenController::RecalculateViewportRectForClipCamera(engine::Camera* camera, bool popupSizedClip) {
    if (camera == nullptr) return;
    if (UICameraScreenClipping* clipping = camera->GetComponent<UICameraScreenClipping>())
        clipping->CalculateClipping(popupSizedClip);
}

engine::Routine UIScreenController::AnimateAlpha(engine::ui::Text* label, float duration, float toAlpha) {
    // The label may be destroyed while the routine waits for a frame, so the Ref is tested after
    // each wait.
    engine::Ref<engine::ui::Text> text = label;
    if (!text) co_return;
    const float from = text->color().a;
    // With a duration of 0 or less the loop is skipped, so t / duration never divides by zero and
    // the target is set at once.
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        if (!text) co_return;
        // The colour is read anew each frame, so just the alpha is overwritten. From 1 to 0 over
        // 0.5 s, t = 0.25 gives 0.5.
        engine::Color c = text->color();
        c.a = from + (toAlpha - from) * (t / duration);
        text->SetColor(c);
        co_await engine::NextFrame();
    }
    if (!text) co_return;
    // The loop stops once t reaches duration without writing that last value, so the exact target
    // is set here.
    engine::Color c = text->color();
    c.a = toAlpha;
    text->SetColor(c);
}

engine::Routine UIScreenController::MoveTransform(engine::Transform* trans, float duration,
                                                  engine::Vector3 toPos) {
    engine::Ref<engine::Transform> moved = trans;
    if (!moved) co_return;
    const engine::Vector3 from = moved->localPosition();
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        if (!moved) co_return;
        moved->SetLocalPosition(engine::Vector3::Lerp(from, toPos, t / duration));
        co_await engine::NextFrame();
    }
    // As in AnimateAlpha, the end position is written exactly, also when the duration is 0 and no
    // step ran.
    if (moved) moved->SetLocalPosition(toPos);
}

void UIScreenController::LogError(const std::string& msg) {
    engine::Debug::LogError(msg);
}

namespace {

// The value exists only to run the lambda during static initialisation. Field names tie scene data
// to members, so renaming one breaks scenes that use it.
const bool registeredFields = [] {
    engine::ComponentRegistry::Register<UIScreenController>("UIScreenController")
        .Field("backgroundAnchor", &UIScreenController::backgroundAnchor)
        .Field("screenAnchor", &UIScreenController::screenAnchor)
        .Field("topBottomAnchor", &UIScreenController::topBottomAnchor)
        .Field("popupAnchor", &UIScreenController::popupAnchor)
        .Field("overlayAnchor", &UIScreenController::overlayAnchor)
        .Field("Camera3D", &UIScreenController::Camera3D)
        .Field("Overlay2dAnchor", &UIScreenController::Overlay2dAnchor)
        .Field("Camera2DNormal", &UIScreenController::Camera2DNormal)
        .Field("overlay2dCanvas", &UIScreenController::overlay2dCanvas)
        .Field("screenGraphicRaycaster", &UIScreenController::screenGraphicRaycaster)
        .Field("topBottomGraphicRaycaster", &UIScreenController::topBottomGraphicRaycaster)
        .Custom("FloatingTextFont",
                [](UIScreenController& c, const engine::SceneJson& v, engine::LoadContext& ctx) {
                    // Scene data holds the font's name, not the font, so it is read as text and
                    // looked up. A failed read returns false and leaves the member untouched.
                    std::string name;
                    if (!engine::FieldCodec<std::string>::Read(v, name, ctx)) return false;
                    c.FloatingTextFont = engine::ui::Font::Get(name);
                    return true;
                })
        .Field("stoppingFromEditor", &UIScreenController::stoppingFromEditor)
        .Field("MenuElements3D", &UIScreenController::MenuElements3D)
        .Field("screenCanvasScaler", &UIScreenController::screenCanvasScaler)
        .Field("topBottomCanvas", &UIScreenController::topBottomCanvas)
        .Field("screenCanvas", &UIScreenController::screenCanvas)
        .Field("popupCanvas", &UIScreenController::popupCanvas)
        .Field("LoadMenuOnStart", &UIScreenController::LoadMenuOnStart)
        .Field("messageHelper", &UIScreenController::messageHelper)
        .Field("_topBottomDepth", &UIScreenController::_topBottomDepth);
    return true;
}();

}  // namespace
