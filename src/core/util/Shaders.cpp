#include "core/util/Shaders.h"

#include "engine/render/Shader.h"

using engine::Shader;

Shaders::Shaders()
    : MainColor(Shader::PropertyToID("_MainColor")),
      Color(Shader::PropertyToID("_Color")),
      Falloff(Shader::PropertyToID("_Falloff")),
      TintValue(Shader::PropertyToID("_TintValue")),
      Factor(Shader::PropertyToID("_Factor")),
      SkyGradientTopColor(Shader::PropertyToID("_SkyGradientTopColor")),
      SkyGradientBottomColor(Shader::PropertyToID("_SkyGradientBottomColor")),
      FogSilhouetteColor(Shader::PropertyToID("_FogSilhouetteColor")),
      SkyGradientOffset(Shader::PropertyToID("_SkyGradientOffset")) {}

const Shaders& Shaders::Instance() {
    // Property ids are stable for the whole process, so one table serves across engine resets.
    static const Shaders instance;
    return instance;
}
