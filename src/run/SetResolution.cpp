/*
 * Fits the configured width and height to the screen's aspect once, in Awake, then applies the
 * result as the render resolution.
 */
#include "run/SetResolution.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<SetResolution>("SetResolution")
        .Field("width", &SetResolution::width)
        .Field("height", &SetResolution::height);
    return true;
}();

}  // namespace

void SetResolution::Awake() {
    const int screenWidth = Screen::currentResolutionWidth();
    const int screenHeight = Screen::currentResolutionHeight();
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // On a 2400x1080 screen 1280x720 is narrower than the aspect of 2.22, so the width stays and
    // the height becomes 576. On 1024x768 the height stays and the width becomes 960.
    if (height > 0 && static_cast<float>(width) / static_cast<float>(height) < aspect) {
        if (width < screenWidth) height = static_cast<int>(static_cast<float>(width) / aspect);
    } else if (height < screenHeight) {
        width = static_cast<int>(aspect * static_cast<float>(height));
    }
    Screen::SetResolution(width, height, true);
}
