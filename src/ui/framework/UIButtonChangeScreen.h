#pragma once

#include <string>
#include <utility>

#include "ui/framework/UIBasicButton.h"

namespace engine {
class GameObject;
}

/// A control in a layout that opens or closes a screen or popup by name.
class UIButtonChangeScreen : public UIBasicButton {
public:
    /// What sending does with `ScreenNameToOpen`.
    enum class ScreenChangeType {
        PushScreen = 0,
        SwitchScreen = 1,
        GoToMainMenuFromGame = 2,
        QueuePopup = 3,
        ClosePopup = 4,
        PushPopup = 5,
        None = 6
    };

    /// Not used when sending (kept for layouts that name one).
    std::string functionName;
    /// What sending does.
    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    /// The screen or popup to open.
    std::string ScreenNameToOpen;
    /// Not used when sending.
    engine::GameObject* target = nullptr;
    /// Whether sending does anything.
    bool useSend = true;

    /// Opens or closes the named screen through the screen controller.
    void Send() override;
};

/// Names of the kinds of screen change.
template <>
struct engine::EnumTable<UIButtonChangeScreen::ScreenChangeType> {
    /// Member names.
    static constexpr std::pair<UIButtonChangeScreen::ScreenChangeType, const char*> entries[] = {
        {UIButtonChangeScreen::ScreenChangeType::PushScreen, "PushScreen"},
        {UIButtonChangeScreen::ScreenChangeType::SwitchScreen, "SwitchScreen"},
        {UIButtonChangeScreen::ScreenChangeType::GoToMainMenuFromGame, "GoToMainMenuFromGame"},
        {UIButtonChangeScreen::ScreenChangeType::QueuePopup, "QueuePopup"},
        {UIButtonChangeScreen::ScreenChangeType::ClosePopup, "ClosePopup"},
        {UIButtonChangeScreen::ScreenChangeType::PushPopup, "PushPopup"},
        {UIButtonChangeScreen::ScreenChangeType::None, "None"}};
};
