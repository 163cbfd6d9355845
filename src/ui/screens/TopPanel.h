#pragma once

#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

/// The top bar "TopPanel" of the menu screens: the coin and key balances, kept up to date while shown.
class TopPanel : public UIBaseScreen {
public:
    engine::ui::Text* coinAmountLabel = nullptr;
    engine::ui::Text* keyAmountLabel = nullptr;
    /// The restore-purchases button.
    engine::GameObject* restoreGo = nullptr;
    /// Whether the labels follow the balances.
    bool _updateAutomatically = true;
    bool isInitialized = false;
    /// Whether the restore button shows (nothing sets it on this platform).
    static inline bool restoreEnable = false;

    bool updateAutomatically() const { return _updateAutomatically; }
    /// Setting it true refreshes both labels.
    void SetUpdateAutomatically(bool value);

    void Init() override;
    void Show() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Restores the purchases.
    void OnRestoreClick();
    void OnCoinsChanged();
    void OnKeysChanged();
};
