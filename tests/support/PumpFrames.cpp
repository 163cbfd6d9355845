/*
 * Drives engine frames until a caller's condition holds.
 */
#include "support/PumpFrames.h"

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

namespace testsupport {

int PumpUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return frame;
        engine::Engine::Tick(dt);
        if (!done()) engine::WebRequest::WaitForActivity(20);
    }
    // The last frame may have met the condition after the loop's final check.
    return done() ? maxFrames : -1;
}

}  // namespace testsupport
