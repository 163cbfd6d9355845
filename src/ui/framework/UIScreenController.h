#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"
#include "shop/Helmets.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class Canvas;
class CanvasScaler;
class Font;
class GraphicRaycaster;
class Text;
}  // namespace ui
}  // namespace engine

class UIBaseScreen;
class UIMessageHelper;

/// The one owner of every screen and popup, opened, queued and closed by name. Screens are made from
/// the templates of the same name on first use and kept; full screens stand on a stack (top last),
/// popups in a queue (the one on show first).
class UIScreenController : public engine::Behaviour {
public:
    /// The device family the layouts are chosen for.
    enum class DeviceType { Android = 0, iPhone = 1, iPad = 2, iPhoneX = 3 };
    /// Template suffix of tablet layouts (nothing assigns it on this platform).
    static constexpr const char* iPadNameSuffix = "_iPad";
    /// Template suffix of notched-phone layouts (nothing assigns it on this platform).
    static constexpr const char* iPhoneXNameSuffix = "_iPhoneX";

    /// Parent of the background panel.
    engine::Transform* backgroundAnchor = nullptr;
    /// Parent of full screens.
    engine::Transform* screenAnchor = nullptr;
    /// Parent of the top and bottom bars.
    engine::Transform* topBottomAnchor = nullptr;
    /// Parent of popups.
    engine::Transform* popupAnchor = nullptr;
    /// Parent of the guide and mask panels.
    engine::Transform* overlayAnchor = nullptr;
    /// The 3D menu world's camera object: off during a run, on in the menu.
    engine::GameObject* Camera3D = nullptr;
    /// The 2D overlay's parent, camera and canvas, for the code that shows things over the screens.
    engine::Transform* Overlay2dAnchor = nullptr;
    engine::Camera* Camera2DNormal = nullptr;
    engine::ui::Canvas* overlay2dCanvas = nullptr;
    /// Root of the 3D menu elements.
    engine::GameObject* MenuElements3D = nullptr;
    /// Input raycasters of the screen and bar canvases.
    engine::ui::GraphicRaycaster* screenGraphicRaycaster = nullptr;
    engine::ui::GraphicRaycaster* topBottomGraphicRaycaster = nullptr;
    /// Scaler of the screen canvas.
    engine::ui::CanvasScaler* screenCanvasScaler = nullptr;
    /// Canvas of the bars; its sorting order is set per screen.
    engine::ui::Canvas* topBottomCanvas = nullptr;
    /// The screen canvas.
    engine::ui::Canvas* screenCanvas = nullptr;
    /// The popup canvas.
    engine::ui::Canvas* popupCanvas = nullptr;
    /// Run the start-up screen routine when the component starts.
    bool LoadMenuOnStart = false;
    /// Fired with the name of every screen shown and every popup activated.
    engine::Event<const std::string&> OnChangedScreen;
    /// The font of the floating texts shown elsewhere.
    engine::ui::Font* FloatingTextFont = nullptr;
    /// Set by the editor's stop; the controller does not read it.
    bool stoppingFromEditor = false;
    /// When set, the next popup close moves the rest of the queue aside.
    bool doSaveAndDelayRemainingPopups = false;
    /// When set, the next `OnLastPopupClosed` is swallowed once.
    bool ignoreLastPopupClosed = false;
    /// The transient message label.
    UIMessageHelper* messageHelper = nullptr;
    /// Sorting orders of the bar canvas, one per screen that carries the bars.
    std::vector<int> _topBottomDepth;
    /// Device suffix tried first when loading a template.
    std::string uiPrefabNameSuffix;
    /// Height of a banner ad in canvas units.
    float bannerHeight = 0.0f;
    /// The device family.
    DeviceType curDeviceType = DeviceType::Android;

    /// Set by start-game buttons; focus changes are ignored while it is set.
    static inline bool isGetBtnPressed = false;
    /// Fired after the app has come back to the foreground.
    static engine::Event<> OnApplicationResumed;
    /// Fired with the name of every screen shown.
    static engine::Event<const std::string&> OnNavigateToScreen;
    /// Fired when a popup is about to show.
    engine::Event<> OnPopupShown;
    /// Fired with the popup's name when it has closed.
    engine::Event<const std::string&> OnPopupClosed;
    /// Fired when the last popup of the queue has closed.
    engine::Event<> OnLastPopupClosed;

