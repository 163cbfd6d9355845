/*
 * Pointer clicks and direct OnClick calls pass the same check, so a component without a scene name
 * ignores both.
 */
#include "ui/widgets/LoadLevelOnClick.h"

#include "engine/core/SceneManager.h"
#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<LoadLevelOnClick>("LoadLevelOnClick")
        .Field("levelName", &LoadLevelOnClick::levelName);
    return true;
}();
}  // namespace

void LoadLevelOnClick::OnClick() {
    if (!levelName.empty()) engine::SceneManager::LoadScene(levelName);
}
