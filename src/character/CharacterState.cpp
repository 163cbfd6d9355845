/*
 * States that do not override Begin end after one frame.
 */
#include "character/CharacterState.h"

engine::Routine CharacterState::Begin() {
    co_await engine::NextFrame();
}