    /// The UI camera through which gestures are measured; null while there is none.
    static inline engine::Ref<engine::Camera> mainCamera;

    /// The controller in the loaded scenes, or null when there is none.
    static UIScreenController* Instance();
    /// Whether a controller exists in the loaded scenes.
    static bool isInstanced();
    /// The last focus state the platform reported.
    static bool GameIsFocused() { return _gameIsFocused; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // Screens.
    /// Opens a full screen by the push rules.
    void PushScreen(const std::string& screenOverride);
    /// Removes the top screen, starts hiding it and activates the named one.
    void SwitchScreen(const std::string& screenName);
    /// Closes the top screen and shows the one below.
    void BackToPrevious();
    /// Leaves the run for the main menu.
    void GoToMainMenuFromGame();
    /// The top screen's name; the empty text when the stack is empty.
    std::string GetTopScreenName() const;
    /// The cached screen, or null.
    UIBaseScreen* GetScreenFromCache(const std::string& screenName) const;
    /// Creates and caches a screen, then hides it.
    UIBaseScreen* Preloading(const std::string& screenName, bool isPopup);
    /// Applies the bar rule for a screen name.
    void ShowTopBottom(const std::string& item) { _SetTopBottom(item); }
    /// Reports the run length, then opens the endless game-over screen.
    void EndlessGameOverTriggered();
    /// Opens the endless game-over screen with its popup chain.
    void EndlessGameOver();
    /// Opens the race game-over screen.
    void RaceGameOverTriggered();
    /// Starts the start-up screen routine.
    void ShowMainMenu();
    /// Shows or hides the new-player guide panel.
    void SetGuild(bool state, int guild, int index);
    /// Shows or hides the full-screen mask.
    void SetMaskPanelState(bool isShow);
    /// The screen stack, bottom first.
    const std::vector<std::string>& screenStack() const { return _screenStack; }

    // Popups.
    /// Puts the popup at the head of the queue and shows it above the one that was showing.
    void PushPopup(const std::string& name);
    /// Appends the popup; shows it when no popup is active.
    void QueuePopup(const std::string& popupName);
    /// Inserts the popup at `index` (appends past the end); shows it when no popup is active.
    void QueuePopup(const std::string& popupName, int index);
    /// Queues the popup right behind the one on show.
    void QueuePopupRightAfterCurrentActivePopup(const std::string& popupName);
    /// Closes the popup at the head (the name is not consulted).
    void ClosePopup(const std::string& screenName);
    /// Closes the named popup when it stands in the queue.
    void CloseActivePopup(const std::string& popup);
    /// Closes every popup of the queue, the head first.
    void CloseAllPopups();
    /// Whether the queue is empty.
    bool IsPopupQueueEmpty() const;
    /// Whether a popup is queued or still closing.
    bool isShowingPopup() const;
    /// The popup at the head of the queue; the empty text when the queue is empty.
    std::string GetCurrentPopupName() const;
    /// Whether the name stands in the queue.
    bool IsPopupAlreadyQueued(const std::string& popupName) const;
    /// Moves the queue aside.
    void SaveAndDelayPopups();
    /// Queues the popups moved aside again.
    void RequeueDelayedPopups();
    /// Brings up the celebration popup.
    void QueueChest(bool queue);
    /// The popup queue, head first.
    const std::vector<std::string>& popupQueue() const { return _popupQueue; }
    /// Whether the 3D menu anchors are on (off while a popup shows).
    bool anchorsActive() const { return _anchorsActive; }

    /// Records a character unlock and, when `popup`, brings up the celebration popup.
    void ShowUnlockAnimationForCharacter(Characters::CharacterType ctype, int themeIndex, bool popup,
                                         bool queueChest);
    /// Records a helmet unlock and brings up the celebration popup.
    void ShowUnlockAnimationForHelmet(Helmets::HelmType helmType, Helmet::HelmAbility helmPower);
    /// Records a character or outfit unlock to be celebrated on the next reward screen.
    static void AddUnlockForCharacterToReward(Characters::CharacterType characterType, int themeId);
    /// Records a helmet unlock to be celebrated on the next reward screen.
    static void AddUnlockForHelmetToReward(Helmets::HelmType helmType, Helmet::HelmAbility ability);

    // Other.
    /// Screen size over the reference size of the matched side; 1 without a matching scaler.
    float PixelSizeAdjustment() const;
    /// The vertical field of view, in degrees, that shows `designedScreenWidth` at `distanceToUI` on a
    /// screen of the given pixel size.
    static float CalculateCameraFieldOfView(int pixelWidth, int pixelHeight, float designedScreenWidth,
                                            float distanceToUI);
    /// The same for the camera's own pixel size; 0 without a camera.
    static float CalculateCameraFieldOfView(const engine::Camera* camera, float designedScreenWidth,
                                            float distanceToUI);
    /// Narrows the camera's view to the popup or screen band through its screen clipping component.
    static void RecalculateViewportRectForClipCamera(engine::Camera* camera, bool popupSizedClip);
    /// Fades a text's alpha linearly to `toAlpha` over `duration` seconds.
    static engine::Routine AnimateAlpha(engine::ui::Text* label, float duration, float toAlpha);
    /// Moves a local position linearly to `toPos` over `duration` seconds.
    static engine::Routine MoveTransform(engine::Transform* trans, float duration, engine::Vector3 toPos);
    /// Writes to the error log.
    static void LogError(const std::string& msg);

private:
    UIBaseScreen* _LoadScreenToCache(const std::string& screenName, bool isPopup);
    UIBaseScreen* _LoadPanel(const std::string& name, engine::Transform* anchor);
    UIBaseScreen* _ActivateScreen(const std::string& screenName);
    void _ShowScreen(const std::string& screenName, UIBaseScreen* screen);
    void _SetBackground(bool state);
    void _SetTopBottom(const std::string& item);
    void ScreenDidChange(const std::string& screenName);
    void _ActivateNextPopup(const std::string& oldPopupName);
    void _RemovePopup(const std::string& screenName);
    void PopupClosed(const std::string& screenName);
    void ActivateAnchors(bool active);
    void RunGameOverChain(UIBaseScreen* screen);
    void SetupAfterChestOnTop();
    void OnGameStarted();
    void OnStageMenuSequence();
    engine::Routine StartUpScreen();
    engine::Routine GoToMainMenuFromGame_C();

    std::map<std::string, engine::Ref<UIBaseScreen>> _cachedScreens;
    std::vector<std::string> _screenStack;
    std::vector<std::string> _popupQueue;
    std::vector<std::string> _delayedPopups;
    bool _popupActive = false;
    // The popup the queue showed last, until its close is reported.
    std::string _shownPopup;
    std::vector<std::string> _screenNamesWithoutBackground{"FrontUI", "IngameUI", "SearchingUI",
                                                           "MatchIngameUI", "DecorateScreen"};
    std::vector<std::string> _screenNamesWithTopBottom{"ChestScreen", "CharacterScreen", "FrontUI",
                                                       "DecorateScreen", "HelmScreen"};
    std::map<std::string, int> _screenNamesWithTopBottomDepth;
    bool _isApplicationResuming = false;
    bool _anchorsActive = true;
    bool _subscribed = false;
    static inline bool _gameIsFocused = true;
};

/// Names of the device families.
template <>
struct engine::EnumTable<UIScreenController::DeviceType> {
    /// Member names.
    static constexpr std::pair<UIScreenController::DeviceType, const char*> entries[] = {
        {UIScreenController::DeviceType::Android, "Android"},
        {UIScreenController::DeviceType::iPhone, "iPhone"},
        {UIScreenController::DeviceType::iPad, "iPad"},
        {UIScreenController::DeviceType::iPhoneX, "iPhoneX"}};
};
