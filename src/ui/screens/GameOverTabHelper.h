#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// A two-tab header ("leaderhelm" and "toprun") for the game-over screen. No screen of this game uses
/// it; a template may.
class GameOverTabHelper : public engine::Behaviour {
public:
    engine::GameObject* _leaderhelmTabActive = nullptr;
    engine::GameObject* _leaderhelmTabInactive = nullptr;
    engine::ui::Text* _leaderhelmTabLabel = nullptr;
    engine::GameObject* _toprunTabActive = nullptr;
    engine::GameObject* _toprunTabInactive = nullptr;
    engine::ui::Text* _toprunTabLabel = nullptr;
    engine::ui::Image* _toprunTabFlag = nullptr;
    int toprunLabelPixelOffsetX = 14;
    int toprunLabelPixelOffsetY = -2;

    void LeaderhelmTapped();
    void TopRunTapped();
    /// Active: blue with a white shadow; inactive: white with a black shadow.
    static void SetLabelActive(engine::ui::Text* label, bool active);
    /// Leaves room for the flag when it has a sprite.
    void RefreshFlag();
};
