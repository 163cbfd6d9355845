/*
 * Applies one fixed sky and glow in Awake: it writes straight into the glowGold material and sets
 * the fog colour, the global shader values and the camera background. After that, SetShaderState
 * sets the shader globals again on each application resume; glow, fog colour and background are
 * not repeated.
 */
#include "run/OnlyOneTheme.h"

#include "core/util/Shaders.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

OnlyOneTheme* OnlyOneTheme::_instance = nullptr;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<OnlyOneTheme>("OnlyOneTheme")
        .Field("fogColor", &OnlyOneTheme::fogColor)
        .Field("fogGradientTop", &OnlyOneTheme::fogGradientTop)
        .Field("fogGradientBottom", &OnlyOneTheme::fogGradientBottom)
        .Field("fogSilhouetteColor", &OnlyOneTheme::fogSilhouetteColor)
        .Field("fogGradientOffset", &OnlyOneTheme::fogGradientOffset)
        .Field("glowGoldColor", &OnlyOneTheme::glowGoldColor)
        .Field("glowGoldFalloff", &OnlyOneTheme::glowGoldFalloff);
    return true;
}();

}  // namespace

void OnlyOneTheme::Awake() {
    // The first object to wake stays registered; a later one still applies its own theme over it.
    if (_instance == nullptr) _instance = this;
    UIScreenController::OnApplicationResumed.Remove(this, &OnlyOneTheme::SetShaderState);
    UIScreenController::OnApplicationResumed.Add(this, &OnlyOneTheme::SetShaderState);
    if (glowGold != nullptr) {
        glowGold->SetColor(Shaders::Instance().MainColor, glowGoldColor);
        glowGold->SetFloat(Shaders::Instance().Falloff, glowGoldFalloff);
    }
    RenderSettings::SetFogColor(fogColor);
    SetShaderState();
    if (Camera* cam = Camera::main()) cam->SetBackgroundColor(fogGradientBottom);
    Resources::UnloadUnusedAssets();
}

void OnlyOneTheme::OnDestroy() {
    // The event belongs to the class and outlives this object, so the handler must be taken out
    // before the object goes.
    UIScreenController::OnApplicationResumed.Remove(this, &OnlyOneTheme::SetShaderState);
    // A second theme object going away must not clear the registration of the first.
    if (_instance == this) _instance = nullptr;
}

void OnlyOneTheme::SetShaderState() {
    Shader::SetGlobalColor("_SkyGradientTopColor", fogGradientTop);
    Shader::SetGlobalColor("_SkyGradientBottomColor", fogGradientBottom);
    Shader::SetGlobalColor("_FogSilhouetteColor", fogSilhouetteColor);
    Shader::SetGlobalFloat("_SkyGradientOffset", fogGradientOffset);
}
