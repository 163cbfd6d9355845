#pragma once

#include <memory>

#include "ui/framework/UIBaseScreen.h"

namespace engine {
class Texture2D;
namespace ui {
class Button;
class RawImage;
}  // namespace ui
}  // namespace engine

/// The full-screen picture of the SDK's promotion icon ("CrossRushPopup"), with a button to the app's
/// store page.
class CrossPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "CrossRushPopup";

    /// Shows the promotion picture.
    engine::ui::RawImage* bgTexture = nullptr;
    /// The button to the store page.
    engine::ui::Button* openButton = nullptr;

    /// Loads the clicked icon's picture file (when it exists).
    void Show() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Opens the store page (when there is a link) and closes the popup.
    void OpenUrl();

private:
    std::shared_ptr<engine::Texture2D> picture_;
};
