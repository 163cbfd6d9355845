#pragma once

#include <string>

#include "engine/ui/IPointerClickHandler.h"
#include "ui/framework/UIBaseScreen.h"

/// A hidden button: three taps open the developer cheat panel. It exists only in developer-tools
/// builds; in a player build it takes itself away.
class HiddenSecretButton : public UIBaseScreen, public engine::ui::IPointerClickHandler {
public:
    /// The popup the third tap pushes.
    std::string functionName = "SecretPopup";
    /// Taps so far.
    int tabs = 0;
    /// Whether this build carries the developer tools. A developer build may switch it off (its tests
    /// play a player build that way); a player build has no way to switch it on.
#ifdef TUBRAIL_DEV_TOOLS
    static inline bool available = true;
#else
    static constexpr bool available = false;
#endif

    void Awake() override;
    /// Counts a tap; the third pushes the popup and starts the count again.
    void OnClick();
    void OnPointerClick(engine::ui::PointerEventData&) override {
        OnClick();
    }
};
