#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Texture2D;
namespace ui {
class Button;
class Image;
class InputField;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

/// The player's own leaderboard row below the lists, kept up to date by the synchronised values'
/// change events while it is enabled, with the name-change input.
class MyRankCell : public engine::Behaviour {
public:
    engine::ui::Text* rankLabel = nullptr;
    engine::ui::Text* scoreLabel = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::Image* flagImage = nullptr;
    engine::GameObject* vipBadge = nullptr;
    engine::ui::RawImage* headImage = nullptr;
    engine::ui::Button* changeNameButton = nullptr;
    /// The name input panel, its field and buttons.
    engine::GameObject* changeNamePanel = nullptr;
    engine::ui::InputField* inputField = nullptr;
    engine::ui::Button* submitNameButton = nullptr;
    engine::ui::Button* changeNameCloseButton = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Opens the name input once when the profile asks for it and the player may rename.
    void Show();
    /// Shows the row for a list type (0 the global list) and refreshes everything.
    void UpdateUI(int type);
    void RefreshPlayerName();
    void RefreshScore();
    void RefreshCountryCode();
    void RefreshSubscription();
    void RefreshRankID();
    void RefreshHead();

    void OnChangeNameClick();
    void SubmitNameClick();
    void OnChangeNameCloseClick();

private:
    int type_ = 0;
    std::shared_ptr<engine::Texture2D> head_;
};
