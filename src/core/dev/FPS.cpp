/*
 * Counts frames and their time in Update, works out the rate once per interval, and draws the
 * latest result every frame.
 */
#include "core/dev/FPS.h"

#include "core/dev/DevGui.h"
#include "engine/core/Time.h"
#include "engine/lang/Format.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<FPS>("FPS").Field("updateInterval", &FPS::updateInterval);
    return true;
}();
}  // namespace

void FPS::Update() {
    frameleft += 1.0f;
    accum += Time::deltaTime();
    if (frameleft >= static_cast<float>(updateInterval)) {
        // Frames over total time: 30 frames in 0.5 seconds give 60. With no time accumulated, 250
        // stands in for a division by zero.
        fps = accum > 0.0f ? frameleft / accum : 250.0f;
        frameleft = 0.0f;
        accum = 0.0f;
    }
}

void FPS::LateUpdate() {
    DevGui::SetStyle(Color::white(), 80);
    DevGui::Label(Rect(100, 100, 600, 600), Format("{0:F2} FPS", fps));
}
