/*
 * Keeps one process-wide fog colour that is handed out by value, so changes go through SetFogColor
 * or Reset.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
Color& Fog() {
    static Color fog(0.5f, 0.5f, 0.5f, 1.0f);
    return fog;
}
}  // namespace

Color RenderSettings::fogColor() {
    return Fog();
}
void RenderSettings::SetFogColor(const Color& value) {
    Fog() = value;
}
void RenderSettings::Reset() {
    Fog() = Color(0.5f, 0.5f, 0.5f, 1.0f);
}

}  // namespace engine
