#pragma once

#include <functional>

namespace testsupport {

/// Runs frames of `dt` seconds until `done()` holds, at most `maxFrames`; between frames it waits
/// (up to a few milliseconds) for network activity of the requests in flight instead of sleeping.
/// Returns the number of frames run, or -1 when `done()` never held.
int PumpUntil(const std::function<bool()>& done, int maxFrames = 600, float dt = 1.0f / 60.0f);

}  // namespace testsupport
