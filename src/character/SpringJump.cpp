#include "character/SpringJump.h"

#include "engine/core/GameObject.h"

SpringJump* SpringJump::Instance() {
    return engine::Object::FindObjectOfType<SpringJump>(true);
}

void SpringJump::Reset() {
    willShowPickup = false;
}
