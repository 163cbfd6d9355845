#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

/// A coin and key balance box that follows the profile's balances.
class CoinBoxSizer : public engine::Behaviour {
public:
    engine::GameObject* _coinsParent = nullptr;
    engine::GameObject* _keysParent = nullptr;
    engine::ui::RectTransform* rectTransform = nullptr;
    engine::ui::Text* coinAmountLabel = nullptr;
    engine::ui::Text* keyAmountLabel = nullptr;
    float _depthOffset_default = -1.0f;
    bool isInitialized = false;
    engine::ui::RectTransform* parentAnchor = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Init(bool coinsEnabled, bool keysEnabled);
    void EnableElements(bool coinsEnabled, bool keysEnabled);
    /// The coin label follows the balance only while updating automatically.
    void OnCoinsChanged();
    void OnKeysChanged();
    bool updateAutomatically() const { return _updateAutomatically; }
    void SetUpdateAutomatically(bool value);

private:
    void Refresh();
    bool _updateAutomatically = true;
};
