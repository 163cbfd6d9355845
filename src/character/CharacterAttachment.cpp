#include "character/CharacterAttachment.h"

engine::Routine CharacterAttachment::Begain() {
    co_await engine::NextFrame();
}
