#include "character/Character.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<Character> registered;

}  // namespace

Character* Character::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<Character>(true);
    return registered.Get();
}

void Character::Awake() {
    if (!registered) registered = this;
}

void Character::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}
