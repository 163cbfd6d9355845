#include "character/CharacterRendering.h"

#include "engine/core/GameObject.h"

CharacterRendering* CharacterRendering::Instance() {
    return engine::Object::FindObjectOfType<CharacterRendering>(true);
}
