#pragma once

#include <functional>
#include <string>
#include <vector>

#include "character/Helmet.h"
#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "shop/Helmets.h"

/// The one owner of every screen and popup, opened, queued and closed by name. So far it keeps the popup
/// queue and records unlock celebrations; creating and showing the screens comes with the UI framework.
class UIScreenController : public engine::Behaviour {
public:
    /// Turns a screen point (pixels, z = depth before the camera) into a world point.
    using ScreenToWorld = std::function<engine::Vector3(const engine::Vector3&)>;
    /// The UI camera's screen-to-world conversion; empty while there is no UI camera.
    static inline ScreenToWorld mainCamera;
    /// Set when the start button was pressed; cleared when the run's intro ends.
    static inline bool isGetBtnPressed = false;
    /// Fired when the application comes back from the background.
    static inline engine::Event<> OnApplicationResumed;

    /// The controller in the loaded scenes, or null when there is none.
    static UIScreenController* Instance();
    /// Whether a controller exists in the loaded scenes.
    static bool isInstanced();

    /// Registers the first controller created.
    void Awake() override;
    /// Shows the screen of that name on top of the stack.
    void PushScreen(const std::string& screenOverride);
    /// The screen on top, or the empty text.
    const std::string& CurrentScreenName() const { return _currentScreen; }
    /// Appends the popup at the end of the queue.
    void QueuePopup(const std::string& popupName);
    /// Puts the popup at the head of the queue, above the one that was showing.
    void PushPopup(const std::string& name);
    /// The popup at the head of the queue; the empty text when the queue is empty.
    std::string GetCurrentPopupName() const;
    /// Whether the queue is empty.
    bool IsPopupQueueEmpty() const;

    /// Records a character or outfit unlock to be celebrated on the next reward screen.
    static void AddUnlockForCharacterToReward(Characters::CharacterType characterType, int themeId);
    /// Records a helmet unlock to be celebrated on the next reward screen.
    static void AddUnlockForHelmetToReward(Helmets::HelmType helmType, Helmet::HelmAbility ability);

private:
    std::vector<std::string> _popupQueue;
    std::string _currentScreen;
};
