#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

/// The top bar's scene part: the two "add" buttons and the balance icons that flying coins and keys
/// start from.
class TopManager : public engine::Behaviour {
public:
    engine::ui::Image* coinAdd = nullptr;
    engine::ui::Image* keyAdd = nullptr;
    engine::Transform* Coin = nullptr;
    engine::Transform* Key = nullptr;

    /// The one in the loaded scenes, or null.
    static TopManager* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// While a guide shows, the add buttons turn grey and ignore touches; otherwise they take both back.
    void RefreshGuild(bool flag);
};
