#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

/// Creates its content from templates when it starts, each as its child.
class UIDynamicContent : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> PanelElements;

    void Start() override;
};
