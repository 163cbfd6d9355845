#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace physicstest {

/// Records the trigger callbacks its object receives, as "enter:<other>" and "exit:<other>".
class TriggerLog : public engine::Behaviour {
public:
    std::vector<std::string> events;
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(engine::Collider* other) override {
        ++enters;
        events.push_back("enter:" + other->name());
    }
    void OnTriggerExit(engine::Collider* other) override {
        ++exits;
        events.push_back("exit:" + other->name());
    }
};

/// A box collider on a new object at `position`.
inline engine::BoxCollider* MakeBox(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& size, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

}  // namespace physicstest
