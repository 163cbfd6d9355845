/*
 * Scrolls a material's main texture horizontally, keeping the current offset in the material
 * itself instead of in a field.
 */
#include "character/JetPackCloud.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<JetPackCloud>("JetPackCloud")
        .Field("scrollSpeed", &JetPackCloud::scrollSpeed)
        .Field("startOffset", &JetPackCloud::startOffset);
    return true;
}();

constexpr const char* kMainTex = "_MainTex";

}  // namespace

// Without a renderer the material stays null and Update does nothing. startOffset is read only
// here, so later changes to it have no effect.
void JetPackCloud::Awake() {
    if (Renderer* renderer = GetComponent<Renderer>()) material = renderer->material();
    if (material != nullptr) material->SetTextureOffset(kMainTex, Vector2(startOffset, 0.0f));
}

void JetPackCloud::Update() {
    if (material == nullptr) return;
    // The new offset builds on the last one and wraps: 0.995 plus 0.02 s at speed 0.5 gives 1.005,
    // stored as 0.005.
    const Vector2 offset = material->GetTextureOffset(kMainTex);
    // fmod keeps the dividend's sign, as the remainder does.
    material->SetTextureOffset(kMainTex,
                               Vector2(std::fmod(offset.x + Time::deltaTime() * scrollSpeed, 1.0f), 0.0f));
}
