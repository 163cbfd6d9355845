#pragma once

#include <string>

#include "engine/core/Behaviour.h"

/// The developer's high-resolution screenshot: on the key "k" or TakeHiResShot, captures a frame of
/// resWidth x resHeight and writes it as PNG under the persistent folder's "screenshots".
class HiResScreenShots : public engine::Behaviour {
public:
    int resWidth = 2550;
    int resHeight = 3300;
    bool takeHiResShot = false;

    /// The file of a shot of that size taken now (local time in the name).
    static std::string ScreenShotName(int width, int height);
    /// Takes a shot at the end of this frame.
    void TakeHiResShot() { takeHiResShot = true; }
    void LateUpdate() override;
};
