/*
 * Default attachment routine: it waits one frame and ends, whereupon the collection's Update drops
 * the attachment.
 */
#include "character/CharacterAttachment.h"

using namespace engine;

Routine CharacterAttachment::Begain() {
    co_await NextFrame();
}
