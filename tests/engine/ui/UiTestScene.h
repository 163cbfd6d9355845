#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

/// A screen-space canvas with a raycaster filling the default 1080 x 1920 screen.
inline engine::ui::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* go = engine::ui::RectTransform::CreateObject(name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return canvas;
}

/// A UI object under `parent`, centred on its anchor point, of the given size and position.
inline engine::ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           const engine::Vector2& size,
                                           const engine::Vector2& position = {}) {
    engine::GameObject* go = engine::ui::RectTransform::CreateObject(name, parent);
    auto* rt = static_cast<engine::ui::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

/// Stretches a rectangle over its whole parent.
inline void Stretch(engine::ui::RectTransform* rt) {
    rt->SetAnchorMin(engine::Vector2::zero());
    rt->SetAnchorMax(engine::Vector2::one());
    rt->SetSizeDelta(engine::Vector2::zero());
    rt->SetAnchoredPosition(engine::Vector2::zero());
}

}  // namespace uitest
