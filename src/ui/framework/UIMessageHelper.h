#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Text;
}

/// One text label for transient messages that fades out; cleared whenever a screen changes.
class UIMessageHelper : public engine::Behaviour {
public:
    /// The label.
    engine::ui::Text* _label = nullptr;
    /// The label was hidden while it held a text, so a temporary show must not bring it back.
    bool _wasPermanentlyHidden = false;
    /// The colour of a shown message.
    engine::Color shownColor = engine::Color::white();
    /// Seconds of real time a message stays fully visible before it fades.
    static constexpr float kHoldSeconds = 1.0f;
    /// Seconds of real time the fade takes.
    static constexpr float kFadeSeconds = 0.5f;

    void Awake() override;
    /// Shows the text (font size 50 when `big`, else 40) and starts its fade-out.
    void ShowMessage(const std::string& text, bool big);
    /// Hides the label; remembers whether it held a text.
    void DisableShowLabel();
    /// Hides the label, or shows it again unless it was hidden for good.
    void SetTemporaryHidden(bool hidden);

private:
    engine::Routine FadeOut();
};
