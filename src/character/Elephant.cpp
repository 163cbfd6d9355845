#include "character/Elephant.h"

#include "character/Character.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
Ref<Elephant> registered;
}  // namespace

Elephant* Elephant::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Elephant>(true);
    return registered.Get();
}

void Elephant::Awake() {
    if (!registered) registered = this;
}

void Elephant::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

bool Elephant::IsActive() {
    Elephant* e = registered.Get();
    return e != nullptr && e->isActive_;
}

void Elephant::Mount() {
    isActive_ = true;
}

void Elephant::End() {
    if (!isActive_) return;
    isActive_ = false;
    if (Character* c = Character::Instance()) c->RefreshVolumeFlags();
}
