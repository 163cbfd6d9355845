/*
 * Keeps one lazily created object whose flag stays false until Load looks the story index up, and
 * each further Load refreshes it.
 */
#include "decoration/DialogueDatas.h"

#include <memory>

#include "engine/core/Singletons.h"
#include "engine/io/Resources.h"

namespace Dialogue {

namespace {

std::unique_ptr<DialogueDatas> instance;

}  // namespace

DialogueDatas& DialogueDatas::Instance() {
    if (!instance) {
        instance = std::make_unique<DialogueDatas>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

void DialogueDatas::Load() {
    loaded = engine::Resources::Exists("Dialogue/Data/Data");
}

}  // namespace Dialogue
