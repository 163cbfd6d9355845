/*
 * Keeps working copies of shared materials and feeds the current sky to global shader values.
 * Awake fills the lookups from source material to copy and from backdrop name to object; Start
 * colours the glow copies and fires OnInitMaterials, and NotifyInitMaterials swaps renderer slots
 * to the copies. SetSky and SetDifferentSky store a city's sky in the fog fields that
 * ApplyFogShaderGlobals reads, so a resume puts back the sky taken last. Awake must run before
 * renderers are handed over, or their slots keep the source materials.
 */
#include "run/InitAssets.h"

#include "core/util/Shaders.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/City.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

Ref<InitAssets> found;

const bool registration = [] {
    ComponentRegistry::Register<InitAssets>("InitAssets")
        .Field("fogColor", &InitAssets::fogColor)
        .Field("fogGradientTop", &InitAssets::fogGradientTop)
        .Field("fogGradientBottom", &InitAssets::fogGradientBottom)
        .Field("fogSilhouetteColor", &InitAssets::fogSilhouetteColor)
        .Field("fogGradientOffset", &InitAssets::fogGradientOffset)
        .Field("glowCanColor", &InitAssets::glowCanColor)
        .Field("glowGoldColor", &InitAssets::glowGoldColor)
        .Field("glowFalloff", &InitAssets::glowFalloff)
        .Field("Silhouette", &InitAssets::Silhouette);
    return true;
}();

Color Scaled(const Color& c, float rate) {
    return Color(c.r * rate, c.g * rate, c.b * rate, c.a * rate);
}

}  // namespace

InitAssets* InitAssets::Instance() {
    // The search result is kept in `found`, so later calls skip the search. A failed search is
    // repeated, and logged, on each call.
    if (!found) {
        found = Object::FindObjectOfType<InitAssets>(true);
        if (!found) Debug::LogError("Could not find ThemeAssets instance.");
    }
    return found.Get();
}

void InitAssets::Awake() {
    // Removing first keeps a single registration if Awake runs twice.
    UIScreenController::OnApplicationResumed.Remove(this, &InitAssets::ReapplyFogOnResume);
    UIScreenController::OnApplicationResumed.Add(this, &InitAssets::ReapplyFogOnResume);
    for (Material* m : perRendererMaterials) {
        if (m == nullptr) continue;
        perRendererMaterialSet.insert(m);
        MapCopy(m);
    }
    // A material already mapped by the loop above keeps its copy; mapping it again would replace
    // the entry and leave the first clone unused.
    for (Material* m : {glowGold, glowCan, uguiGray})
        if (m != nullptr && materialCopies.find(m) == materialCopies.end()) MapCopy(m);
    if (Silhouette != nullptr)
        for (int i = 0; i < Silhouette->childCount(); ++i) {
            GameObject* child = Silhouette->GetChild(i)->gameObject();
            nameToCity[child->name()] = child;
        }
}

void InitAssets::Start() {
    if (Camera* cam = Camera::main()) cam->SetBackgroundColor(fogGradientBottom);
    const Shaders& ids = Shaders::Instance();
    // Null or unmapped sources are skipped, so Awake must have mapped them. Renderers already
    // holding a shared copy see the new colour, as they point at the same material.
    auto colour = [&](Material* source, const Color& color) {
        const auto it = materialCopies.find(source);
        if (source == nullptr || it == materialCopies.end()) return;
        it->second->SetColor(ids.MainColor, color);
        it->second->SetFloat(ids.Falloff, glowFalloff);
    };
    colour(glowGold, glowGoldColor);
    colour(glowCan, glowCanColor);
    RenderSettings::SetFogColor(fogColor);
    Resources::UnloadUnusedAssets();
    OnInitMaterials.Invoke();
}

void InitAssets::OnDestroy() {
    UIScreenController::OnApplicationResumed.Remove(this, &InitAssets::ReapplyFogOnResume);
    if (found.Get() == this) found = nullptr;
}

