#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

class City;

namespace engine {
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace engine

/// The look shared by the whole city: the fog and sky-gradient shader globals, the glow materials of
/// the collectibles, the UI's default and grey materials and each city's silhouette backdrop. It hands
/// renderers working copies of shared materials, so changing a copy never changes the asset.
class InitAssets : public engine::Behaviour {
public:
    engine::Color fogColor;
    /// The current sky (replaced by a city's when the sky changes).
    engine::Color fogGradientTop;
    engine::Color fogGradientBottom;
    engine::Color fogSilhouetteColor;
    float fogGradientOffset = 0.0f;
    engine::Material* glowCan = nullptr;
    engine::Color glowCanColor;
    engine::Material* glowGold = nullptr;
    engine::Color glowGoldColor;
    float glowFalloff = 200.0f;
    engine::Material* uguiDefault = nullptr;
    engine::Material* uguiGray = nullptr;
    /// Materials of which every renderer gets its own copy.
    std::vector<engine::Material*> perRendererMaterials;
    std::set<engine::Material*> perRendererMaterialSet;
    /// Its children are the silhouette backdrops, each named like its city's scene.
    engine::Transform* Silhouette = nullptr;
    /// Source material to its shared copy.
    std::map<engine::Material*, engine::Material*> materialCopies;
    /// Backdrop name to backdrop.
    std::map<std::string, engine::GameObject*> nameToCity;
    /// Fired once the materials are set up.
    engine::Event<> OnInitMaterials;

    /// The instance in the loaded scenes, or null (logged).
    static InitAssets* Instance();

    /// Makes the shared copies and indexes the backdrops.
    void Awake() override;
    /// Colours the glow copies, the camera background and the fog; announces the materials.
    void Start() override;
    /// Stops listening for resumes.
    void OnDestroy() override;

    /// Sets the sky shader globals to the current sky scaled by `rate`.
    void ApplyFogShaderGlobals(float rate);
    /// Takes the city's sky at rate 1 and hides every backdrop.
    void SetSky(const City& city);
    /// Takes the city's sky at `rate` and shows its backdrop; nothing without a city.
    void SetDifferentSky(const City* m_city, float rate);
    /// Shows only the backdrop named like the city's scene.
    void ChangeSihouette(const City* m_city);
    /// Puts the working copies into the renderers' material slots.
    void NotifyInitMaterials(const std::vector<engine::Renderer*>& renderes);
    /// A new copy for a per-renderer material, the shared copy of another mapped material, or null.
    engine::Material* GetMaterialCopy(engine::Material* originalMaterial);
    /// A new material made from `sharedMaterial`, named "clone_" and its name (kept by this object).
    engine::Material* CloneMaterial(const engine::Material& sharedMaterial);
    /// The shared copy of the grey UI material, or null.
    engine::Material* GetUguiGrayMaterial() const;
    /// Applies the sky again at rate 1 when the application resumes.
    void ReapplyFogOnResume();

private:
    void TakeSky(const City& city);
    void MapCopy(engine::Material* material);
    std::vector<std::shared_ptr<engine::Material>> _copies;
};
