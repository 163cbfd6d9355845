/*
 * Checks how scenes share and colour their materials and how sky and fog settings reach the
 * shaders. InitAssets makes the working copies and InitMaterials puts them on the renderers of a
 * group, so the assets themselves stay unchanged; OnlyOneTheme instead colours its material
 * directly. Sky values travel from a City through InitAssets into global shader properties, scaled
 * by a rate, and the city's scene name picks the backdrop. Both components write their sky again
 * when the application resumes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/Shaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "run/InitAssets.h"
#include "run/InitMaterials.h"
#include "run/OnlyOneTheme.h"
#include "support/EngineTest.h"
#include "track/City.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

// The caller owns the material. Components receive only raw pointers to it, so the owner has to
// outlive their use of it.
std::unique_ptr<Material> Named(const char* name) {
    auto m = std::make_unique<Material>();
    m->SetName(name);
    return m;
}

// Holds a ready InitAssets with its source materials, a main camera and two backdrops. The stone
// material is given to no InitAssets field, so it stands for one that InitAssets does not know.
struct SharedMaterialsTest : testsupport::EngineTest {
    std::unique_ptr<Material> stripes = Named("stripes"), gold = Named("gold"), can = Named("can"),
                              gray = Named("gray"), stone = Named("stone");
    InitAssets* assets = nullptr;
    GameObject* mine = nullptr;
    GameObject* roof = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Camera");
        // Camera::main() finds the camera by this tag; the fog test reads its background colour.
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();

        GameObject* holder = GameObject::Create("Theme");
        // The holder stays inactive while the fields are filled, so the component starts up only
        // at SetActive(true), with its materials and colours in place.
        holder->SetActive(false);
        assets = holder->AddComponent<InitAssets>();
        assets->perRendererMaterials = {stripes.get()};
        assets->glowGold = gold.get();
        assets->glowGoldColor = Color(1, 0.8f, 0, 1);
        assets->glowCan = can.get();
        assets->glowCanColor = Color(0, 1, 0, 1);
        assets->uguiGray = gray.get();
        assets->fogColor = Color(0.1f, 0.2f, 0.3f, 1);
        assets->fogGradientBottom = Color(0.4f, 0.5f, 0.6f, 1);
        GameObject* backdrops = GameObject::Create("Silhouette");
        // The backdrop names matter: they are matched against a city's scene name.
        mine = GameObject::Create("Mine", backdrops->transform());
        roof = GameObject::Create("Roof", backdrops->transform());
        assets->Silhouette = backdrops->transform();
        holder->SetActive(true);
        Frames(1);
    }

    Renderer* RendererWith(std::vector<Material*> materials, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("Prop", parent != nullptr ? parent->transform() : nullptr);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(std::move(materials));
        return r;
    }

    // Only the scene name and top colour vary. The offset stays at 0.25, which the scaling test
    // relies on.
    static City Sky(const char* scene, Color top) {
        City c;
        c.sceneName = scene;
        c.fogGradientTop = top;
        c.fogGradientBottom = Color(0, 0, 1, 1);
        c.fogSilhouetteColor = Color(0.5f, 0.5f, 0.5f, 1);
        c.fogGradientOffset = 0.25f;
        return c;
    }
};

TEST_F(SharedMaterialsTest, RenderersGetWorkingCopiesAndForeignMaterialsStay) {
    GameObject* group = GameObject::Create("Group");
    Renderer* a = RendererWith({stripes.get(), gold.get()}, group);
    Renderer* b = RendererWith({stripes.get(), gold.get(), stone.get()}, group);
    b->gameObject()->SetActive(false);  // inactive renderers are included
    // Added after the renderers are in the group, so that it finds them when it starts.
    group->AddComponent<InitMaterials>();
    Frames(1);

    EXPECT_NE(a->sharedMaterials()[0], stripes.get());
    // Stripes is listed as a per-renderer material, so each renderer gets its own clone. Gold is
    // not, so both renderers share the single copy kept in materialCopies.
    EXPECT_NE(a->sharedMaterials()[0], b->sharedMaterials()[0]);
    EXPECT_EQ(a->sharedMaterials()[0]->name(), "clone_stripes");
    EXPECT_EQ(a->sharedMaterials()[1], b->sharedMaterials()[1]);
    EXPECT_EQ(a->sharedMaterials()[1], assets->materialCopies.at(gold.get()));
    EXPECT_EQ(b->sharedMaterials()[2], stone.get());

    // The glow copy carries the colours; the asset is untouched.
    const Shaders& ids = Shaders::Instance();
    EXPECT_EQ(a->sharedMaterials()[1]->GetColor(ids.MainColor), Color(1, 0.8f, 0, 1));
    // The fixture sets no falloff, so the 200 comes from InitAssets itself.
    EXPECT_FLOAT_EQ(a->sharedMaterials()[1]->GetFloat(ids.Falloff), 200.0f);
    EXPECT_NE(gold->GetColor(ids.MainColor), Color(1, 0.8f, 0, 1));
    EXPECT_EQ(assets->GetUguiGrayMaterial(), assets->materialCopies.at(gray.get()));
    // An unmanaged material gives null, not a fresh copy.
    EXPECT_EQ(assets->GetMaterialCopy(stone.get()), nullptr);

    EXPECT_EQ(RenderSettings::fogColor(), Color(0.1f, 0.2f, 0.3f, 1));
    // The bottom colour of the fog gradient also becomes the camera's background.
    EXPECT_EQ(Camera::main()->backgroundColor(), Color(0.4f, 0.5f, 0.6f, 1));
}

TEST_F(SharedMaterialsTest, SkyGlobalsScaleWithTheRateAndBackdropsFollowTheCity) {
    const Shaders& ids = Shaders::Instance();
    const City mineCity = Sky("Mine", Color(1, 0.5f, 0.25f, 1));
    // The rate multiplies all four colour components, alpha included: (1, 0.5, 0.25, 1) at 0.5
    // gives (0.5, 0.25, 0.125, 0.5). The offset goes from 0.25 to 0.125 in the same way.
    assets->SetDifferentSky(&mineCity, 0.5f);
    EXPECT_EQ(Shader::GetGlobalColor(ids.SkyGradientTopColor), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ids.SkyGradientOffset), 0.125f);
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_FALSE(roof->activeSelf());

    assets->ApplyFogShaderGlobals(0.0f);
    for (int id : {ids.SkyGradientTopColor, ids.SkyGradientBottomColor, ids.FogSilhouetteColor})
        EXPECT_EQ(Shader::GetGlobalColor(id), Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(ids.SkyGradientOffset), 0.0f);

    // SetSky applies the colours at full strength but hides both backdrops, even the one named
    // like its city; SetDifferentSky is what shows the matching one.
    assets->SetSky(Sky("Roof", Color(1, 1, 1, 1)));
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_FALSE(roof->activeSelf());
    EXPECT_EQ(Shader::GetGlobalColor(ids.SkyGradientTopColor), Color(1, 1, 1, 1));

    const City roofCity = Sky("Roof", Color(0, 1, 0, 1));
    assets->SetDifferentSky(&roofCity, 1.0f);
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_TRUE(roof->activeSelf());
    assets->SetDifferentSky(nullptr, 0.3f);  // nothing without a city
    EXPECT_TRUE(roof->activeSelf());

    // A resume puts the current sky back at full strength.
    assets->ApplyFogShaderGlobals(0.0f);
    UIScreenController::OnApplicationResumed.Invoke();
    // Green is the sky of roofCity, the last one set. The null call in between did not replace it,
    // and fading to 0 did not forget it.
    EXPECT_EQ(Shader::GetGlobalColor(ids.SkyGradientTopColor), Color(0, 1, 0, 1));
}

TEST_F(SharedMaterialsTest, AOneThemeSceneColoursItsGlowItselfAndReappliesOnResume) {
    auto plainGold = Named("plain gold");
    GameObject* go = GameObject::Create("OneTheme");
    // Kept inactive until the fields are set, as activation is what applies them.
    go->SetActive(false);
    auto* theme = go->AddComponent<OnlyOneTheme>();
    theme->glowGold = plainGold.get();
    theme->glowGoldColor = Color(1, 1, 0, 1);
    theme->glowGoldFalloff = 50.0f;
    theme->fogGradientTop = Color(0.2f, 0.2f, 0.2f, 1);
    theme->fogGradientOffset = 0.7f;
    go->SetActive(true);
    // The material itself is changed here, not a copy, which is why the test uses its own gold and
    // leaves the fixture's alone.
    EXPECT_EQ(plainGold->GetColor(Shaders::Instance().MainColor), Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(plainGold->GetFloat(Shaders::Instance().Falloff), 50.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0.7f);

    // Clearing the offset first means that the 0.7 read below can only have been written again by
    // the resume.
    Shader::SetGlobalFloat("_SkyGradientOffset", 0.0f);
    UIScreenController::OnApplicationResumed.Invoke();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SkyGradientOffset"), 0.7f);
    EXPECT_EQ(Shader::GetGlobalColor("_SkyGradientTopColor"), Color(0.2f, 0.2f, 0.2f, 1));
}

}  // namespace
