#include "run/ThiefMove.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<ThiefMove> registered;

}  // namespace

ThiefMove* ThiefMove::instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<ThiefMove>(true);
    return registered.Get();
}

void ThiefMove::Awake() {
    if (!registered) registered = this;
}
