#include "character/BoundJump.h"

#include "engine/core/GameObject.h"

BoundJump* BoundJump::Instance() {
    return engine::Object::FindObjectOfType<BoundJump>(true);
}

void BoundJump::Reset() {
    isActive = false;
}
