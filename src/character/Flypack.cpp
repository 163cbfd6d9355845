#include "character/Flypack.h"

#include "engine/core/GameObject.h"

Flypack* Flypack::Instance() {
    return engine::Object::FindObjectOfType<Flypack>(true);
}

void Flypack::Reset() {
    headStart = false;
    powerType = PropType::flypack;
}