void InitAssets::MapCopy(Material* material) {
    materialCopies[material] = CloneMaterial(*material);
}

// Alpha and the gradient offset are scaled along with red, green and blue: rate 0.5 sends an
// offset of 4 as 2 and an alpha of 1 as 0.5. The stored fields stay unscaled, so rates do not
// build up over calls.
void InitAssets::ApplyFogShaderGlobals(float rate) {
    const Shaders& ids = Shaders::Instance();
    Shader::SetGlobalColor(ids.SkyGradientTopColor, Scaled(fogGradientTop, rate));
    Shader::SetGlobalColor(ids.SkyGradientBottomColor, Scaled(fogGradientBottom, rate));
    Shader::SetGlobalColor(ids.FogSilhouetteColor, Scaled(fogSilhouetteColor, rate));
    Shader::SetGlobalFloat(ids.SkyGradientOffset, fogGradientOffset * rate);
}

void InitAssets::TakeSky(const City& city) {
    fogGradientTop = city.fogGradientTop;
    fogGradientBottom = city.fogGradientBottom;
    fogSilhouetteColor = city.fogSilhouetteColor;
    fogGradientOffset = city.fogGradientOffset;
}

void InitAssets::SetSky(const City& city) {
    TakeSky(city);
    ApplyFogShaderGlobals(1.0f);
    for (auto& [name, backdrop] : nameToCity)
        backdrop->SetActive(false);
}

void InitAssets::SetDifferentSky(const City* m_city, float rate) {
    if (m_city == nullptr) return;
    TakeSky(*m_city);
    ApplyFogShaderGlobals(rate);
    ChangeSihouette(m_city);
}

void InitAssets::ChangeSihouette(const City* m_city) {
    for (auto& [name, backdrop] : nameToCity)
        backdrop->SetActive(false);
    if (m_city == nullptr) return;
    // The name must match exactly; without a match all backdrops stay hidden.
    const auto it = nameToCity.find(m_city->sceneName);
    if (it != nameToCity.end()) it->second->SetActive(true);
}

void InitAssets::NotifyInitMaterials(const std::vector<Renderer*>& renderes) {
    for (Renderer* renderer : renderes) {
        if (renderer == nullptr) continue;
        std::vector<Material*> slots = renderer->sharedMaterials();
        // Clones are not keys of materialCopies, so a second pass over the same renderer leaves
        // its slots alone, and unmapped materials stay as they are.
        for (Material*& slot : slots)
            if (slot != nullptr && materialCopies.count(slot) != 0) slot = GetMaterialCopy(slot);
        renderer->SetSharedMaterials(std::move(slots));
    }
}

Material* InitAssets::GetMaterialCopy(Material* originalMaterial) {
    // This check comes first because per-renderer materials are in materialCopies too and would
    // otherwise all get the one shared copy.
    if (perRendererMaterialSet.count(originalMaterial) != 0) return CloneMaterial(*originalMaterial);
    const auto it = materialCopies.find(originalMaterial);
    return it != materialCopies.end() ? it->second : nullptr;
}

Material* InitAssets::CloneMaterial(const Material& sharedMaterial) {
    auto copy = std::make_shared<Material>(sharedMaterial);
    copy->SetName("clone_" + sharedMaterial.name());
    // The vector holds pointers to the materials, so the raw pointers handed out stay valid when
    // it grows, for as long as this object keeps them.
    _copies.push_back(std::move(copy));
    return _copies.back().get();
}

Material* InitAssets::GetUguiGrayMaterial() const {
    if (uguiGray == nullptr) return nullptr;
    const auto it = materialCopies.find(uguiGray);
    return it != materialCopies.end() ? it->second : nullptr;
}

void InitAssets::ReapplyFogOnResume() {
    ApplyFogShaderGlobals(1.0f);
}
